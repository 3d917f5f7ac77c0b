// The grid window's scroll moves: the top line and the left column with the ranges and thumbs
// of the bars that follow them, and the shifted scrolls that repaint only the uncovered strip.
#include "sheetview/GridScroller.h"

#include "core/table/TableData.h"
#include "sheetview/GridLayout.h"
#include "sheetview/SheetWindow.h"

const GridLayout& GridScroller::Layout() const {
    return m_window.Layout();
}

int GridScroller::ThumbOfLine(int line) const {
    return m_window.LineCount() >= SheetWindow::kScaledLineCount ? line / SheetWindow::kLineScale : line;
}

int GridScroller::LineOfThumb(int position) const {
    return m_window.LineCount() >= SheetWindow::kScaledLineCount ? position * SheetWindow::kLineScale
                                                                : position;
}

// Line heights differ, so the vertical size follows the top line; the cells' size changes with
// every layout, which updates the horizontal range and with it both sizes. A table shown whole
// from its first line has nothing to scroll to, and its thumb fills the track.
void GridScroller::UpdateThumbSizes() {
    const int fit = Layout().LinesThatFit();
    if (m_window.m_topLine == 0 && fit >= m_window.LineCount())
        m_window.m_vertBar.FillTrack();
    else
        m_window.m_vertBar.SetThumbSize(ThumbOfLine(fit));
    m_window.m_horizBar.SetThumbSize(Layout().LastVisibleColumn(1) - m_window.m_leftColumn + 1);
}

void GridScroller::SetTopLine(int line) {
    if (line > m_window.LineCount() - 1) line = m_window.LineCount() - 1;
    if (line < 0) line = 0;
    m_window.m_topLine = line;
    m_window.m_vertBar.SetThumbPos(ThumbOfLine(line));
    UpdateThumbSizes();
}

void GridScroller::SetLeftColumn(int position) {
    const int high = m_window.m_horizBar.GetRange().High();
    if (position > high) position = high;
    if (position < 0) position = 0;
    m_window.m_leftColumn = position;
    m_window.m_horizBar.SetThumbPos(position);
    UpdateThumbSizes();
}

void GridScroller::UpdateVerticalRange() {
    const int last = m_window.LineCount() > 0 ? m_window.LineCount() - 1 : 0;
    m_window.m_vertBar.SetRange(Range(0, ThumbOfLine(last)));
    m_window.m_vertBar.SetThumbPos(ThumbOfLine(m_window.m_topLine));
    UpdateThumbSizes();
}

// The range ends at the first position from which all remaining columns fit the cells' width.
void GridScroller::UpdateHorizontalRange() {
    const int width = Layout().CellsRect().Width();
    const int count = m_window.ColumnCount();
    int high = count > 0 ? count - 1 : 0;
    int sum = 0;
    for (int i = count - 1; i >= 0; --i) {
        sum += Layout().ColumnWidthAt(i);
        if (sum > width) break;
        high = i;
    }
    m_window.m_horizBar.SetRange(Range(0, high));
    if (m_window.m_leftColumn > high) m_window.m_leftColumn = high;
    m_window.m_horizBar.SetThumbPos(m_window.m_leftColumn);
    UpdateThumbSizes();
}

void GridScroller::ExposeNow(const Rectangle& area) {
    m_window.RePaintRect(area);
    m_window.Update();
}

void GridScroller::ShiftAndExpose(const Rectangle& area, int dx, int dy) {
    m_window.Scroll(area, dx, dy);
    if (dy < 0) ExposeNow(Rectangle(area.x, area.Bottom() + dy, area.width, -dy));
    if (dy > 0) ExposeNow(Rectangle(area.x, area.y, area.width, dy));
    if (dx < 0) ExposeNow(Rectangle(area.Right() + dx, area.y, -dx, area.height));
    if (dx > 0) ExposeNow(Rectangle(area.x, area.y, dx, area.height));
}

// The lines area below its first row moves by the height of the lines between the old and the new
// top line; more than the area holds repaints it whole. 1 when the pixels were shifted.
int GridScroller::ShiftLinesBy(int from, int to) {
    const Rectangle lines = Layout().LinesRect();
    const Rectangle moving(lines.x, lines.y + 1, lines.width, lines.height - 1);
    int h = 0;
    if (!Layout().LinesHeight(from, to, Layout().LinesAreaHeight(), h) || h >= moving.height) {
        ExposeNow(lines);
        return 0;
    }
    if (h > 0) ShiftAndExpose(moving, 0, to > from ? -h : h);
    return 1;
}

