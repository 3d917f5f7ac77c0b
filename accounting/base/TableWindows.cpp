/*
 * Builds the tables of a worksheet from column and view rows, either as a window with data or as a
 * bare definition. Both fill their column sets through PutViews and take key column 0 as none. A
 * window goes back to the caller, who owns it; a definition is handed over to the worksheet.
 */
#include "accounting/base/TableWindows.h"

#include "core/table/ColumnSetList.h"
#include "core/table/TableData.h"
#include "core/table/ViewSet.h"
#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"

std::unique_ptr<SheetWindow> MakeTableWindow(Worksheet& worksheet, int tableId, int titleId, const ColumnList& first,
                                             std::span<const ViewRow> views, int keyColumn) {
    std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
    window->SetTableId(tableId);
    window->SetTitle(String(kit::ResourceString(titleId)));
    TableData* table = window->GetTableData();
    if (keyColumn) table->SetKeyColumn(keyColumn);
    // The sets are filled before the table gets them, and view 1 is selected before it is loaded
    // as the current view.
    ColumnSetList sets;
    PutViews(sets, first, views);
    table->SetColumnSets(sets);
    table->SelectColumnSet(1);
    table->LoadCurrentView();
    table->AppendLine();
    return window;
}

void AddStoredDefinition(Worksheet& worksheet, int tableId, const ColumnList& first, std::span<const ViewRow> views,
                         int keyColumn) {
    auto set = std::make_unique<ViewSet>();
    set->ColumnSets().SetFieldsFixed(1);
    PutViews(set->ColumnSets(), first, views);
    set->SetTableId(tableId);
    if (keyColumn) (void)set->SetKeyColumn(keyColumn);
    (void)worksheet.AddViewSet(std::move(set));
}
