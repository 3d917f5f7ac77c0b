// The cash book's rebuild and running balance added up instead of replayed. Replaying a recording
// stores its VAT and each of its postings through the store path; here the amounts are read in
// place as whole units of the amount decimals and added into the chart's exact sums (ChartSums),
// which write each cell once. The result is the replay's to the byte, with its messages in the
// replay's order. What the replay writes into the recordings is written the same way: the VAT
// amount by the same formula, the lock stamps of a line that is not locked cleared.
//
// A book whose amounts are no such decimals (or whose columns keep other decimals) is left to the
// replay before anything of Categories or a message was written.
#include "accounting/base/AmountUnits.h"
#include "accounting/base/ChartSums.h"
#include "accounting/base/FrameProgress.h"
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

namespace {

using namespace AmountUnits;
using namespace CashColumn;

// The sums of one rebuild: every recording added in turn, with what the replay would write into
// it and the messages it would post.
class RebuildSums {
public:
    RebuildSums(const CashBookWorksheet& book, SheetCells* categories, const TableData& journal)
        : m_book(book), m_decimals(book.AmountDecimals()), m_sums(categories, m_decimals, 0),
          m_vatLine(m_sums.LineOf(book.VatAccount().View())) {
        (void)journal.GetFieldFormat(CashColumn::VatAmount, m_vatFormat);
    }

    // 0 when the chart keeps other decimals.
    int Start() { return m_sums.Start(); }
    // 0 when the recording holds an amount the sums cannot follow.
    int Add(Line& line, int index) {
        // Each cell is read once: a store into the line moves its cells.
        const std::string_view creditText = line.CellView(Credit);
        const std::string_view debitText = line.CellView(Debit);
        std::int64_t credit = 0, debit = 0;
        if (!ParseUnits(creditText, m_decimals, credit) || !ParseUnits(debitText, m_decimals, debit)) return 0;
        m_onCredit = !creditText.empty();
        m_onDebit = !debitText.empty();
        std::int64_t tax = 0;
        if (!ComputedVat(line, index, credit, debit, tax)) return 0;
        const String vat = UnitsText(tax, m_decimals);
        if (!vat.isEmpty() || !line.CellView(CashColumn::VatAmount).empty())
            (void)line.CellOperation(CashColumn::VatAmount, vat, m_vatFormat, Line::SetOperation);
        if (line.Protection() != Line::Locked && !line.CellView(LockDate).empty()) {
            line.ClearCell(LockDate);
            line.ClearCell(LockTime);
        }
        // The net of each side, as VatSplit gives it: a computed net that is 0 posts nothing.
        const int netted = tax != 0 && m_book.VatIncluded();
        const Side creditNet{netted ? credit - tax : credit, !netted || credit != tax};
        const Side debitNet{netted ? debit - tax : debit, !netted || debit != tax};
        const std::string_view category = line.CellView(Category);
        if (!category.empty())
            Post(m_sums.LineOf(category), creditNet, debitNet, index, kStrCategoryNotFound, category);
        if (tax != 0) Post(m_vatLine, {tax, 1}, {tax, 1}, index, kStrCashVatAccountNotFound, m_book.VatAccount().View());
        const std::string_view ca = line.CellView(CostAllocation);
        if (!ca.empty()) {
            m_caKey.assign(1, '.');
            m_caKey.append(ca);
            Post(m_sums.LineOf(m_caKey), creditNet, debitNet, index, 0, {});
        }
        return m_sums.isExact();
    }
    void Write(CashBookWorksheet& book, SheetCells* recordings) {
        m_sums.Write();
        m_messages.Post(book, recordings);
    }

private:
    // An amount as the posting hands it on: its units, and whether its text is not empty.
    struct Side {
        std::int64_t units;
        int posted;
    };

    // The VAT amount the replay computes for the recording: none for two amounts (6045). 0 when
    // the VAT outgrows the exact range.
    int ComputedVat(const Line& line, int index, std::int64_t credit, std::int64_t debit, std::int64_t& tax) {
        tax = 0;
        if (m_onCredit && m_onDebit) {
            m_messages.Keep(index, kStrOneAmountForVat, {}, 0);
            return 1;
        }
        if (!m_onCredit && !m_onDebit) return 1;
        return VatUnits(m_onCredit ? credit : debit, m_decimals, line.CellView(VatPercent), m_book.VatIncluded(), tax);
    }
    // Each side of the recording into the target line; a code that names no line is reported.
    void Post(int target, Side credit, Side debit, int index, int message, std::string_view code) {
        if (target < 0) {
            if (message) m_messages.Keep(index, message, code);
            return;
        }
        if (m_onCredit && credit.posted) m_sums.Add(target, ChartSums::CreditCell, credit.units);
        if (m_onDebit && debit.posted) m_sums.Add(target, ChartSums::DebitCell, debit.units);
    }

    const CashBookWorksheet& m_book;
    int m_decimals;
    ChartSums m_sums;
    FieldFormat m_vatFormat;
    PendingMessages m_messages;
    int m_vatLine;
    int m_onCredit = 0;
    int m_onDebit = 0;
    std::string m_caKey; // the CA category's code, reused
};

// 1 when every column holds amounts of the decimals.
int HasDecimals(const TableData& table, std::initializer_list<int> columns, int decimals) {
    FieldFormat format;
    for (const int column : columns)
        if (!table.GetFieldFormat(column, format) || format.Decimals() != decimals) return 0;
    return 1;
}

} // namespace

int CashBookWorksheet::PostAllAtOnce(SheetCells* categories, SheetCells* recordings) {
    TableData& journal = *recordings->GetTableData();
    if (!HasDecimals(journal, {CashColumn::VatAmount}, AmountDecimals())) return 0;
    RebuildSums sums(*this, categories, journal);
    if (!sums.Start()) return 0;
    LineList& lines = journal.Lines();
    FrameProgress progress(GetMainWindow(), lines.Count());
    for (int i = 0; i < lines.Count(); ++i, progress.Step())
        if (!sums.Add(*lines.At(i), i)) return 0;
    sums.Write(*this, recordings);
    recordings->SetModified(1);
    return 1;
}

int CashBookWorksheet::RunningBalanceAtOnce(LineList& lines, const FieldFormat& format) {
    const int decimals = format.Decimals();
    if (decimals != AmountDecimals()) return 0;
    std::int64_t running = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        Line& line = *lines.At(i);
        const std::string_view creditText = line.CellView(Credit);
        const std::string_view debitText = line.CellView(Debit);
        const std::string_view vatText = line.CellView(CashColumn::VatAmount);
        std::int64_t credit = 0, debit = 0, tax = 0;
        if (!ParseUnits(creditText, decimals, credit) || !ParseUnits(debitText, decimals, debit) ||
            !ParseUnits(vatText, decimals, tax))
            return 0;
        // The gross of each side, as VatSplit gives it: net amounts move the cash with their VAT.
        if (!VatIncluded() && !vatText.empty()) {
            if (!creditText.empty()) credit += tax;
            if (!debitText.empty()) debit += tax;
        }
        running += credit - debit;
        if (Magnitude(running) >= kExactBound) return 0;
        (void)line.CellOperation(Balance, UnitsText(running, decimals), format, Line::SetOperation);
    }
    return 1;
}
