// The cash book's menu (6010 "Cash") and the commands of its rows that are not the recalculation's
// or the forms'.
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"

namespace {

using CB = CashBookWorksheet;

constexpr ApplicationMenu kMenus[] = {{kMenuCashBook, kStrCashBookMenuTitle}};

// Two commands look alike: kCmdGroupTotals adds up the balance and totals from what is already
// posted, while kCmdRecalculate first clears the posted category columns, posts every recording
// again and then does the same.
constexpr MenuCommandRow kCommands[] = {
    {kCmdCategoryForm, RunMember<&CB::AskCategoryForm>},
    {kCmdCashRecordingExamples, RunMember<&CB::ShowRecordingExamples>},
    {kCmdPrintCategoryForms, RunMember<&CB::PrintAllCategoryForms>},
    {kCmdGroupTotals, RunMember<&CB::ComputeBalanceAndTotals>},
    {kCmdRecalculate, RunMember<&CB::RecomputeAll>},
    {kCmdSortRecordings, RunMember<&CB::SortRecordingsByDate>},
    {kCmdLockRecordings, RunMember<&CB::LockRecordings>},
};

// The view that shows the lock stamps.
constexpr int kLockView = 3;

} // namespace

// The span points into a constant array that lives as long as the program, so a caller may keep
// it.
std::span<const ApplicationMenu> CashBookWorksheet::ApplicationMenus() const {
    return kMenus;
}

std::span<const MenuCommandRow> CashBookWorksheet::CommandRows() const {
    return kCommands;
}

void CashBookWorksheet::ShowRecordingExamples() {
    ShowTableExamples(CashBookTable::Recordings);
}

// The base class is named because this method, which takes no table, hides the base method of the
// same name.
void CashBookWorksheet::SortRecordingsByDate() {
    AccountingWorksheet::SortRecordingsByDate(CashBookTable::Recordings);
}

// The stamps set here do not outlast every change: PostRecording clears them when a posted column
// of the line changes.
void CashBookWorksheet::LockRecordings() {
    SheetCells* recordings = FindSheetWindow(CashBookTable::Recordings);
    if (!recordings) return;
    (void)LockLines(recordings, CashColumn::Date, CashColumn::LockDate, CashColumn::LockTime);
    (void)ShowSheetWindow(CashBookTable::Recordings, kLockView);
}
