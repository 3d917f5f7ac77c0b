/*
 * Sets up the multicurrency kind of double entry worksheet. Constant tables describe its
 * parameters, sheets, totals lines, views and texts; the constructor hands them to
 * DoubleEntryFamily and then sets the kind, help and icon. The window functions build the sheets
 * from the column lists, and the Exchanges window joins them through AddTransactionCompanions.
 * That window's key on the currency code is what FindCurrency searches, and ConvertToBasic adds
 * the amount decimals to the shared conversion, so posting can go from a currency code to its
 * rates and on to a basic amount.
 */
#include "accounting/multicurrency/MulticurrencyWorksheet.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/CurrencyConversion.h"
#include "accounting/base/TableWindows.h"
#include "kit/gui/Icon.h"
#include "resources/help/HelpIds.h"
#include "resources/images/ImageIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetCells.h"

namespace {

using F = DoubleEntryFamily;
using M = MulticurrencyWorksheet;

// The first number of a row is its tag in the parameters record, so a tag already in use must keep
// its field or stored files would be read into the wrong one.
constexpr ParameterRow kParameters[] = {
    {1, F::ReportFile1Field, ParameterText, 0},
    {2, F::ReportFile2Field, ParameterText, 0},
    {10, F::VatDebitAccountField, ParameterText, 1},
    {11, F::VatCreditAccountField, ParameterText, 1},
    {12, F::VatIncludedField, ParameterFlag, 1},
    {20, M::BasicCurrencyField, ParameterText, 1},
    {21, M::ExchangeIncomeAccountField, ParameterText, 0},
    {22, M::ExchangeLossAccountField, ParameterText, 0},
};

// The first four rows carry both flags, as a file must hold them and a change in them marks the
// worksheet modified. The account form and the report have neither, being filled from the others.
constexpr TableRole kTables[] = {
    {AccountingTable::Accounts, 1, TableRequired | TableInModified, AccountingWorksheet::kWholeLine},
    {AccountingTable::Recordings, 2, TableRequired | TableInModified | TableFocus, RecordingColumn::Amount,
     AccountingTable::AccountForm},
    {AccountingTable::Totals, 3, TableRequired | TableInModified},
    {AccountingTable::Exchanges, 4, TableRequired | TableInModified},
    {AccountingTable::AccountForm, 5, 0},
    {AccountingTable::Report, 6, 0},
};

// Lines 0 and 1 are the two checks that must stay 0; then the class totals and their results.
constexpr TotalsLine kTotalsLines[] = {
    {0, kStrCurrencyDebitCreditDifference, 0, 0, 0},
    {0, kStrCurrencyInitialBalancesDifference, 0, 0, 0},
    {kStrCurrencyClassAssetsCode, kStrCurrencyClassAssetsText, kStrCurrencyIncomeCode, 1, 1},
    {kStrCurrencyClassLiabilitiesCode, kStrCurrencyClassLiabilitiesText, kStrCurrencyIncomeCode, 1, 1},
    {kStrCurrencyIncomeCode, kStrCurrencyIncomeText, kStrCurrencyDifferenceCode, 1, 1},
    {kStrCurrencyClassCostsCode, kStrCurrencyClassCostsText, kStrCurrencyLossCode, 1, 1},
    {kStrCurrencyClassReceiptsCode, kStrCurrencyClassReceiptsText, kStrCurrencyLossCode, 1, 1},
    {kStrCurrencyLossCode, kStrCurrencyLossText, kStrCurrencyDifferenceCode, 1, 1},
    {kStrCurrencyDifferenceCode, kStrCurrencyDifferenceText, 0, 1, 1},
    {kStrCurrencyClassGroup5Code, kStrCurrencyClassGroup5Text, 0, 1, 1},
    {kStrCurrencyClassGroup6Code, kStrCurrencyClassGroup6Text, 0, 1, 1},
};

using namespace AccountColumn;

// Budget and Previous are hidden in view 1; the Budget view shows both budget columns on
// Accounts, only the difference on the report table.
const ViewRow kAccountViews[] = {
    {2, kStrCurrencyTransactionViewName, {Budget, Previous}, {DebitTrans, CreditTrans}},
    {3, kStrCurrencyBudgetViewName, {}, {Budget, BudgetDiff}},
    {4, kStrCurrencyPreviousViewName, {Budget}, {Previous, PreviousDiff}},
    {5, kStrCurrencyPeriodViewName, {Budget, Previous}, {PartialStart, PartialTrans, PartialEnd}},
};

// Takes rows of kAccountViews by position, so inserting or moving a row there changes the report's
// views too. It must also stay below that table, which has to be initialized first.
const ViewRow kReportViews[] = {
    kAccountViews[0],
    {3, kStrCurrencyBudgetViewName, {}, {BudgetDiff}},
    kAccountViews[2],
    kAccountViews[3],
};

namespace R = RecordingColumn;

// The rows are not in the order of their view numbers: the VAT view stands first with number 4, so
// a row cannot be found by using its number as an index.
const ViewRow kTransactionViews[] = {
    {4, kStrTransactionVatViewName, {R::Allocation1, R::Allocation2}, {R::VatCode, R::VatPercent, R::VatAmount}},
    {2, kStrTransactionExpiringViewName, {R::Allocation1, R::Allocation2},
     {R::DocDate, R::ExpiringDate, R::PaymentDate}},
    {3, kStrTransactionLockViewName, {R::Allocation1, R::Allocation2}, {R::LockDate, R::LockTime}},
};

// Filled by position, so the order must follow the fields of FamilyTexts. It lives as long as the
// program, as do the tables named in it, and can therefore serve every worksheet of this kind.
const FamilyTexts kTexts = {
    kStrMulticurrencyTitle,
    kStrCurrencyAccountsTitle,
    kStrTransactionsTitle,
    kStrCurrencyTotalsTitle,
    kStrCurrencyAccountFormTitle,
    {kStrCurrencyTotalsGroup, kStrCurrencyTotalsDescription, kStrCurrencyTotalsTotalGroup, kStrCurrencyTotalsBalance,
     kStrCurrencyTotalsTotalOnly, kStrCurrencyTotalsHoldLine},
    kTotalsLines,
    kAccountViews,
    kTransactionViews,
    kReportViews,
    {CurrencyReportChartGroup(), CurrencyReportChartType(), CurrencyReportChartVersion()},
};

} // namespace

