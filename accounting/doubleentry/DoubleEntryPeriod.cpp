// The period balances of the accounts: a full pass over the openings and the dated recordings
// into Partial start, Partial trans. and Partial end. The recordings are booked as the posting
// books them (SplitRecording and the cost allocations' sides), so that over all recordings the
// period ends where the balances stand.
#include "accounting/base/AccountingTables.h"
#include "accounting/base/RecalculationProgress.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

namespace {

// The column a recording of that date books into: -1 when it lies after the end.
int PeriodColumn(const String& date, const String& begin, const String& end) {
    if (!end.isEmpty() && !(date <= end)) return -1;
    return date < begin ? AccountColumn::PartialStart : AccountColumn::PartialTrans;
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
        for (int line = 0; line < recordings->LineCount(); ++line, progress.Step())
            BookPeriodRecording(accounts, recordings, line, begin, end, messages);
        for (int line = 0; line < accounts->LineCount(); ++line, progress.Step()) {
            AddTo(accounts, line, PartialEnd, CellText(accounts, line, PartialStart), 1);
            AddTo(accounts, line, PartialEnd, CellText(accounts, line, PartialTrans), 1);
        }
    }
    (void)ShowSheetWindow(AccountingTable::Accounts, 5);
}

void DoubleEntryFamily::BookPeriodRecording(SheetCells* accounts, SheetCells* recordings, int line,
                                            const String& begin, const String& end,
                                            const PeriodMessages& messages) {
    const String amount = CellText(recordings, line, RecordingColumn::Amount);
    if (amount.isEmpty()) return;
    const int column = PeriodColumn(CellText(recordings, line, RecordingColumn::Date), begin, end);
    if (column < 0) return;
    const CellPos position(line, -1);
    // Adds (add 1) or subtracts the amount at the account; 0 when no account has the code.
    const auto book = [&](const String& code, const String& value, int add) {
        const int target = accounts->FindLineByKey(code);
        if (target < 0) return 0;
        AddTo(accounts, target, column, value, add);
        return 1;
    };
    const RecordingSplit split = SplitRecording(recordings, line);
    if (!split.vat.isEmpty() && !book(split.vatAccount, split.vat, 1))
        AddMessage(recordings, split.vatAccount, messages.vatAccountNotFound, position);
    if (!book(split.debitAccount, split.debitAmount, 1) && NamesAccount(split.debitAccount))
        AddMessage(recordings, split.debitAccount, messages.accountNotFound, position);
    if (!book(split.creditAccount, split.creditAmount, 0) && NamesAccount(split.creditAccount))
        AddMessage(recordings, split.creditAccount, messages.accountNotFound, position);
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
