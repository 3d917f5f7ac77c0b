// The columns and views of the single entry's tables, as rows (ColumnRows.h): the two charts,
// the Transactions and the form, in display order. Widths are in tenths of a millimetre.
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "resources/strings/StringIds.h"

#include <array>

namespace {

// One-letter names keep each row of the tables below on a single line; the unsigned ones are
// flags, joined with | in a row's flags field.
constexpr int T = FieldFormat::Text;
constexpr int A = FieldFormat::Amount;
constexpr int D = FieldFormat::Date;
constexpr unsigned S = ColumnSystem;
constexpr unsigned C = ColumnCapitals;
constexpr unsigned P = ColumnFixedProtection;
constexpr unsigned H = ColumnHidden;
constexpr unsigned L = ColumnLeftAligned;

namespace K = SingleChart;

// The code's row (index 1) takes "Account" or "Category" as its title.
constexpr std::array<ColumnRow, 10> kChartRows = {{
    {K::TotalGroup, kStrSingleTotalGroup, T, 0, 130, S | C},
    {K::Code, kStrSingleAccount, T, 0, 130, S | C},
    {K::Description, kStrSingleDescription, T, 120, 500, S},
    {K::Group, kStrSingleGroup, T, 0, 120, S | C | L},
    {K::Aperture, kStrSingleAperture, A, 0, 250, S | H},
    {K::Credit, kStrSingleCredit, A, 0, 200, S | P},
    {K::Debit, kStrSingleDebit, A, 0, 200, S | P},
    {K::Balance, kStrSingleBalance, A, 0, 200, S | P},
    {K::Budget, kStrSingleBudget, A, 0, 200, S | H},
    {K::BudgetDiff, kStrSingleBudgetDiff, A, 0, 200, S | H | P},
}};

// The first list names columns the basic view shows, the second columns marked H above, so this
// view trades Credit and Debit for the two budget columns.
const ViewRow kChartViews[] = {
    {2, kStrSingleBudgetViewName, {K::Credit, K::Debit}, {K::Budget, K::BudgetDiff}},
};

namespace R = TransactionColumn;

// A rate is a percentage between -100 and 100, so that no VAT computation divides by zero; an
// amount is never negative, its side is the account column it names.
constexpr ColumnRow kTransactionRows[] = {
    {R::Date, kStrSingleDate, D, 0, 200, S | L},
    {R::Doc, kStrSingleDoc, T, 0, 100, S},
    {R::Description, kStrSingleTransactionDescription, T, 250, 500, S},
    {R::Amount, kStrSingleAmount, A, 0, 250, S, 0, "0"},
    {R::CreditAccount, kStrSingleCreditAccount, T, 10, 200, S | C},
    {R::DebitAccount, kStrSingleDebitAccount, T, 10, 200, S | C},
    {R::Category, kStrSingleTransactionCategory, T, 10, 170, S | C},
    {R::CostAllocation, kStrSingleCostAllocation, T, 10, 150, S | C | L},
    {R::VatCode, kStrSingleVatCode, T, 10, 150, S | C | H | ColumnCentred},
    {R::VatPercent, kStrSingleVatPercent, FieldFormat::Number, 0, 160, S | H, 4, "-100", "100"},
    {R::Vat, kStrSingleVatAmount, A, 0, 200, S | H | P},
    {R::DocDate, kStrSingleDocDate, D, 0, 200, S | H},
    {R::ExpiringDate, kStrSingleExpiringDate, D, 0, 200, S | H},
    {R::PaymentDate, kStrSinglePaymentDate, D, 0, 200, S | H},
    {R::LockDate, kStrSingleLockDate, D, 0, 200, S | L | H | P},
    {R::LockTime, kStrSingleLockTime, FieldFormat::Time, 0, 200, S | L | H | P, 0, nullptr, nullptr, "hh:mm:ss:iii"},
};

// View 4 is the one LockRecords opens by its number, kLockView in SingleEntryCommands.cpp;
// renumbering these rows means changing that constant too.
const ViewRow kTransactionViews[] = {
    {2, kStrSingleExpiringViewName, {R::CostAllocation}, {R::DocDate, R::ExpiringDate, R::PaymentDate}},
    {3, kStrSingleVatViewName, {R::CostAllocation}, {R::VatCode, R::VatPercent, R::Vat}},
    {4, kStrSingleLockViewName, {R::CostAllocation}, {R::LockDate, R::LockTime}},
};

// The form's amounts, after the Description.
constexpr ColumnRow kFormRows[] = {
    {R::FormCredit, kStrSingleFormCredit, A, 0, 200, S},
    {R::FormDebit, kStrSingleFormDebit, A, 0, 200, S},
    {R::FormSaldo, kStrSingleFormSaldo, A, 0, 200, S},
};
// Counted from 0 in kTransactionRows: Date 0, Doc 1, Description 2, so the three amounts go in at
// 3, ahead of Amount. Moving or adding a column before Amount changes this number.
constexpr int kFormAmountsPosition = 3;

// Amount is listed because a form states each transaction through its own credit, debit and saldo
// columns instead.
const ViewRow kFormView = {1, kStrSingleFormTitle, {R::Amount, R::CostAllocation}, {}};

} // namespace

// Accounts and Categories share one set of rows, so posting and the forms can use the same
// SingleChart column ids on either chart.
ColumnList SingleEntryWorksheet::ChartColumns(int isCategories, int amountDecimals) {
    std::array<ColumnRow, kChartRows.size()> rows = kChartRows;
    // Picks the row by position, not by column id: a row inserted above Code would give the
    // category title to the wrong column.
    if (isCategories) rows[1].titleId = kStrSingleCategory;
    return ColumnListOfRows(kStrBasicViewName, rows, amountDecimals);
}

ColumnList SingleEntryWorksheet::TransactionsColumns(int amountDecimals) {
    return ColumnListOfRows(kStrBasicViewName, kTransactionRows, amountDecimals);
}

// Starts from the Transactions columns because a form line is a copy of a whole transaction line,
// whose cells must keep their column ids. The amounts are inserted before the view is applied, so
// that the position counts in the full list.
ColumnList SingleEntryWorksheet::FormColumns(int amountDecimals) {
    ColumnList columns = TransactionsColumns(amountDecimals);
    InsertColumnRows(columns, kFormAmountsPosition, kFormRows, amountDecimals);
    return ViewOfRow(columns, kFormView);
}

// Takes no isCategories, unlike ChartColumns: the budget view holds no title that depends on the
// chart.
std::span<const ViewRow> SingleEntryWorksheet::ChartViews() {
    return kChartViews;
}

std::span<const ViewRow> SingleEntryWorksheet::TransactionsViews() {
    return kTransactionViews;
}