int GridScroller::ShiftColumnsBy(int from, int to) {
    const Rectangle columns = Layout().ColumnsRect();
    const Rectangle moving(columns.x + 1, columns.y, columns.width - 1, columns.height);
    int w = 0;
    if (!Layout().ColumnsWidth(from, to, Layout().ColumnsAreaWidth(), w) || w >= moving.width) {
        ExposeNow(columns);
        return 0;
    }
    if (w > 0) ShiftAndExpose(moving, to > from ? -w : w, 0);
    return 1;
}

int GridScroller::ScrollLinesForward(int n) {
    const int old = m_window.m_topLine;
    if (n > m_window.LineCount() - 1 - old) n = m_window.LineCount() - 1 - old;
    if (n <= 0) return 0;
    SetTopLine(old + n);
    ShiftLinesBy(old, m_window.m_topLine);
    return 1;
}

int GridScroller::ScrollLinesBack(int n) {
    const int old = m_window.m_topLine;
    if (n > old) n = old;
    if (n <= 0) return 0;
    SetTopLine(old - n);
    ShiftLinesBy(old, m_window.m_topLine);
    return 1;
}

int GridScroller::ScrollColumnsForward(int n) {
    const int old = m_window.m_leftColumn;
    if (n > m_window.ColumnCount() - 1 - old) n = m_window.ColumnCount() - 1 - old;
    if (n <= 0) return 0;
    SetLeftColumn(old + n);
    if (m_window.m_leftColumn == old) return 0;
    ShiftColumnsBy(old, m_window.m_leftColumn);
    return 1;
}

int GridScroller::ScrollColumnsBack(int n) {
    const int old = m_window.m_leftColumn;
    if (n > old) n = old;
    if (n <= 0) return 0;
    SetLeftColumn(old - n);
    if (m_window.m_leftColumn == old) return 0;
    ShiftColumnsBy(old, m_window.m_leftColumn);
    return 1;
}

void GridScroller::PageDown() {
    SetTopLine(Layout().LastVisibleLine(0));
    m_window.RePaintRect(Layout().LinesRect());
}

void GridScroller::PageUp() {
    SetTopLine(Layout().TopLineFor(m_window.m_topLine, 0));
    m_window.RePaintRect(Layout().LinesRect());
}

void GridScroller::PageRight() {
    const int last = Layout().LastVisibleColumn(0);
    SetLeftColumn(last == m_window.m_leftColumn ? last + 1 : last);
    m_window.RePaintRect(Layout().ColumnsRect());
}

void GridScroller::PageLeft() {
    SetLeftColumn(Layout().LeftColumnFor(m_window.m_leftColumn - 1, 1));
    m_window.RePaintRect(Layout().ColumnsRect());
}

// The vertical part first; when it moved, a horizontal move as well repaints the grid whole.
int GridScroller::MakeVisible(int line, int position) {
    if (line > m_window.LineCount() - 1) line = m_window.LineCount() - 1;
    if (line < 0) line = 0;
    int moved = 0;
    int full = 0;
    const int oldTop = m_window.m_topLine;
    if (line < oldTop || line > Layout().LastVisibleLine(1)) {
        SetTopLine(line < oldTop ? line : Layout().TopLineFor(line, 1));
        int h = 0;
        moved = 1;
        full = !Layout().LinesHeight(oldTop, m_window.m_topLine, Layout().LinesAreaHeight(), h);
        if (!full) ShiftLinesBy(oldTop, m_window.m_topLine);
    }
    if (position > m_window.ColumnCount() - 1) position = m_window.ColumnCount() - 1;
    if (position < 0) position = 0;
    const int oldLeft = m_window.m_leftColumn;
    if (position < oldLeft || position > Layout().LastVisibleColumn(1)) {
        SetLeftColumn(position < oldLeft ? position : Layout().LeftColumnFor(position, 1));
        int w = 0;
        if (moved || !Layout().ColumnsWidth(oldLeft, m_window.m_leftColumn, Layout().ColumnsAreaWidth(), w))
            full = 1;
        else
            ShiftColumnsBy(oldLeft, m_window.m_leftColumn);
    }
    if (full) ExposeNow(Layout().GridRect());
    return 1;
}

int GridScroller::VertThumbSize() const {
    return m_window.m_vertBar.GetThumbSize();
}

int GridScroller::HorizThumbSize() const {
    return m_window.m_horizBar.GetThumbSize();
}
