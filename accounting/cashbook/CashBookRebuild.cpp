// The cash book's rebuild and running balance added up instead of replayed. Replaying a recording
// stores its VAT and each of its postings through the store path (a number read, added and
// written as text per store, with the Balance moved by the category's hook); here the amounts are
// read in place as whole units of the amount decimals, added into one exact sum per category
// cell, and each sum is written once. The result is the replay's to the byte: every amount the
// replay adds is a decimal of the amount decimals, which its 80-bit sums carry exactly below
// AmountUnits::kExactBound, and its messages come in the replay's order. What the replay writes
// into the recordings is written the same way: the VAT amount by the same formula, the lock
// stamps of a line that is not locked cleared.
//
// A book whose amounts are no such decimals (or whose columns keep other decimals) is left to the
// replay before anything of Categories or a message was written.
#include "accounting/base/AmountUnits.h"
#include "accounting/base/FrameProgress.h"
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "core/text/NumberText.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

#include <cmath>
#include <vector>

namespace {

using namespace AmountUnits;
using namespace CashColumn;

struct CategorySums {
    std::int64_t credit = 0;
    std::int64_t debit = 0;
};

struct Pending {
    int line;
    int textId;
    String subject;
};

String Text(std::string_view view) {
    String text;
    text.Assign(view.data(), static_cast<unsigned>(view.size()));
    return text;
}

// 1 when every column holds amounts of the decimals.
int HasDecimals(const TableData& table, std::initializer_list<int> columns, int decimals) {
    FieldFormat format;
    for (const int column : columns)
        if (!table.GetFieldFormat(column, format) || format.Decimals() != decimals) return 0;
    return 1;
}

// The sums of one rebuild: every recording added in turn, with what the replay would write into
// it and the messages it would post.
class RebuildSums {
public:
    RebuildSums(const CashBookWorksheet& book, SheetCells* categories, const TableData& journal)
        : m_book(book), m_categories(categories), m_decimals(book.AmountDecimals()),
          m_scale(std::pow(10.0L, m_decimals)), m_sums(static_cast<std::size_t>(categories->LineCount())),
          m_vatLine(categories->FindLineByKey(book.VatAccount())) {
        (void)journal.GetFieldFormat(CashColumn::VatAmount, m_vatFormat);
    }

    // 0 when the recording holds an amount the sums cannot follow.
    int Add(Line& line, int index) {
        // Each cell is read once: a store into the line moves its cells.
        const std::string_view creditText = line.CellView(Credit);
        const std::string_view debitText = line.CellView(Debit);
        std::int64_t credit = 0, debit = 0;
        if (!ParseUnits(creditText, m_decimals, credit) || !ParseUnits(debitText, m_decimals, debit)) return 0;
        m_onCredit = !creditText.empty();
        m_onDebit = !debitText.empty();
        String vat;
        std::int64_t tax = 0;
        if (!ComputedVat(line, index, creditText, debitText, vat) || !ParseUnits(vat.View(), m_decimals, tax)) return 0;
        if (!vat.isEmpty() || !line.CellView(CashColumn::VatAmount).empty())
            (void)line.CellOperation(CashColumn::VatAmount, vat, m_vatFormat, Line::SetOperation);
        if (line.Protection() != Line::Locked && !line.CellView(LockDate).empty()) {
            line.ClearCell(LockDate);
            line.ClearCell(LockTime);
        }
        // The net of each side, as VatSplit gives it.
        const int netted = !vat.isEmpty() && m_book.VatIncluded();
        const std::int64_t creditNet = netted ? credit - tax : credit;
        const std::int64_t debitNet = netted ? debit - tax : debit;
        const std::string_view category = line.CellView(Category);
        if (!category.empty()) Post(m_categories->FindLineByKey(Text(category)), creditNet, debitNet, index,
                                    kStrCategoryNotFound, Text(category));
        if (!vat.isEmpty()) Post(m_vatLine, tax, tax, index, kStrCashVatAccountNotFound, m_book.VatAccount());
        const std::string_view ca = line.CellView(CostAllocation);
        if (!ca.empty())
            Post(m_categories->FindLineByKey(CashBookWorksheet::MakeCaKey(Text(ca))), creditNet, debitNet, index, 0,
                 String());
        return m_magnitude < kExactBound;
    }
    const std::vector<CategorySums>& Sums() const { return m_sums; }
    const std::vector<Pending>& Messages() const { return m_pending; }

private:
    // The VAT amount the replay computes for the recording: none for two amounts (6045). 0 when
    // the amount is no plain decimal or the VAT outgrows the exact range.
    int ComputedVat(const Line& line, int index, std::string_view creditText, std::string_view debitText,
                    String& vat) {
        vat.Clear();
        if (m_onCredit && m_onDebit) {
            m_pending.push_back({index, kStrOneAmountForVat, String()});
            return 1;
        }
        const std::string_view percent = line.CellView(VatPercent);
        if ((!m_onCredit && !m_onDebit) || percent.empty()) return 1;
        // As VatAmount computes it from the texts: each parsed exactly as ToReal parses it, the
        // VAT rounded half away from zero at the amount decimals.
        long double amount = 0.0L, rate = 0.0L;
        std::size_t used = 0;
        if (!ExactValue(m_onCredit ? creditText : debitText, amount)) return 0;
        if (!ExactValue(percent, rate)) rate = ParseDecimalPrefix(percent, used);
        const long double units =
            std::round(AccountingWorksheet::VatValue(amount, rate / 100.0L, m_book.VatIncluded()) * m_scale);
        if (!std::isfinite(units) || std::fabs(units) >= static_cast<long double>(kExactBound)) return 0;
        vat = UnitsText(static_cast<std::int64_t>(units), m_decimals);
        return 1;
    }
    // Each side of the recording into the target line; a code that names no line is reported.
    void Post(int target, std::int64_t creditUnits, std::int64_t debitUnits, int index, int message,
              const String& code) {
        if (target < 0) {
            if (message) m_pending.push_back({index, message, code});
            return;
        }
        if (m_onCredit) m_sums[static_cast<std::size_t>(target)].credit += creditUnits;
        if (m_onDebit) m_sums[static_cast<std::size_t>(target)].debit += debitUnits;
        m_magnitude += Magnitude(creditUnits) + Magnitude(debitUnits);
    }