MulticurrencyWorksheet::MulticurrencyWorksheet(MainWindow* owner)
    : DoubleEntryFamily(owner, kTexts, TableList(kTables), kParameters) {
    // The same three functions stand behind ClassGroup, ClassType and ClassVersion, so the object
    // and its class give the same kind.
    SetGroup(MulticurrencyGroup());
    SetType(MulticurrencyType());
    SetVersion(MulticurrencyVersion());
    SetHelpId(kHelpMulticurrency);
    SetIcon(std::make_unique<Icon>(ResID(kIconMulticurrency)));
}

std::unique_ptr<SheetWindow> MulticurrencyWorksheet::CreateAccountsWindow() {
    // The key column given last is what lets posting find an account's line from the code typed in
    // a transaction.
    return MakeTableWindow(*this, AccountingTable::Accounts, kStrCurrencyAccountsTitle,
                           AccountsColumns(AmountDecimals()), kAccountViews, AccountColumn::Account);
}

std::unique_ptr<SheetWindow> MulticurrencyWorksheet::CreateRecordingsWindow() {
    // Passes 0 where the Accounts and Exchanges give their key column: transactions are reached by
    // line number, not by a code.
    std::unique_ptr<SheetWindow> window =
        MakeTableWindow(*this, AccountingTable::Recordings, kStrTransactionsTitle,
                        TransactionsColumns(AmountDecimals()), kTransactionViews, 0);
    window->SetShowsInfoPanel(1);
    return window;
}

std::unique_ptr<SheetWindow> MulticurrencyWorksheet::CreateTotalsWindow() {
    return MakeTotalsWindow();
}

void MulticurrencyWorksheet::AddTransactionCompanions() {
    AddSheetWindow(CreateExchangesWindow());
}

// Has no views beyond its basic one, hence the empty list.
std::unique_ptr<SheetWindow> MulticurrencyWorksheet::CreateExchangesWindow() {
    return MakeTableWindow(*this, AccountingTable::Exchanges, kStrExchangesTitle, ExchangesColumns(), {},
                           ExchangeColumn::Code);
}

// ---- currencies ---------------------------------------------------------------------------

int MulticurrencyWorksheet::ConvertToBasic(const String& mult, const String& exchange, String& amount) const {
    // Rounds to the decimals the Amount column is built with, which CheckExchange relies on when
    // it compares the result with the Amount as text.
    return ConvertCurrencyAmount(mult, exchange, amount, AmountDecimals());
}

int MulticurrencyWorksheet::FindCurrency(const String& code) const {
    SheetCells* exchanges = FindSheetWindow(AccountingTable::Exchanges);
    // A missing window and an unknown code both come back below 0, so a caller that got a line of
    // 0 or more may use the Exchanges window without testing it again.
    return exchanges ? exchanges->FindLineByKey(code) : -1;
}
