// The input aids of the double entry family: the panel of the recording under the cursor and the
// accounts and example lines listed while a code is typed; the double entry's panel rows.
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "shell/windows/InfoPanel.h"
#include "worksheet/SheetCells.h"

namespace {

using namespace RecordingColumn;

constexpr int kLabelColour = 1;
// Ends before position 32, where the amount cell begins, so the label of row 0 can run across the
// code and description cells.
constexpr int kLabelWidth = 30;

// A key that is no cost allocation account's: it begins neither with '.' nor with ','.
int isNoAllocation(std::string_view key) {
    // The empty test must come first, since front() on an empty view is undefined. An empty key
    // counts as an ordinary account.
    return key.empty() || (key.front() != '.' && key.front() != ',');
}

// Start and width come first in each layout: code 0 to 9, description 11 to 30, amount 32 to 46,
// with one position free between neighbours.
constexpr PanelCellLayout kCode = {0, 10, 0, 0};
constexpr PanelCellLayout kAmount = {32, 15, 1, 1};
constexpr PanelCellLayout kPanelCells[] = {kCode, {11, 20, 0, 0}, kAmount};
// The rows begin at 1 because PanelRowZero fills row 0.
constexpr PanelRow kPanelRows[] = {
    {1, Debit, 0, 0, AccountingTable::Accounts, {AccountColumn::Description, AccountColumn::Balance}, 1},
    {2, Credit, 0, 0, AccountingTable::Accounts, {AccountColumn::Description, AccountColumn::Balance}, 1},
    {3, Allocation1, '.', 1, AccountingTable::Accounts, {AccountColumn::Description, AccountColumn::Balance}, 1},
    {4, Allocation2, ',', 1, AccountingTable::Accounts, {AccountColumn::Description, AccountColumn::Balance}, 1},
};
constexpr PanelPlan kPanel = {AccountingTable::Recordings, kPanelCells, kPanelRows, AccountingTable::Totals};

constexpr ExampleField kExampleFields[] = {{Doc, 8}, {Description, 40}, {Debit, 10}, {Credit, 10}, {Amount, 0}};

} // namespace

const PanelPlan* DoubleEntryWorksheet::PanelRows() const {
    return &kPanel;
}

int DoubleEntryFamily::DifferenceLabelId() const {
    return kStrDebitCreditDifferenceLabel;
}

// With 1, SuggestAccounts applies no filter to an empty code, so allocation accounts are offered
// too.
int DoubleEntryFamily::ListsAllocationsForEmptyCode() const {
    return 1;
}

// Row 0 shows the difference from the first line of Totals. It is left unwritten when the window,
// the plan or the cell is missing, or when the difference is zero.
void DoubleEntryFamily::PanelRowZero(InfoPanel& panel, SheetCells*, CellPos) {
    SheetCells* totals = FindSheetWindow(AccountingTable::Totals);
    const PanelPlan* plan = PanelRows();
    String difference;
    if (!plan || plan->cells.empty() || !totals || !totals->GetCell(0, ChartColumn::Balance, difference) ||
        difference.ToReal() == 0.0L)
        return;
    InfoPanelCell label(String(kit::ResourceString(DifferenceLabelId())), 0);
    label.SetWidth(kLabelWidth);
    label.SetColorNumber(kLabelColour);
    panel.SetCell(0, 0, label);
    // The plan's last layout is the amount's, so the difference lines up with the balances below
    // it.
    ShowPanelCell(panel, 0, 2, plan->cells.back(), difference, 1);
}

void DoubleEntryFamily::CellEdited(SheetCells* window, int line, int columnId, const String& text) {
    if (!window || window->TableId() != AccountingTable::Recordings) return;
    if (columnId == Debit || columnId == Credit || columnId == Allocation1 || columnId == Allocation2)
        SuggestAccounts(window, line, columnId, text);
    else if (columnId == Doc)
        SuggestExamples(window, line, columnId, text);
}

// The text is put in capitals and, for an allocation column, marked before the search, so that
// typing ab in Allocation1 looks for .AB among the account codes.
void DoubleEntryFamily::SuggestAccounts(SheetCells*, int, int columnId, const String& text) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    if (!accounts) return;
    String prefix(text);
    prefix.ToUpper();
    if (columnId == Allocation1) (void)MarkCode(prefix, '.');
    if (columnId == Allocation2) (void)MarkCode(prefix, ',');
    // Tested after the marking. The filter is needed only for an empty prefix, which matches every
    // key; a prefix such as 10 already excludes keys that begin with a mark.
    const int unmarked = prefix.isEmpty() && !ListsAllocationsForEmptyCode();
    SuggestKeys(accounts, AccountColumn::Description, prefix, kSuggestionCap, unmarked ? isNoAllocation : nullptr);
}

// The call names AccountingWorksheet because this method hides the base's function of the same
// name, which takes the fields and the cap.
void DoubleEntryFamily::SuggestExamples(SheetCells* window, int, int, const String& text) {
    String prefix(text);
    prefix.ToUpper();
    AccountingWorksheet::SuggestExamples(window, prefix, kExampleFields, kSuggestionCap);
}
