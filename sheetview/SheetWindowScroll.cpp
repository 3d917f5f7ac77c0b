// The scroll state of the grid window (top line, left column, the ranges and thumbs of its bars)
// and its moves. A scroll of a few lines or columns shifts the pixels already drawn and repaints
// only the strip it uncovered; the first row of the lines area and the first column of the
// columns area are the edges of the headings and line numbers and never move.
#include "sheetview/SheetWindow.h"

#include "core/table/TableData.h"
#include "sheetview/GridLayout.h"

int SheetWindow::ThumbOfLine(int line) const {
    return LineCount() >= ScaledLineCount ? line / LineScale : line;
}

int SheetWindow::LineOfThumb(int position) const {
    return LineCount() >= ScaledLineCount ? position * LineScale : position;
}

// Line heights differ, so the vertical size follows the top line; the cells' size changes with
// every layout, which updates the horizontal range and with it both sizes. A table shown whole
// from its first line has nothing to scroll to, and its thumb fills the track.
void SheetWindow::UpdateThumbSizes() {
    const int fit = m_layout->LinesThatFit();
    if (m_topLine == 0 && fit >= LineCount())
        m_vertBar.FillTrack();
    else
        m_vertBar.SetThumbSize(ThumbOfLine(fit));
    m_horizBar.SetThumbSize(m_layout->LastVisibleColumn(1) - m_leftColumn + 1);
}

void SheetWindow::SetTopLine(int line) {
    if (line > LineCount() - 1) line = LineCount() - 1;
    if (line < 0) line = 0;
    m_topLine = line;
    m_vertBar.SetThumbPos(ThumbOfLine(line));
    UpdateThumbSizes();
}

void SheetWindow::SetLeftColumn(int position) {
    const int high = m_horizBar.GetRange().High();
    if (position > high) position = high;
    if (position < 0) position = 0;
    m_leftColumn = position;
    m_horizBar.SetThumbPos(position);
    UpdateThumbSizes();
}

void SheetWindow::UpdateVerticalRange() {
    const int last = LineCount() > 0 ? LineCount() - 1 : 0;
    m_vertBar.SetRange(Range(0, ThumbOfLine(last)));
    m_vertBar.SetThumbPos(ThumbOfLine(m_topLine));
    UpdateThumbSizes();
}

// The range ends at the first position from which all remaining columns fit the cells' width.
void SheetWindow::UpdateHorizontalRange() {
    const int width = m_layout->CellsRect().Width();
    const int count = ColumnCount();
    int high = count > 0 ? count - 1 : 0;
    int sum = 0;
    for (int i = count - 1; i >= 0; --i) {
        sum += m_layout->ColumnWidthAt(i);
        if (sum > width) break;
        high = i;
    }
    m_horizBar.SetRange(Range(0, high));
    if (m_leftColumn > high) m_leftColumn = high;
    m_horizBar.SetThumbPos(m_leftColumn);
    UpdateThumbSizes();
}

void SheetWindow::ExposeNow(const Rectangle& area) {
    RePaintRect(area);
    Update();
}

void SheetWindow::ShiftAndExpose(const Rectangle& area, int dx, int dy) {
    Scroll(area, dx, dy);
    if (dy < 0) ExposeNow(Rectangle(area.x, area.Bottom() + dy, area.width, -dy));
    if (dy > 0) ExposeNow(Rectangle(area.x, area.y, area.width, dy));
    if (dx < 0) ExposeNow(Rectangle(area.Right() + dx, area.y, -dx, area.height));
    if (dx > 0) ExposeNow(Rectangle(area.x, area.y, dx, area.height));
}

// The lines area below its first row moves by the height of the lines between the old and the new
// top line; more than the area holds repaints it whole. 1 when the pixels were shifted.
int SheetWindow::ShiftLinesBy(int from, int to) {
    const Rectangle lines = m_layout->LinesRect();
    const Rectangle moving(lines.x, lines.y + 1, lines.width, lines.height - 1);
    int h = 0;
    if (!m_layout->LinesHeight(from, to, m_layout->LinesAreaHeight(), h) || h >= moving.height) {
        ExposeNow(lines);
        return 0;
    }
    if (h > 0) ShiftAndExpose(moving, 0, to > from ? -h : h);
    return 1;
}

int SheetWindow::ShiftColumnsBy(int from, int to) {
    const Rectangle columns = m_layout->ColumnsRect();
    const Rectangle moving(columns.x + 1, columns.y, columns.width - 1, columns.height);
    int w = 0;
    if (!m_layout->ColumnsWidth(from, to, m_layout->ColumnsAreaWidth(), w) || w >= moving.width) {
        ExposeNow(columns);
        return 0;
    }
    if (w > 0) ShiftAndExpose(moving, to > from ? -w : w, 0);
    return 1;
}

int SheetWindow::ScrollLinesForward(int n) {
    const int old = m_topLine;
    if (n > LineCount() - 1 - old) n = LineCount() - 1 - old;
    if (n <= 0) return 0;
    SetTopLine(old + n);
    ShiftLinesBy(old, m_topLine);
    return 1;
}

