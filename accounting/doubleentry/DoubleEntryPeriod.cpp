// The period balances of the accounts: a full pass over the openings and the dated recordings
// into Partial start, Partial trans. and Partial end. The recordings are booked as the posting
// books them (SplitRecording and the cost allocations' sides), so that over all recordings the
// period ends where the balances stand.
//
// The recordings' amounts are added up per account and column in exact units of the columns'
// decimals and each sum is stored once, the cells of a line in the order of their last store, so
// that the result is that of storing every amount, which the pass falls back to when an amount is
// no plain decimal of those decimals.
#include "accounting/base/AccountingTables.h"
#include "accounting/base/AmountUnits.h"
#include "accounting/base/RecalculationProgress.h"
#include "accounting/base/StampedSums.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Where the period's amounts and messages of the recordings go.
class PeriodBooking {
public:
    virtual ~PeriodBooking() = default;
    // Adds (add 1) or subtracts the amount at the account's period column; an empty amount
    // stores nothing.
    virtual void Book(int account, int column, const String& amount, int add) = 0;
    virtual void Report(const String& code, int messageId, const CellPos& position) = 0;
};

namespace {

// The column a recording of that date books into: -1 when it lies after the end.
int PeriodColumn(const String& date, const String& begin, const String& end) {
    if (!end.isEmpty() && !(date <= end)) return -1;
    return date < begin ? AccountColumn::PartialStart : AccountColumn::PartialTrans;
}

// Every amount stored at once, every message posted at once.
class StoredBooking : public PeriodBooking {
public:
    StoredBooking(Worksheet& book, SheetCells* accounts, SheetCells* recordings)
        : m_book(book), m_accounts(accounts), m_recordings(recordings) {}
    void Book(int account, int column, const String& amount, int add) override {
        AccountingWorksheet::AddTo(m_accounts, account, column, amount, add);
    }
    void Report(const String& code, int messageId, const CellPos& position) override {
        m_book.AddMessage(m_recordings, code, messageId, position);
    }

private:
    Worksheet& m_book;
    SheetCells* m_accounts;
    SheetCells* m_recordings;
};

// The amounts added up in units, the messages kept, both written by Write. After an amount that
// is no plain decimal of the columns' decimals nothing is kept and Write writes nothing.
class SummedBooking : public PeriodBooking {
public:
    SummedBooking(Worksheet& book, SheetCells* accounts, SheetCells* recordings, int decimals)
        : m_book(book), m_accounts(accounts), m_recordings(recordings), m_decimals(decimals),
          m_sums(accounts->LineCount()) {}

    void Book(int account, int column, const String& amount, int add) override {
        if (amount.isEmpty() || m_failed) return;
        std::int64_t units = 0;
        if (!AmountUnits::ParseUnits(amount.View(), m_decimals, units)) {
            m_failed = 1;
            return;
        }
        Sums& sums = m_sums[account];
        const int side = column == AccountColumn::PartialStart ? 0 : 1;
        sums.sum[side] += add ? units : -units;
        sums.touched[side] = ++m_stores;
        m_magnitude = std::min(m_magnitude + AmountUnits::Magnitude(units), AmountUnits::kExactBound + 1);
    }
    void Report(const String& code, int messageId, const CellPos& position) override {
        if (!m_failed) m_pending.push_back({code, messageId, position});
    }
    int Failed() const { return m_failed; }
    // Every sum added to its cell (also one of 0: the store moves the cell to the end of its
    // line), then the messages. 0 when nothing was written.
    int Write() {
        if (m_failed || !isExact()) return 0;
        constexpr int kColumns[] = {AccountColumn::PartialStart, AccountColumn::PartialTrans};
        for (int line = 0; line < static_cast<int>(m_sums.size()); ++line) {
            const Sums& sums = m_sums[line];
            for (const int side : sums.Order()) {
                if (!sums.touched[side]) continue;
                const String amount =
                    sums.sum[side] ? AmountUnits::UnitsText(sums.sum[side], m_decimals) : String("0");
                (void)m_accounts->SetCell(line, kColumns[side], amount, SheetCells::kOperationAdd);
            }
        }
        for (const Pending& pending : m_pending)
            m_book.AddMessage(m_recordings, pending.code, pending.messageId, pending.position);
        return 1;
    }

private:
    using Sums = StampedSums<2>;
    struct Pending {
        String code;
        int messageId;
        CellPos position;
    };

    // Every step of storing the amounts one by one, from the openings in Partial start, stays
    // within the range the stores' arithmetic carries exactly.
    int isExact() const {
        std::int64_t largest = 0;
        for (int line = 0; line < static_cast<int>(m_sums.size()); ++line) {
            String opening;
            (void)m_accounts->GetCell(line, AccountColumn::PartialStart, opening);
            std::int64_t units = 0;
            if (!AmountUnits::ParseUnits(opening.View(), m_decimals, units)) return 0;
            largest = std::max(largest, AmountUnits::Magnitude(units));
        }
        return m_magnitude <= AmountUnits::kExactBound - largest;
    }

