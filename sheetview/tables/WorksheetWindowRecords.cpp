// The stored form of the worksheet's table windows inside its base data group: one group per
// window that is not transient, in list order, and the placement of each view set's window and
// of the selections window as the user left them.
#include "core/files/RecordFile.h"
#include "core/table/ViewSet.h"
#include "sheetview/SheetPlacement.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"

int Worksheet::SaveWindowsAndViewSets(RecordFile& file) {
    for (const auto& window : *m_windows)
        if (!window->isTransient() && !window->Save(file)) return 0;
    for (const auto& set : m_viewSets) {
        if (SheetWindow* window = FindGridWindow(set->TableId())) SheetPlacement(*window).SavePlacement(*set);
        if (!set->Save(file)) return 0;
    }
    return 1;
}

LoadStep Worksheet::LoadSheetWindow(RecordFile& file) {
    if (file.Code() != SheetWindow::kCode) return LoadStep::Next;
    std::unique_ptr<SheetWindow> window = NewSheetWindow();
    if (!window || !window->Load(file)) return LoadStep::Fail;
    AddSheetWindow(std::move(window));
    return LoadStep::Stay;
}

void Worksheet::StoreSelectionsPlacement() {
    SheetWindow* selections = FindGridWindow(kSelectionsTableId);
    if (!selections) return;
    // The window's current place, size and state, as the user left them.
    WindowPlacement placement = selections->Placement();
    const Point position = selections->GetPosition();
    const Dimension size = selections->GetSize();
    placement.SetPosition(position.x, position.y);
    placement.SetSize(size.width, size.height);
    placement.SetState(selections->isMinimised() ? WindowPlacement::MinimisedState
                                                 : WindowPlacement::NormalState);
    placement.SetVisible(selections->isVisible());
    m_selectionsPlacement = placement;
}
