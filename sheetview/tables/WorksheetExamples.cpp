// The examples window (table 1001): the example lines kept with a table, shown and edited in a
// derived window. The window's lines are the working copy; they go back into the table's example
// lines (StoreExamples) before the worksheet is saved, before a union and before another examples
// window opens, and only when the user changed them. Opening or reloading the window is no
// change, so it leaves the window unmodified.
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"

int Worksheet::ShowExamples(SheetCells* cells, const LineList& lines) {
    SheetWindow* window = GridWindowOf(cells);
    if (!window || window->TableId() == kExamplesTableId) return 0;
    StoreExamples();
    // The lines may be the table's own example lines: a copy survives the reopening.
    const LineList shown = lines;
    SheetWindow* examples = OpenDerivedWindow(kExamplesTableId, window->TableId());
    if (!examples) return 0;
    examples->SetExamplesOfTableId(window->TableId());
    examples->GetTableData()->Lines().AppendCopies(shown);
    String title(kit::ResourceString(kStrExamplesTitle));
    title += String("(");
    title += window->Title();
    title += String(")");
    examples->SetTitle(title);
    examples->Refresh();
    examples->SetModified(0);
    examples->GetTableData()->SetProtected(0);
    examples->ShowSheet(ShowNormal);
    return 1;
}

void Worksheet::ReloadExamples(SheetCells* window) {
    SheetWindow* examples = FindGridWindow(kExamplesTableId);
    if (!window || !examples || GridWindowOf(window) == examples || examples->ExamplesOfTableId() != window->TableId())
        return;
    TableData& table = *examples->GetTableData();
    examples->DeleteAllLines();
    table.SetColumnSets(window->GetTableData()->ColumnSets());
    table.Lines().AppendCopies(window->GetTableData()->ExampleLines());
    examples->Refresh();
    examples->SetModified(0);
}

void Worksheet::StoreExamples() {
    SheetWindow* examples = FindGridWindow(kExamplesTableId);
    if (!examples || !examples->isModified()) return;
    SheetWindow* owner = FindGridWindow(examples->ExamplesOfTableId());
    if (!owner || owner == examples) return;
    owner->GetTableData()->SetExamples(examples->GetTableData()->Lines());
    examples->SetModified(0);
}
