// The commands of the double entry family's menus: the table that names what each runs, and the
// commands that are not the recalculation's or the searches'.
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

namespace {

using F = DoubleEntryFamily;

// A row without runner is a command still to come: its item stays disabled.
constexpr MenuCommandRow kCommands[] = {
    {kCmdAccountForm, RunMember<&F::AskAccountForm>},
    {kCmdPrintAllForms, RunMember<&F::PrintAllForms>},
    {kCmdGroupTotals, RunMember<&F::ComputeAccountTotals>},
    {kCmdIncomeBalanceSheet, RunMember<&F::ComputeIncomeBalanceSheet>},
    {kCmdReport1, RunMember<&F::ComputeReport1>},
    {kCmdReport2, RunMember<&F::ComputeReport2>},
    {kCmdUpdateMatches, RunMember<&F::UpdateMatches>},
    {kCmdComputePeriod, RunMember<&F::ComputePeriod>},
    {kCmdRecalculate, RunMember<&F::Recalculate>},
    {kCmdSearchDifference, RunMember<&F::SearchDifference>},
    {kCmdDuplicateAccounts, RunMember<&F::SearchDuplicateAccounts>},
    {kCmdSortByDate, RunMember<&F::SortRecordingsByDate>},
    {kCmdExpiringDates, RunMember<&F::ShowExpiringDates>},
    {kCmdRecordingExamples, RunMember<&F::ShowRecordingExamples>},
    {kCmdLockLines, RunMember<&F::LockRecordings>},
    {kCmdCombineAccountings, RunMember<&F::CombineAccountings>},
    {kCmdClosingRecordings, RunMember<&F::CreateClosingRecordings>},
    {kCmdOpeningBalances, RunMember<&F::GetOpeningBalances>},
    {kCmdNewYear, RunMember<&F::CarryBalances>},
};

// The texts are matched to CommandMessages by position: two for the recalculation, four for the
// search for a difference, one for duplicate accounts. All are plain ints, so two swapped ids
// still compile and merely show the wrong message.
constexpr CommandMessages kMessages = {
    {kStrRecalculationSuspended, kStrAccountNotFound},
    {kStrVatAccountNotFound, kStrAccountNotFound, kStrDifferenceFound, kStrDifferenceNotFound},
    kStrDuplicateAccount,
};

} // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it.
std::span<const MenuCommandRow> DoubleEntryFamily::CommandRows() const {
    return kCommands;
}

const CommandMessages& DoubleEntryFamily::Messages() const {
    return kMessages;
}

// Recalculate is virtual, so an accounting that overrides it gets its own recalculation here
// without overriding Rebuild as well.
void DoubleEntryFamily::Rebuild() {
    Recalculate();
}

void DoubleEntryFamily::SortRecordingsByDate() {
    // The base class name is needed: this method hides the base method of the same name, and an
    // unqualified call with a table id would not compile.
    AccountingWorksheet::SortRecordingsByDate(AccountingTable::Recordings);
}

void DoubleEntryFamily::ShowRecordingExamples() {
    ShowTableExamples(AccountingTable::Recordings);
}

// Being static, this takes the fixed list of ReportAmounts and not the virtual
// ReportAmountColumns. The report must be a valid window with table data, since both are
// dereferenced unchecked. The result is 1 in every case.
int DoubleEntryFamily::AddAmounts(SheetCells* report, const Line& source, Line& total) {
    AddReportAmounts(*report->GetTableData(), source, total, ReportAmounts());
    return 1;
}
