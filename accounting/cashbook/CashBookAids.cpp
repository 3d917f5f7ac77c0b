// The cash book's input aids: the panel of the recording under the cursor, the categories and
// example lines listed while a code is typed, and F6 on a Doc, which copies example lines.
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "worksheet/SheetCells.h"

#include <string_view>

namespace {

using namespace CashColumn;

// The categories' balances keep the panel's colour, also when negative.
constexpr PanelCellLayout kPanelCells[] = {{0, 10, 0, 0}, {11, 20, 0, 0}, {32, 15, 1, 1}};
constexpr PanelRow kPanelRows[] = {
    {0, Category, 0, 0, CashBookTable::Categories, {CategoryColumn::Description, CategoryColumn::Balance}, 0},
    {1, CostAllocation, '.', 0, CashBookTable::Categories, {CategoryColumn::Description, CategoryColumn::Balance}, 0},
};
constexpr PanelPlan kPanel = {CashBookTable::Recordings, kPanelCells, kPanelRows};

constexpr ExampleField kExampleFields[] = {{Doc, 8}, {Description, 30}, {Category, 12}, {Credit, 12}, {Debit, 0}};

// A recording's Category never names a CA category.
int isPlainCategory(std::string_view key) {
    return key.empty() || key.front() != '.';
}

} // namespace

const PanelPlan* CashBookWorksheet::PanelRows() const {
    return &kPanel;
}

void CashBookWorksheet::CellEdited(SheetCells* window, int, int columnId, const String& text) {
    if (!window || window->TableId() != CashBookTable::Recordings) return;
    String prefix(text);
    prefix.ToUpper();
    if (columnId == Doc) {
        SuggestExamples(window, prefix, kExampleFields, kSuggestionCap, 1);
        return;
    }
    if (columnId != Category && columnId != CostAllocation) return;
    SheetCells* categories = FindSheetWindow(CashBookTable::Categories);
    if (!categories) return;
    if (columnId == CostAllocation) prefix = MakeCaKey(prefix);
    SuggestKeys(categories, CategoryColumn::Description, prefix, 0, columnId == Category ? isPlainCategory : nullptr);
}

int CashBookWorksheet::CellAction(SheetCells* window, int line, int columnId, String& text) {
    if (!window || window->TableId() != CashBookTable::Recordings || columnId != Doc) return 0;
    return CopyExampleLines(window, line, text, Doc, Date);
}
