// The columns and views of the cash book's tables, as rows (ColumnRows.h): Categories and
// Recordings in display order. Widths are in tenths of a millimetre.
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "resources/strings/StringIds.h"

namespace {

// Formats (T, A, D) and flags (S to L) get one-letter names so that each column fits on one row; a
// row has one format and its flags joined with |.
constexpr int T = FieldFormat::Text;
constexpr int A = FieldFormat::Amount;
constexpr int D = FieldFormat::Date;
constexpr unsigned S = ColumnSystem;
// Set on the code columns of both tables; CellEdited likewise puts a typed prefix in capitals
// before it looks for matching categories.
constexpr unsigned C = ColumnCapitals;
// Marks the columns that posting, totals, running balance or locking fill, such as Balance and
// VatAmount.
constexpr unsigned P = ColumnFixedProtection;
constexpr unsigned H = ColumnHidden;
constexpr unsigned L = ColumnLeftAligned;

namespace K = CategoryColumn;

// The four columns with P are the ones RecomputeAll clears before it posts again. Budget has no P
// and is not cleared there, so its figures outlast that step.
constexpr ColumnRow kCategoryRows[] = {
    {K::TotalGroup, kStrCategoryTotalGroup, T, 0, 130, S | C},
    {K::Category, kStrCategoryCode, T, 0, 130, S | C},
    {K::Description, kStrCategoryDescription, T, 120, 500, S},
    {K::Group, kStrCategoryGroup, T, 0, 120, S | C | L},
    {K::Credit, kStrCategoryCredit, A, 0, 200, S | P},
    {K::Debit, kStrCategoryDebit, A, 0, 200, S | P},
    {K::Balance, kStrCategoryBalance, A, 0, 200, S | P},
    {K::Budget, kStrCategoryBudget, A, 0, 200, S | H},
    {K::BudgetDiff, kStrCategoryBudgetDiff, A, 0, 200, S | H | P},
};

// The second list names the columns that H hides in the rows above, the first list columns that
// are otherwise visible.
const ViewRow kCategoryViews[] = {
    {2, kStrCategoryBudgetViewName, {K::Credit, K::Debit}, {K::Budget, K::BudgetDiff}},
};

namespace R = CashColumn;

// A recording's rate is a percentage between -100 and 100, so that no VAT computation divides
// by zero.
constexpr ColumnRow kRecordingRows[] = {
    {R::Date, kStrCashDate, D, 0, 200, S | L},
    {R::Doc, kStrCashDoc, T, 0, 100, S},
    {R::Description, kStrCashDescription, T, 250, 500, S},
    {R::Category, kStrCashCategory, T, 10, 170, S | C},
    {R::Credit, kStrCashCredit, A, 0, 200, S, 0, "0"},
    {R::Debit, kStrCashDebit, A, 0, 200, S, 0, "0"},
    {R::Balance, kStrCashBalance, A, 0, 200, S | P},
    {R::VatCode, kStrCashVatCode, T, 0, 100, S | C | H},
    {R::VatPercent, kStrCashVatPercent, FieldFormat::Number, 0, 160, S | H, 4, "-100", "100"},
    {R::VatAmount, kStrCashVatAmount, A, 0, 200, S | H | P},
    {R::CostAllocation, kStrCashCostAllocation, T, 10, 150, S | C},
    {R::LockDate, kStrCashLockDate, D, 0, 200, S | L | H | P},
    {R::LockTime, kStrCashLockTime, FieldFormat::Time, 0, 200, S | L | H | P, 0, nullptr, nullptr, "hh:mm:ss:iii"},
};

// The leading number identifies a view, not its position: 3 stands before 2 here, and
// LockRecordings opens the lock view as 3, so both places must change together.
const ViewRow kRecordingViews[] = {
    {3, kStrCashLockViewName, {R::CostAllocation}, {R::LockDate, R::LockTime}},
    {2, kStrCashVatViewName, {R::CostAllocation}, {R::VatCode, R::VatPercent, R::VatAmount}},
};

} // namespace

ColumnList CashBookWorksheet::CategoriesColumns(int amountDecimals) {
    return ColumnListOfRows(kStrBasicViewName, kCategoryRows, amountDecimals);
}

// The decimals matter beyond display: PostAllAtOnce and RunningBalanceAtOnce give up when
// VatAmount or Balance keeps other decimals than AmountDecimals(), and the slower line-by-line way
// takes over.
ColumnList CashBookWorksheet::RecordingsColumns(int amountDecimals) {
    return ColumnListOfRows(kStrCashRecordingsTitle, kRecordingRows, amountDecimals);
}

std::span<const ViewRow> CashBookWorksheet::CategoriesViews() {
    return kCategoryViews;
}

std::span<const ViewRow> CashBookWorksheet::RecordingsViews() {
    return kRecordingViews;
}
