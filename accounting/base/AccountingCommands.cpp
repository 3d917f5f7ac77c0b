// The commands that every accounting and the VAT report share over a table of their own.
#include "accounting/base/AccountingWorksheet.h"

#include "core/sort/SortSpec.h"
#include "core/table/TableData.h"
#include "shell/MainWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "worksheet/SheetCells.h"

namespace {

// Every transaction table of the accountings and the VAT report keeps its date in column 1.
constexpr int kDateColumn = 1;

} // namespace

void AccountingWorksheet::SortRecordingsByDate(int tableId) {
    SheetCells* window = FindSheetWindow(tableId);
    if (!window) return;
    // The undo records address lines by their positions, which the sort changes.
    if (MainWindow* frame = GetMainWindow()) frame->GetUndoHistory().Clear();
    SortSpec order;
    order.SetKey(0, kDateColumn, 1);
    (void)window->GetTableData()->SortLines(order);
    window->Refresh();
}

void AccountingWorksheet::ShowTableExamples(int tableId) {
    SheetCells* window = FindSheetWindow(tableId);
    if (window) (void)ShowExamples(window, window->GetTableData()->ExampleLines());
}
