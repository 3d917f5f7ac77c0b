// The size and placement of the grid window: its fitting below the worksheet bar, its scroll
// bars, the width of its line-number column and of the whole window, the drawing clip and the
// text rows of lines with line-break columns. Where the parts lie is the window's GridLayout.
#include "sheetview/SheetWindow.h"

#include "core/table/TableData.h"
#include "kit/gui/Font.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "sheetview/paint/GridCellPainter.h"
#include "sheetview/paint/ToolSet.h"
#include "shell/DeviceUnits.h"
#include "shell/MainWindow.h"
#include "shell/windows/SheetBar.h"

// Derives the window's own geometry from its GridLayout and from the height the worksheet bar
// reserves. FitSize and KeepBelowBar first move or resize the window; PlaceScrollBars then reads
// the layout again, sets both bars and lets the scroller update its horizontal range.
// UpdateLineNumberWidth and CalcLineHeights measure text and store the results in
// m_lineNumberWidth and in the lines, where the painting code reads them.
void SheetWindow::SetClip(const Rectangle& rect) {
    const int width = rect.width < 0 ? -1 : rect.width;
    const int height = rect.height < 0 ? 0 : rect.height + 1;
    ::SetClipRectangle(this, Rectangle(rect.x, rect.y, width, height), m_clipRegion);
}

void SheetWindow::ResetClip() {
    ::ResetClipRegion(this, m_clipRegion);
}

// ---- size and placement ----

long SheetWindow::ReSize(const Event&) {
    FitSize();
    return 1;
}

// A window whose top reaches into the worksheet bar keeps its bottom edge and ends below the bar.
void SheetWindow::FitSize() {
    MainWindow* main = GetMainWindow();
    const SheetBar* bar = main ? main->GetSheetBar() : nullptr;
    const int reserved = bar ? bar->ReservedHeight() : 0;
    const Point at = GetPosition();
    const Dimension size = GetSize();
    // Height left between the bar and the window's bottom edge. With 30 reserved, a top at 10 and
    // a height of 200, room is 180: the window moves to 30 and its bottom stays at 210. At room 0
    // or less the window is left where it is.
    const int room = at.y + size.height - reserved;
    if (main && size.height > room && room > 0) {
        const int width = isMaximised() ? main->CanvasRect().Width() : size.width;
        ChangePosition(Point(isMaximised() ? 0 : at.x, reserved));
        ChangeSize(Dimension(width, room));
    }
    if (!isMinimised()) PlaceScrollBars();
}

// Unlike FitSize, this moves a normal window down at its full size, so its bottom edge moves too.
void SheetWindow::KeepBelowBar() {
    if (isMaximised()) return FitSize();
    const MainWindow* main = GetMainWindow();
    const SheetBar* bar = main ? main->GetSheetBar() : nullptr;
    const Point at = GetPosition();
    if (bar && !isMinimised() && at.y < bar->ReservedHeight()) ChangePosition(Point(at.x, bar->ReservedHeight()));
}

void SheetWindow::PlaceScrollBars() {
    if (isMinimised()) return;
    const int vbar = m_layout->VertBarWidth();
    const int hbar = m_layout->HorizBarHeight();
    // The horizontal bar stops where the vertical one begins and the vertical one ends above the
    // horizontal one, which leaves the corner that PaintScrollCorner fills. Sizes stop at 0 in a
    // tiny window.
    m_horizBar.ChangePosition(Point(0, m_layout->GridBottom() - hbar));
    m_horizBar.ChangeSize(
        Dimension(m_layout->CanvasWidth() - vbar > 0 ? m_layout->CanvasWidth() - vbar : 0, hbar));
    m_vertBar.ChangePosition(Point(m_layout->CanvasWidth() - vbar, m_layout->GridTop()));
    const int height = m_layout->GridBottom() - m_layout->GridTop() - hbar;
    m_vertBar.ChangeSize(Dimension(vbar, height > 0 ? height : 0));
    m_scroller->UpdateHorizontalRange();
}

int SheetWindow::UpdateLineNumberWidth() {
    String number;
    number.SetNumber(m_topLine + 100, 0);
    number += String(" ");
    ToolSet* tools = Tools();
    Font* previous = tools ? ChangeFont(tools->BoldFont()) : nullptr;
    const int w = TextSize(number.Text(), static_cast<int>(number.Length())).Width();
    if (tools) ChangeFont(previous);
    if (w == m_lineNumberWidth) return 0;
    // A first width replaces 0 and needs no repaint. Later changes return 1, which makes Expose
    // stop and wait for the requested repaint.
    const int first = m_lineNumberWidth == 0;
    m_lineNumberWidth = w;
    if (first) {
        m_scroller->UpdateHorizontalRange();
        return 0;
    }
    RePaintRect(m_layout->GridRect());
    return 1;
}

void SheetWindow::RepaintAll() {
    if (!isMaximised()) {
        RePaintRect(m_layout->GridRect());
        return;
    }
    RePaint();
    PlaceScrollBars();
}

// Lines whose line-break cells all fit one row keep 0 text rows (drawn as one row).
void SheetWindow::CalcLineHeights(int first, int last) {
    LineList& lines = m_table->Lines();
    if (first < 0) first = 0;
    if (last > lines.Count() - 1) last = lines.Count() - 1;
    // The loop below only raises the row count, so an old, larger value would otherwise survive.
    for (int i = first; i <= last; ++i)
        lines.At(i)->SetTextRows(0);
    const ColumnList& columns = m_table->DisplayColumns();
    int wrapped = 0;
    for (int c = 0; c < columns.Count(); ++c)
        wrapped += columns.ColumnAt(c)->isLineBreak();
    std::unique_ptr<BusyIndicator> progress = StartProgress((last - first) * wrapped);
    GridCellPainter painter(this);
    String text;
    for (int c = 0; c < columns.Count(); ++c) {
        const Column& column = *columns.ColumnAt(c);
        if (!column.isLineBreak()) continue;
        painter.SetFormat(column.Format());
        painter.SetFieldFormat(&column.GetFieldFormat());
        painter.SetRect(Rectangle(0, 0, column.PixelWidth(), 0));
        for (int i = first; i <= last; ++i) {
            if (progress) progress->Step();
            Line& line = *lines.At(i);
            line.GetCell(column.GetId(), text);
            painter.SetFontStyle(line.FontStyle());
            painter.SetText(text);
            const int rows = painter.LinesNeeded();
            // The tallest cell decides: needs of 2 and 5 rows in two columns give 5, in either
            // order.
            if (line.TextRows() < rows) line.SetTextRows(rows);
        }
    }
}
