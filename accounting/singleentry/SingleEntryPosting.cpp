// The single entry's posting as the user types: a chart line's Aperture, Credit and Debit move its
// Balance, and a transaction computes its VAT and posts its amount. The account named on the
// transaction's side takes the gross amount, the category and the CA category the net one on the
// same side, and the VAT account the VAT on the other side; since gross = net + VAT, the
// Difference (accounts less categories and VAT account) moves only by what found no line. A store
// first removes the line's postings made from the old values (CellReplacing, without computing
// the VAT again, so the VAT amount posted is the one taken away) and then posts the new ones.
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

namespace {

using namespace TransactionColumn;

// Neither a Category nor a CA names a CA category by its marker.
constexpr InputRow kInputRows[] = {
    {SingleEntryTable::Transactions, Category, "."},
    {SingleEntryTable::Transactions, CostAllocation, "."},
};

String CellText(SheetCells* window, int line, int columnId) {
    String text;
    (void)window->GetCell(line, columnId, text);
    return text;
}

// The columns whose values a transaction's postings are made from.
int isPostedColumn(int columnId) {
    return columnId >= Amount && columnId <= VatPercent;
}

} // namespace

String SingleEntryWorksheet::MakeCaKey(const String& ca) {
    String key(ca);
    (void)key.InsertChar('.', 0);
    return key;
}

VatParts SingleEntryWorksheet::AmountParts(SheetCells* transactions, int line) const {
    return VatSplit(CellText(transactions, line, Amount), CellText(transactions, line, Vat), VatIncluded());
}

std::span<const InputRow> SingleEntryWorksheet::InputRows() const {
    return kInputRows;
}

void SingleEntryWorksheet::PostTable(SheetCells* window, int add, int line, int columnId) {
    switch (window->TableId()) {
    case SingleEntryTable::Accounts:
    case SingleEntryTable::Categories:
        PostChartLine(add, window, line, columnId, SingleChart::Aperture, kStrSingleChartWithTotalGroup);
        return;
    case SingleEntryTable::Transactions:
        PostTransaction(window, add, line, columnId);
        return;
    default:
        return;
    }
}

void SingleEntryWorksheet::UpdateVatAmount(SheetCells* transactions, int line) {
    const String amount = CellText(transactions, line, Amount);
    const String percent = CellText(transactions, line, VatPercent);
    String vat;
    if (!amount.isEmpty() && !percent.isEmpty()) vat = VatAmount(amount, percent, VatIncluded());
    if (vat.isEmpty() && CellText(transactions, line, Vat).isEmpty()) return;
    (void)transactions->SetCell(line, Vat, vat, SheetCells::kOperationSet);
}

void SingleEntryWorksheet::PostTransaction(SheetCells* transactions, int add, int line, int columnId) {
    if (!isPostedColumn(columnId)) return;
    SheetCells* accounts = FindSheetWindow(SingleEntryTable::Accounts);
    SheetCells* categories = FindSheetWindow(SingleEntryTable::Categories);
    if (!accounts || !categories) return;
    ClearLockStamps(transactions, line, LockDate, LockTime);
    if (add && (columnId == Amount || columnId == VatPercent)) UpdateVatAmount(transactions, line);
    const String creditAccount = CellText(transactions, line, CreditAccount);
    const String debitAccount = CellText(transactions, line, DebitAccount);
    const VatParts parts = AmountParts(transactions, line);
    const String vat = CellText(transactions, line, Vat);
    const long double sign = add ? 1.0L : -1.0L;
    long double difference = Difference().ToReal();
    const CellPos position(line, -1);
    // Posts the amounts on the credit and the debit side of the code's line; what is posted to
    // an account counts into the Difference as credit less debit, to a category the other way
    // (counted 0: a CA category). A code that names no line is reported when posting.
    const auto post = [&](SheetCells* chart, const String& code, const String& onCredit, const String& onDebit,
                          int message, long double counted) {
        const int target = chart->FindLineByKey(code);
        if (target < 0) {
            if (add && message) AddMessage(transactions, code, message, position);
            return;
        }
        AddTo(chart, target, SingleChart::Credit, onCredit, add);
        AddTo(chart, target, SingleChart::Debit, onDebit, add);
        difference += sign * counted * (onCredit.ToReal() - onDebit.ToReal());
    };
    const String none;
    if (!creditAccount.isEmpty()) post(accounts, creditAccount, parts.gross, none, kStrSingleAccountNotFound, 1.0L);
    if (!debitAccount.isEmpty()) post(accounts, debitAccount, none, parts.gross, kStrSingleAccountNotFound, 1.0L);
    const String& netCredit = creditAccount.isEmpty() ? none : parts.net;
    const String& netDebit = debitAccount.isEmpty() ? none : parts.net;
    const String category = CellText(transactions, line, Category);
    if (!category.isEmpty()) post(categories, category, netCredit, netDebit, kStrSingleCategoryNotFound, -1.0L);
    // The VAT goes to the VAT account on the side opposite to the money's.
    if (!vat.isEmpty())
        post(accounts, VatAccount(), debitAccount.isEmpty() ? none : vat, creditAccount.isEmpty() ? none : vat,
             kStrSingleVatAccountNotFound, 1.0L);
    const String ca = CellText(transactions, line, CostAllocation);
    if (!ca.isEmpty()) post(categories, MakeCaKey(ca), netCredit, netDebit, 0, 0.0L);
    Parameters().SetText(DifferenceField, AmountText(difference));
}
