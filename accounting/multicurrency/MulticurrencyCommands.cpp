// The multicurrency accounting's menus and the rows its commands take from the family: the
// messages, what the recalculation rebuilds, the totalled columns, the year-end texts, the
// period dialog, the reports' texts and the tables a union de-duplicates.
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyDataDialog.h"
#include "accounting/multicurrency/MulticurrencyPeriodDialog.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "resources/help/HelpIds.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "shell/MainWindow.h"

#include <vector>

namespace {

using namespace AccountColumn;

constexpr ApplicationMenu kMenus[] = {{kMenuMulticurrency1, kStrMulticurrencyMenu1},
                                      {kMenuMulticurrency2, kStrMulticurrencyMenu2}};

// Every refusal of the recalculation is a suspension, the balances' pass included.
constexpr CommandMessages kMessages = {
    {kStrCurrencyRecalculationSuspended, kStrCurrencyRecalculationSuspended},
    {kStrCurrencyVatAccountNotFound, kStrCurrencyAccountNotFound, kStrCurrencyDifferenceFound,
     kStrCurrencyDifferenceNotFound},
    kStrCurrencyDuplicateAccount,
};

// Aperture and BalanceCurrency follow from ApertureCurrency, the Calculated Balance from the
// exchange differences.
constexpr int kDerivedColumns[] = {Aperture,   Balance,      BalanceCurrency, CalculatedBalance,
                                   DebitTrans, CreditTrans,  BudgetDiff,      PreviousDiff,
                                   PartialStart, PartialTrans, PartialEnd};
constexpr int kCompanions[] = {AccountingTable::Exchanges};
constexpr RecalculationRows kRecalculation = {kDerivedColumns, ApertureCurrency, kCompanions};

constexpr int kTotalledColumns[] = {Aperture, DebitTrans, CreditTrans,  Balance,      CalculatedBalance, Budget,
                                    BudgetDiff, Previous, PreviousDiff, PartialStart, PartialTrans,      PartialEnd};

// The new year carries the balance in the account's currency into its opening; a closed cost or
// revenue account opens at 0.
constexpr CarryRow kNewYearRows[] = {{Balance, Aperture}, {Balance, Previous}, {BalanceCurrency, ApertureCurrency, 1}};

constexpr YearEndIds kYearEnd = {
    {kStrBalanceAccountPrompt, kHelpMulticurrency, kStrClosingCarry},
    {kStrCurrencyAccountNotFound, kStrCurrencyVatAccountNotFound},
    kNewYearRows,
    {BalanceCurrency, ApertureCurrency, kStrCurrencyVatAccountNotFound},
};

constexpr ReportTexts kReportTexts = {kStrCurrencyReportNotFound, kStrCurrencyNotReportChart, kStrProspectTitle};

constexpr UnionRow kUnionRows[] = {
    {AccountingTable::Accounts, {Account, TotalGroup, 0}},
    {AccountingTable::Exchanges, {ExchangeColumn::Code, 0, 0}},
};

} // namespace

std::span<const ApplicationMenu> MulticurrencyWorksheet::ApplicationMenus() const {
    return kMenus;
}

// The family's commands and the exchange difference transactions.
std::span<const MenuCommandRow> MulticurrencyWorksheet::CommandRows() const {
    static const std::vector<MenuCommandRow> rows = [this] {
        const std::span<const MenuCommandRow> family = DoubleEntryFamily::CommandRows();
        std::vector<MenuCommandRow> all(family.begin(), family.end());
        all.push_back({kCmdExchangeDifferences, RunMember<&MulticurrencyWorksheet::RecordExchangeDifferences>});
        return all;
    }();
    return rows;
}

const CommandMessages& MulticurrencyWorksheet::Messages() const {
    return kMessages;
}

const RecalculationRows& MulticurrencyWorksheet::RecalculationPlan() const {
    return kRecalculation;
}

const YearEndIds& MulticurrencyWorksheet::YearEnd() const {
    return kYearEnd;
}

std::unique_ptr<DoubleEntryPeriodDialog> MulticurrencyWorksheet::CreatePeriodDialog() {
    return std::make_unique<MulticurrencyPeriodDialog>(GetMainWindow());
}

const ReportTexts& MulticurrencyWorksheet::ReportIds() const {
    return kReportTexts;
}

std::span<const UnionRow> MulticurrencyWorksheet::UnionRows() const {
    return kUnionRows;
}

std::unique_ptr<AccountingDataDialog> MulticurrencyWorksheet::CreateDataDialog() {
    return std::make_unique<MulticurrencyDataDialog>(GetMainWindow());
}

void MulticurrencyWorksheet::ComputeAccountTotals() {
    RevalueAccounts(0);
    TotalAccountGroups(kTotalledColumns);
}