int SheetWindow::ScrollLinesBack(int n) {
    const int old = m_topLine;
    if (n > old) n = old;
    if (n <= 0) return 0;
    SetTopLine(old - n);
    ShiftLinesBy(old, m_topLine);
    return 1;
}

int SheetWindow::ScrollColumnsForward(int n) {
    const int old = m_leftColumn;
    if (n > ColumnCount() - 1 - old) n = ColumnCount() - 1 - old;
    if (n <= 0) return 0;
    SetLeftColumn(old + n);
    if (m_leftColumn == old) return 0;
    ShiftColumnsBy(old, m_leftColumn);
    return 1;
}

int SheetWindow::ScrollColumnsBack(int n) {
    const int old = m_leftColumn;
    if (n > old) n = old;
    if (n <= 0) return 0;
    SetLeftColumn(old - n);
    if (m_leftColumn == old) return 0;
    ShiftColumnsBy(old, m_leftColumn);
    return 1;
}

void SheetWindow::PageDown() {
    SetTopLine(m_layout->LastVisibleLine(0));
    RePaintRect(m_layout->LinesRect());
}

void SheetWindow::PageUp() {
    SetTopLine(m_layout->TopLineFor(m_topLine, 0));
    RePaintRect(m_layout->LinesRect());
}

void SheetWindow::PageRight() {
    const int last = m_layout->LastVisibleColumn(0);
    SetLeftColumn(last == m_leftColumn ? last + 1 : last);
    RePaintRect(m_layout->ColumnsRect());
}

void SheetWindow::PageLeft() {
    SetLeftColumn(m_layout->LeftColumnFor(m_leftColumn - 1, 1));
    RePaintRect(m_layout->ColumnsRect());
}

// The vertical part first; when it moved, a horizontal move as well repaints the grid whole.
int SheetWindow::MakeVisible(int line, int position) {
    if (line > LineCount() - 1) line = LineCount() - 1;
    if (line < 0) line = 0;
    int moved = 0;
    int full = 0;
    const int oldTop = m_topLine;
    if (line < oldTop || line > m_layout->LastVisibleLine(1)) {
        SetTopLine(line < oldTop ? line : m_layout->TopLineFor(line, 1));
        int h = 0;
        moved = 1;
        full = !m_layout->LinesHeight(oldTop, m_topLine, m_layout->LinesAreaHeight(), h);
        if (!full) ShiftLinesBy(oldTop, m_topLine);
    }
    if (position > ColumnCount() - 1) position = ColumnCount() - 1;
    if (position < 0) position = 0;
    const int oldLeft = m_leftColumn;
    if (position < oldLeft || position > m_layout->LastVisibleColumn(1)) {
        SetLeftColumn(position < oldLeft ? position : m_layout->LeftColumnFor(position, 1));
        int w = 0;
        if (moved || !m_layout->ColumnsWidth(oldLeft, m_leftColumn, m_layout->ColumnsAreaWidth(), w))
            full = 1;
        else
            ShiftColumnsBy(oldLeft, m_leftColumn);
    }
    if (full) ExposeNow(m_layout->GridRect());
    return 1;
}

long SheetWindow::VertScroll(const ScrollEvt& event) {
    if (!m_engaged) {
        m_engaged = 1;
        return 1;
    }
    if (LineCount() >= ScaledLineCount && event.GetType() != ScrollThumb)
        return ScrollScaledByKind(event.GetType());
    const int p = event.GetPosition();
    const int c = ThumbOfLine(m_topLine);
    if (p == c) return 1;
    const ScrollType type = event.GetType();
    if (type == ScrollThumb) {
        SetTopLine(LineOfThumb(p));
        ExposeNow(m_layout->GridRect());
    } else if (p < c) {
        if (type == ScrollLineBack) ScrollLinesBack(c - p);
        if (type == ScrollPageBack) PageUp();
    } else {
        if (type == ScrollLineForward) ScrollLinesForward(p - c);
        if (type == ScrollPageForward) PageDown();
    }
    return 1;
}

long SheetWindow::HorizScroll(const ScrollEvt& event) {
    if (!m_engaged) {
        m_engaged = 1;
        return 1;
    }
    const int p = event.GetPosition();
    const int c = m_leftColumn;
    const ScrollType type = event.GetType();
    if (p == c) return 1;
    if (type == ScrollThumb && (p - c == 1 || c - p == 1)) {
        if (p > c)
            ScrollColumnsForward(1);
        else
            ScrollColumnsBack(1);
    } else if (type == ScrollThumb) {
        SetLeftColumn(p);
        ExposeNow(m_layout->ColumnsRect());
    } else if (p < c) {
        if (type == ScrollLineBack) ScrollColumnsBack(c - p);
        if (type == ScrollPageBack) PageLeft();
    } else {
        if (type == ScrollLineForward) ScrollColumnsForward(p - c);
        if (type == ScrollPageForward) PageRight();
    }
    return 1;
}
