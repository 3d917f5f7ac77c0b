// A new table window of the worksheet, and its table windows by table id: the windows an
// application opens from its stored table definitions (reports, selection and form tables) and
// the windows derived from another table's window (selections, examples, account forms). All of
// them are transient: they are filled by the program, never saved with the worksheet and never
// merged by a union.
//
// Reopening a table id reuses its window, emptied, only when that window is transient itself: a
// stored table of the same id holds the user's lines, which an opening must never delete, so it
// gives null instead.
#include "core/table/TableData.h"
#include "core/table/ViewSet.h"
#include "sheetview/SheetPlacement.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/WindowPlacementWindows.h"
#include "worksheet/Worksheet.h"

std::unique_ptr<SheetWindow> Worksheet::NewSheetWindow() {
    return std::make_unique<SheetWindow>(this, m_icon.get());
}

SheetWindow* Worksheet::OpenSheetWindow(int tableId) {
    if (SheetWindow* existing = FindGridWindow(tableId)) {
        if (!existing->isTransient()) return nullptr;
        existing->DeleteAllLines();
        return existing;
    }
    const ViewSet* set = FindViewSet(tableId);
    if (!set) return nullptr;
    std::unique_ptr<SheetWindow> window = NewSheetWindow();
    window->SetTableId(tableId);
    window->GetTableData()->SetColumnSets(set->ColumnSets());
    window->GetTableData()->SetKeyColumn(set->KeyColumn());
    window->SetTransient(1);
    window->SetShowsInfoPanel(set->ShowsInfoPanel());
    window->SetEditorActive(0);
    window->Placement() = set->Placement();
    const int placed = ApplyTo(set->Placement(), *window);
    if (!placed && m_owner) m_owner->PlaceNewWindow(*window, this);
    if (!placed || window->isMaximised()) SheetPlacement(*window).AdaptWidth();
    SheetWindow* opened = window.get();
    AddSheetWindow(std::move(window));
    return opened;
}

SheetWindow* Worksheet::OpenDerivedWindow(int newId, int sourceId) {
    const SheetWindow* source = FindGridWindow(sourceId);
    if (!source || newId == sourceId) return nullptr;
    SheetWindow* derived = FindGridWindow(newId);
    if (derived) {
        if (!derived->isTransient()) return nullptr;
        derived->DeleteAllLines();
    } else {
        std::unique_ptr<SheetWindow> window = NewSheetWindow();
        window->SetTableId(newId);
        derived = window.get();
        AddSheetWindow(std::move(window));
        int placed = 0;
        if (newId == kSelectionsTableId) {
            derived->Placement() = m_selectionsPlacement;
            placed = ApplyTo(m_selectionsPlacement, *derived);
        }
        if (!placed && m_owner) m_owner->PlaceNewWindow(*derived, this);
    }
    derived->SetSourceTableId(sourceId);
    derived->GetTableData()->SetColumnSets(source->GetTableData()->ColumnSets());
    derived->SetTransient(1);
    return derived;
}

int Worksheet::ShowSheetWindow(int tableId, int columnSetId) {
    SheetCells* cells = FindSheetWindow(tableId);
    if (!cells) return 0;
    if (columnSetId != 0) cells->SelectColumnSet(columnSetId);
    if (SheetWindow* window = GridWindowOf(cells)) window->ShowSheet(ShowNormal);
    return 1;
}

// Each window takes its place once the one before is shown, so that they cascade.
void Worksheet::ShowNewWindows(std::initializer_list<int> tableIds, int focusTableId) {
    for (const int id : tableIds) {
        SheetWindow* window = FindGridWindow(id);
        if (!window) continue;
        if (m_owner) m_owner->PlaceNewWindow(*window, this);
        window->Show();
    }
    if (SheetWindow* focus = FindGridWindow(focusTableId)) focus->SetFocus();
}
