// The cash book's posting as the user types: a category's Credit and Debit move its Balance, and
// a recording computes its VAT and posts its net amounts to its Category and CA category and its
// VAT to the VAT account. A store first removes the line's postings made from the old values
// (CellReplacing, without computing the VAT again, so the VAT amount posted is the one taken
// away) and then posts the new ones (CellStored).
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

namespace {

static_assert(CategoryColumn::TotalGroup == ChartLine::TotalGroup && CategoryColumn::Category == ChartLine::Code &&
                  CategoryColumn::Group == ChartLine::Group && CategoryColumn::Credit == ChartLine::Credit &&
                  CategoryColumn::Debit == ChartLine::Debit && CategoryColumn::Balance == ChartLine::Balance &&
                  CategoryColumn::Budget == ChartLine::Budget && CategoryColumn::BudgetDiff == ChartLine::BudgetDiff,
              "Categories is a chart of the single-sided books");

// Neither a Category nor a CA names a CA category by its marker.
constexpr InputRow kInputRows[] = {
    {CashBookTable::Recordings, CashColumn::Category, "."},
    {CashBookTable::Recordings, CashColumn::CostAllocation, "."},
};

String CellText(SheetCells* window, int line, int columnId) {
    String text;
    (void)window->GetCell(line, columnId, text);
    return text;
}

// The columns whose values a recording's postings are made from.
int isPostedColumn(int columnId) {
    using namespace CashColumn;
    return columnId == Category || columnId == Credit || columnId == Debit || columnId == CostAllocation ||
           columnId == VatPercent;
}

} // namespace

String CashBookWorksheet::MakeCaKey(const String& ca) {
    String key(ca);
    (void)key.InsertChar('.', 0);
    return key;
}

VatParts CashBookWorksheet::CreditParts(SheetCells* recordings, int line) const {
    return VatSplit(CellText(recordings, line, CashColumn::Credit), CellText(recordings, line, CashColumn::VatAmount),
                    VatIncluded());
}

VatParts CashBookWorksheet::DebitParts(SheetCells* recordings, int line) const {
    return VatSplit(CellText(recordings, line, CashColumn::Debit), CellText(recordings, line, CashColumn::VatAmount),
                    VatIncluded());
}

std::span<const InputRow> CashBookWorksheet::InputRows() const {
    return kInputRows;
}

void CashBookWorksheet::PostTable(SheetCells* window, int add, int line, int columnId) {
    switch (window->TableId()) {
    case CashBookTable::Categories:
        PostChartLine(add, window, line, columnId, 0, kStrCategoryWithTotalGroup);
        return;
    case CashBookTable::Recordings:
        PostRecording(window, add, line, columnId);
        return;
    default:
        return;
    }
}

void CashBookWorksheet::UpdateVatAmount(SheetCells* recordings, int line) {
    using namespace CashColumn;
    const String credit = CellText(recordings, line, Credit);
    const String debit = CellText(recordings, line, Debit);
    const String percent = CellText(recordings, line, VatPercent);
    String vat;
    if (!credit.isEmpty() && !debit.isEmpty())
        AddMessage(recordings, kStrOneAmountForVat, CellPos(line, -1));
    else if (!percent.isEmpty() && (!credit.isEmpty() || !debit.isEmpty()))
        vat = VatAmount(credit.isEmpty() ? debit : credit, percent, VatIncluded());
    if (vat.isEmpty() && CellText(recordings, line, CashColumn::VatAmount).isEmpty()) return;
    (void)recordings->SetCell(line, CashColumn::VatAmount, vat, SheetCells::kOperationSet);
}

void CashBookWorksheet::PostRecording(SheetCells* recordings, int add, int line, int columnId) {
    using namespace CashColumn;
    if (!isPostedColumn(columnId)) return;
    SheetCells* categories = FindSheetWindow(CashBookTable::Categories);
    if (!categories) return;
    ClearLockStamps(recordings, line, LockDate, LockTime);
    if (add && (columnId == Credit || columnId == Debit || columnId == VatPercent)) UpdateVatAmount(recordings, line);
    const int onCredit = !CellText(recordings, line, Credit).isEmpty();
    const int onDebit = !CellText(recordings, line, Debit).isEmpty();
    const VatParts credit = CreditParts(recordings, line);
    const VatParts debit = DebitParts(recordings, line);
    const CellPos position(line, -1);
    // Each amount on the side it was typed on; a code that names no line is reported when posting.
    const auto post = [&](const String& code, const String& creditAmount, const String& debitAmount, int message) {
        const int target = categories->FindLineByKey(code);
        if (target < 0) {
            if (add && message) AddMessage(recordings, code, message, position);
            return;
        }
        if (onCredit) AddTo(categories, target, CategoryColumn::Credit, creditAmount, add);
        if (onDebit) AddTo(categories, target, CategoryColumn::Debit, debitAmount, add);
    };
    const String category = CellText(recordings, line, Category);
    if (!category.isEmpty()) post(category, credit.net, debit.net, kStrCategoryNotFound);
    const String vat = CellText(recordings, line, CashColumn::VatAmount);
    if (!vat.isEmpty()) post(VatAccount(), vat, vat, kStrCashVatAccountNotFound);
    const String ca = CellText(recordings, line, CostAllocation);
    if (!ca.isEmpty()) post(MakeCaKey(ca), credit.net, debit.net, 0);
}
