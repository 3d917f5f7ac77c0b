// The multicurrency accounting's input aids: the typed codes' normalisation and the panel of the
// transaction under the cursor; the lists while a code is typed are the family's.
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "resources/strings/StringIds.h"

namespace {

using namespace RecordingColumn;
namespace A = AccountColumn;

constexpr InputRow kInputRows[] = {
    {AccountingTable::Recordings, Debit, "., "},
    {AccountingTable::Recordings, Credit, "., "},
    {AccountingTable::Accounts, A::Account, "("},
    {AccountingTable::Accounts, A::Account, " "},
    {AccountingTable::Accounts, A::TotalGroup, " "},
    {AccountingTable::Accounts, A::Group, " "},
};

// Code, description, the account's currency, its balance in it and in the basic currency.
constexpr PanelCellLayout kPanelCells[] = {
    {0, 10, 0, 0}, {11, 20, 0, 0}, {32, 10, 1, 0}, {43, 15, 1, 1}, {59, 15, 1, 1},
};
constexpr PanelRow kPanelRows[] = {
    {1, Debit, 0, 0, AccountingTable::Accounts, {A::Description, A::Currency, A::BalanceCurrency, A::Balance}, 1},
    {2, Credit, 0, 0, AccountingTable::Accounts, {A::Description, A::Currency, A::BalanceCurrency, A::Balance}, 1},
    {3, Allocation1, '.', 1, AccountingTable::Accounts,
     {A::Description, A::Currency, A::BalanceCurrency, A::Balance}, 1},
    {4, Allocation2, ',', 1, AccountingTable::Accounts,
     {A::Description, A::Currency, A::BalanceCurrency, A::Balance}, 1},
};
constexpr PanelPlan kPanel = {AccountingTable::Recordings, kPanelCells, kPanelRows, AccountingTable::Totals};

} // namespace

std::span<const InputRow> MulticurrencyWorksheet::InputRows() const {
    return kInputRows;
}

const PanelPlan* MulticurrencyWorksheet::PanelRows() const {
    return &kPanel;
}

int MulticurrencyWorksheet::DifferenceLabelId() const {
    return kStrCurrencyDifferenceLabel;
}
