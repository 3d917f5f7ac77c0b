// The list column of a directory: the definition dialog and the building of column 51.
#include "core/table/ColumnList.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "directories/DirectoryWorksheet.h"
#include "directories/ListColumn.h"
#include "directories/ListColumnDialog.h"
#include "shell/MainWindow.h"

int DirectoryWorksheet::EditListColumn() {
    SheetCells* window = CommandWindow();
    if (!window) return 0;
    ColumnList columns(window->GetTableData()->ViewColumns());
    ListColumnDialog dialog(GetMainWindow(), &columns, m_listDefinition);
    dialog.Show();
    if (dialog.Result() != 1) return 0;
    m_listDefinition = dialog.Definition();
    return 1;
}

int DirectoryWorksheet::ComputeListColumn() {
    return ComputeListColumn(CommandWindow());
}

// Each line receives one direct store, without hooks or undo; the definition is prepared once
// and the line heights are computed once, after the last line, for the columns of the list view.
// The progress windows paint the grid while the lines are still being built, so the window is
// refreshed once more after the heights: it then shows, and its cursor and scroll range follow,
// the heights that a save stores with the lines.
int DirectoryWorksheet::ComputeListColumn(SheetCells* window) {
    if (!window) return 0;
    TableData& table = *window->GetTableData();
    FieldFormat format;
    if (!table.GetFieldFormat(kListColumnField, format)) format = FieldFormat(FieldFormat::Text);
    const ListColumnPlan plan(m_listDefinition, table.ViewColumns());
    LineList& lines = table.Lines();
    lines.ClearColumn(kListColumnField);
    const int count = lines.Count();
    std::unique_ptr<BusyIndicator> progress = table.Owner() ? table.Owner()->StartProgress(count) : nullptr;
    String text;
    for (int index = 0; index < count; ++index) {
        Line* line = lines.At(index);
        plan.Build(*line, text);
        if (!text.isEmpty()) (void)line->CellOperation(kListColumnField, text, format, Line::SetOperation);
        if (progress) progress->Step();
    }
    ShowSheetWindow(window->TableId(), kListView);
    window->CalcLineHeights(0, count);
    window->Refresh();
    if (progress) progress->Hide();
    return 1;
}
