// The single entry's input aids: the panel of the transaction under the cursor with the
// Difference, the codes and example lines listed while a code is typed, and F6 on a Doc, which
// copies example lines.
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "resources/strings/StringIds.h"
#include "kit/base/StringTable.h"
#include "shell/windows/InfoPanel.h"
#include "shell/windows/InfoPanelCell.h"
#include "worksheet/SheetCells.h"

namespace {

using namespace TransactionColumn;
using SingleEntryTable::Accounts;
using SingleEntryTable::Categories;

// The panel's colour of a warning.
constexpr int kRed = 4;

constexpr PanelCellLayout kPanelCells[] = {{0, 10, 0, 0}, {11, 20, 0, 0}, {32, 15, 1, 1}};
constexpr int kCells[] = {SingleChart::Description, SingleChart::Balance};
constexpr PanelRow kPanelRows[] = {
    {1, CreditAccount, 0, 0, Accounts, {kCells[0], kCells[1]}, 1},
    {2, DebitAccount, 0, 0, Accounts, {kCells[0], kCells[1]}, 1},
    {3, Category, 0, 0, Categories, {kCells[0], kCells[1]}, 1},
    {4, CostAllocation, '.', 0, Categories, {kCells[0], kCells[1]}, 1},
};
constexpr PanelPlan kPanel = {SingleEntryTable::Transactions, kPanelCells, kPanelRows};

constexpr ExampleField kExampleFields[] = {{Doc, 8},           {Description, 30}, {Amount, 12},
                                           {CreditAccount, 10}, {DebitAccount, 10}, {Category, 0}};

} // namespace

const PanelPlan* SingleEntryWorksheet::PanelRows() const {
    return &kPanel;
}

void SingleEntryWorksheet::PanelRowZero(InfoPanel& panel, SheetCells*, CellPos) {
    if (Difference().ToReal() == 0.0L) return;
    InfoPanelCell title(String(kit::ResourceString(kStrSingleDifference)), 0);
    title.SetX(kPanelCells[1].x);
    title.SetWidth(kPanelCells[1].width);
    title.SetColorNumber(kRed);
    panel.SetCell(0, 1, title);
    ShowPanelCell(panel, 0, 2, kPanelCells[2], Difference(), 1);
}

void SingleEntryWorksheet::CellEdited(SheetCells* window, int, int columnId, const String& text) {
    if (!window || window->TableId() != SingleEntryTable::Transactions) return;
    String prefix(text);
    prefix.ToUpper();
    if (columnId == Doc) {
        SuggestExamples(window, prefix, kExampleFields, kSuggestionCap, 1);
        return;
    }
    if (columnId < CreditAccount || columnId > CostAllocation) return;
    SheetCells* accounts = FindSheetWindow(Accounts);
    SheetCells* categories = FindSheetWindow(Categories);
    if (!accounts || !categories) return;
    if (columnId == CostAllocation) prefix = MakeCaKey(prefix);
    // A Category typed with its '.' lists the CA categories too; the '.' goes when it is stored.
    SuggestKeys(columnId <= DebitAccount ? accounts : categories, SingleChart::Description, prefix, 0, nullptr);
}

int SingleEntryWorksheet::CellAction(SheetCells* window, int line, int columnId, String& text) {
    if (!window || window->TableId() != SingleEntryTable::Transactions || columnId != Doc) return 0;
    return CopyExampleLines(window, line, text, Doc, Date);
}
