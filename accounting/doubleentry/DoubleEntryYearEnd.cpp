// The year-end commands of the double entry family: the engines with the book's texts, messages
// and columns, the double entry's by default.
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "accounting/doubleentry/DoubleEntryPeriodDialog.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "shell/MainWindow.h"

namespace {

using namespace AccountColumn;

// Both rows start from Balance, so one closing figure feeds Aperture as well as Previous.
constexpr CarryRow kNewYearRows[] = {{Balance, Aperture}, {Balance, Previous}};

constexpr YearEndIds kYearEnd = {
    {kStrOwnAccountPrompt, kHelpDoubleEntry, kStrClosingDescription},
    {kStrAccountNotFound, kStrVatAccountNotFound},
    kNewYearRows,
    {Balance, Aperture, kStrVatAccountNotFound},
};

constexpr UnionRow kUnionRows[] = {{AccountingTable::Accounts, {Account, TotalGroup, 0}}};

} // namespace

// The commands below take their ids from here and not from kYearEnd, so a book with its own set
// can use the same commands.
const YearEndIds& DoubleEntryFamily::YearEnd() const {
    return kYearEnd;
}

std::span<const UnionRow> DoubleEntryFamily::UnionRows() const {
    return kUnionRows;
}

void DoubleEntryFamily::CreateClosingRecordings() {
    CloseAccounts(YearEnd().closing);
}

std::unique_ptr<DoubleEntryPeriodDialog> DoubleEntryFamily::CreatePeriodDialog() {
    return std::make_unique<DoubleEntryPeriodDialog>(GetMainWindow());
}

// Any result but 1 leaves the balances as they were. The dialog object has to live until both
// dates have been read from it.
void DoubleEntryFamily::ComputePeriod() {
    const std::unique_ptr<DoubleEntryPeriodDialog> dialog = CreatePeriodDialog();
    dialog->Show();
    if (dialog->Result() != 1) return;
    ComputePeriodBalances(dialog->BeginDate(), dialog->EndDate(), YearEnd().period);
}

void DoubleEntryFamily::CombineAccountings() {
    (void)Union(nullptr);
}

// When QueryClose gives 0, nothing is carried. NewYear does not ask, so code calling it directly
// goes past this question.
void DoubleEntryFamily::CarryBalances() {
    if (QueryClose()) NewYear();
}

void DoubleEntryFamily::NewYear() {
    CarryIntoNewYear(YearEnd().newYear);
}

void DoubleEntryFamily::GetOpeningBalances() {
    TakeOpeningBalances(YearEnd().opening);
}
