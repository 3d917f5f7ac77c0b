/*
 * Fits a grid window's width to its columns and copies its place into a view set, working through
 * the window's own methods and its GridLayout measurements.
 */
#include "sheetview/SheetPlacement.h"

#include "core/table/ViewSet.h"
#include "sheetview/GridLayout.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/WindowPlacementWindows.h"

void SheetPlacement::AdaptWidth() {
    SheetWindow& w = m_window;
    // Comes first because the sum below takes in the line-number width.
    w.UpdateLineNumberWidth();
    w.ChangePosition(Point(0, w.GetPosition().y));
    const GridLayout& layout = w.Layout();
    // One pixel more than the widths: the last column's grid line lies on its right edge.
    int needed = w.GetSize().width - layout.CanvasWidth() + layout.VertBarWidth() + w.LineNumberWidth() + 1;
    for (int i = 0; i < w.ColumnCount(); ++i)
        needed += layout.ColumnWidthAt(i);
    if (MainWindow* main = w.GetMainWindow()) {
        // The room right of the window's left edge, read after the move to x 0.
        const int limit = main->CanvasRect().Right() - w.GetPosition().x;
        if (limit < needed) needed = limit;
    }
    w.ChangeSize(Dimension(needed, w.GetSize().height));
    w.Refresh();
}

void SheetPlacement::SavePlacement(ViewSet& set) {
    (void)ReadFrom(m_window.Placement(), m_window);
    set.SetPlacement(m_window.Placement());
    set.SetTableId(m_window.TableId());
}
