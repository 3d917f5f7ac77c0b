#include "accounting/base/TableWindows.h"

#include "core/table/ColumnSetList.h"
#include "core/table/TableData.h"
#include "core/table/ViewSet.h"
#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

std::unique_ptr<SheetWindow> MakeTableWindow(Worksheet& worksheet, int tableId, int titleId, const ColumnList& first,
                                             std::span<const ViewRow> views, int keyColumn) {
    std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
    window->SetTableId(tableId);
    window->SetTitle(String(kit::ResourceString(titleId)));
    TableData* table = window->GetTableData();
    if (keyColumn) table->SetKeyColumn(keyColumn);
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

// Each window takes its place once the one before is shown, so that they cascade.
void ShowNewWindows(Worksheet& worksheet, std::initializer_list<int> tableIds, int focusTableId) {
    for (const int id : tableIds) {
        SheetWindow* window = worksheet.FindGridWindow(id);
        if (!window) continue;
        if (worksheet.GetMainWindow()) worksheet.GetMainWindow()->PlaceNewWindow(*window, &worksheet);
        window->Show();
    }
    if (SheetWindow* focus = worksheet.FindGridWindow(focusTableId)) focus->SetFocus();
}