    Worksheet& m_book;
    SheetCells* m_accounts;
    SheetCells* m_recordings;
    int m_decimals;
    std::vector<Sums> m_sums;
    std::vector<Pending> m_pending;
    std::uint64_t m_stores = 0;
    std::int64_t m_magnitude = 0;
    int m_failed = 0;
};

// The decimals the period columns store; -1 when they differ.
int PeriodDecimals(SheetCells* accounts) {
    FieldFormat start, trans;
    if (!accounts->GetTableData()->GetFieldFormat(AccountColumn::PartialStart, start) ||
        !accounts->GetTableData()->GetFieldFormat(AccountColumn::PartialTrans, trans) ||
        start.Decimals() != trans.Decimals())
        return -1;
    return start.Decimals();
}

} // namespace

void DoubleEntryFamily::ComputePeriodBalances(const String& begin, const String& end,
                                              const PeriodMessages& messages) {
    using namespace AccountColumn;
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* recordings = FindSheetWindow(AccountingTable::Recordings);
    if (!accounts || !recordings) return;
    {
        const RepaintHold hold(accounts);
        RecalculationProgress progress(GetMainWindow(), 2 * accounts->LineCount() + recordings->LineCount());
        for (const int column : {PartialStart, PartialTrans, PartialEnd})
            (void)accounts->Lines().ClearColumn(column);
        (void)accounts->GetTableData()->RefreshKeyIndex(1);
        for (int line = 0; line < accounts->LineCount(); ++line, progress.Step())
            AddTo(accounts, line, PartialStart, CellText(accounts, line, Aperture), 1);
        const int decimals = PeriodDecimals(accounts);
        SummedBooking sums(*this, accounts, recordings, decimals);
        for (int line = 0; decimals >= 0 && !sums.Failed() && line < recordings->LineCount(); ++line, progress.Step())
            BookPeriodRecording(accounts, recordings, line, begin, end, messages, sums);
        if (decimals < 0 || !sums.Write()) {
            StoredBooking stored(*this, accounts, recordings);
            for (int line = 0; line < recordings->LineCount(); ++line, progress.Step())
                BookPeriodRecording(accounts, recordings, line, begin, end, messages, stored);
        }
        for (int line = 0; line < accounts->LineCount(); ++line, progress.Step()) {
            AddTo(accounts, line, PartialEnd, CellText(accounts, line, PartialStart), 1);
            AddTo(accounts, line, PartialEnd, CellText(accounts, line, PartialTrans), 1);
        }
    }
    (void)ShowSheetWindow(AccountingTable::Accounts, 5);
}

void DoubleEntryFamily::BookPeriodRecording(SheetCells* accounts, SheetCells* recordings, int line,
                                            const String& begin, const String& end,
                                            const PeriodMessages& messages, PeriodBooking& booking) {
    const String amount = CellText(recordings, line, RecordingColumn::Amount);
    if (amount.isEmpty()) return;
    const int column = PeriodColumn(CellText(recordings, line, RecordingColumn::Date), begin, end);
    if (column < 0) return;
    const CellPos position(line, -1);
    // Adds (add 1) or subtracts the amount at the account; 0 when no account has the code.
    const auto book = [&](const String& code, const String& value, int add) {
        const int target = accounts->FindLineByKey(code);
        if (target < 0) return 0;
        booking.Book(target, column, value, add);
        return 1;
    };
    const RecordingSplit split = SplitRecording(recordings, line);
    if (!split.vat.isEmpty() && !book(split.vatAccount, split.vat, 1))
        booking.Report(split.vatAccount, messages.vatAccountNotFound, position);
    if (!book(split.debitAccount, split.debitAmount, 1) && NamesAccount(split.debitAccount))
        booking.Report(split.debitAccount, messages.accountNotFound, position);
    if (!book(split.creditAccount, split.creditAmount, 0) && NamesAccount(split.creditAccount))
        booking.Report(split.creditAccount, messages.accountNotFound, position);
    // A cost allocation books the whole Amount as the posting does: on the debit side of the
    // allocation account, or on its credit side with a leading '-'.
    const struct {
        int column;
        char marker;
    } allocations[] = {{RecordingColumn::Allocation1, '.'}, {RecordingColumn::Allocation2, ','}};
    for (const auto& allocation : allocations) {
        String code = CellText(recordings, line, allocation.column);
        const int credited = MarkCode(code, allocation.marker);
        (void)book(code, amount, credited ? 0 : 1);
    }
}
