// The single entry's menu (5607 "SAccount1") and the commands of its rows that are not the
// recalculation's or the forms'.
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"

namespace {

using SE = SingleEntryWorksheet;
using namespace TransactionColumn;

constexpr ApplicationMenu kMenus[] = {{kMenuSingleEntry, kStrSingleEntryMenuTitle}};

// Ties each menu command to the method that runs it, through a wrapper made at compile time. The
// methods may return void or, like PrintAllAccountForms, an int.
constexpr MenuCommandRow kCommands[] = {
    {kCmdSingleAccountForm, RunMember<&SE::AskAccountForm>},
    {kCmdCategoryForm, RunMember<&SE::AskCategoryForm>},
    {kCmdCashRecordingExamples, RunMember<&SE::ShowTransactionExamples>},
    {kCmdPrintSingleAccountForms, RunMember<&SE::PrintAllAccountForms>},
    {kCmdPrintCategoryForms, RunMember<&SE::PrintAllCategoryForms>},
    {kCmdGroupTotals, RunMember<&SE::ComputeAllTotals>},
    {kCmdRecalculate, RunMember<&SE::RecomputeAll>},
    {kCmdTransactionExpiringDates, RunMember<&SE::SelectExpiringDates>},
    {kCmdSortRecordings, RunMember<&SE::SortTransactionsByDate>},
    {kCmdLockRecordings, RunMember<&SE::LockRecords>},
};

// The view that shows the lock stamps.
constexpr int kLockView = 4;

} // namespace

std::span<const ApplicationMenu> SingleEntryWorksheet::ApplicationMenus() const {
    return kMenus;
}

std::span<const MenuCommandRow> SingleEntryWorksheet::CommandRows() const {
    return kCommands;
}

void SingleEntryWorksheet::ShowTransactionExamples() {
    ShowTableExamples(SingleEntryTable::Transactions);
}

void SingleEntryWorksheet::SortTransactionsByDate() {
    SortRecordingsByDate(SingleEntryTable::Transactions);
}

// Stamps the lines first and then opens the view with the stamp columns, which the basic view
// hides. The stamps last only until a posted cell changes: PostTransaction clears them on the
// line, for instance when its Amount is edited.
void SingleEntryWorksheet::LockRecords() {
    SheetCells* transactions = FindSheetWindow(SingleEntryTable::Transactions);
    // Without a Transactions window nothing is stamped and no view is opened.
    if (!transactions) return;
    (void)LockLines(transactions, Date, LockDate, LockTime);
    (void)ShowSheetWindow(SingleEntryTable::Transactions, kLockView);
}

// Passes both dates of a line, the one it expires on and the one it was paid on; the basic view
// hides these columns, view 2 shows them.
void SingleEntryWorksheet::SelectExpiringDates() {
    ShowExpiringDates(SingleEntryTable::Transactions, ExpiringDate, PaymentDate);
}