    const CashBookWorksheet& m_book;
    SheetCells* m_categories;
    int m_decimals;
    long double m_scale; // 10 to the amount decimals, as the VAT's rounding takes it
    FieldFormat m_vatFormat;
    std::vector<CategorySums> m_sums;
    std::vector<Pending> m_pending;
    int m_vatLine;
    int m_onCredit = 0;
    int m_onDebit = 0;
    std::int64_t m_magnitude = 0;
};

// Credit, Debit and Balance of every category line that was posted to.
void WriteCategorySums(SheetCells* categories, const std::vector<CategorySums>& sums, int decimals) {
    TableData& chart = *categories->GetTableData();
    FieldFormat credit, debit, balance;
    (void)chart.GetFieldFormat(CategoryColumn::Credit, credit);
    (void)chart.GetFieldFormat(CategoryColumn::Debit, debit);
    (void)chart.GetFieldFormat(CategoryColumn::Balance, balance);
    LineList& lines = chart.Lines();
    for (int i = 0; i < lines.Count() && i < static_cast<int>(sums.size()); ++i) {
        const CategorySums& sum = sums[static_cast<std::size_t>(i)];
        if (sum.credit == 0 && sum.debit == 0) continue;
        Line& line = *lines.At(i);
        (void)line.CellOperation(CategoryColumn::Credit, UnitsText(sum.credit, decimals), credit, Line::SetOperation);
        (void)line.CellOperation(CategoryColumn::Debit, UnitsText(sum.debit, decimals), debit, Line::SetOperation);
        (void)line.CellOperation(CategoryColumn::Balance, UnitsText(sum.credit - sum.debit, decimals), balance,
                                 Line::SetOperation);
    }
    categories->SetModified(1);
}

} // namespace

int CashBookWorksheet::PostAllAtOnce(SheetCells* categories, SheetCells* recordings) {
    TableData& journal = *recordings->GetTableData();
    if (!HasDecimals(*categories->GetTableData(), {CategoryColumn::Credit, CategoryColumn::Debit, CategoryColumn::Balance},
                     AmountDecimals()) ||
        !HasDecimals(journal, {CashColumn::VatAmount}, AmountDecimals()))
        return 0;
    RebuildSums sums(*this, categories, journal);
    LineList& lines = journal.Lines();
    FrameProgress progress(GetMainWindow(), lines.Count());
    for (int i = 0; i < lines.Count(); ++i, progress.Step())
        if (!sums.Add(*lines.At(i), i)) return 0;
    WriteCategorySums(categories, sums.Sums(), AmountDecimals());
    for (const Pending& message : sums.Messages())
        if (message.textId == kStrOneAmountForVat) AddMessage(recordings, message.textId, CellPos(message.line, -1));
        else AddMessage(recordings, message.subject, message.textId, CellPos(message.line, -1));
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
