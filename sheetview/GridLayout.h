#pragma once
// Where the parts of a grid window lie, how big its lines and columns are, which of them are
// visible and which cell a point hits: queries over the window's present state (its top line,
// left column, row height, line-number width, editor strip and canvas), which they never change.
//
// Geometry is top-down in canvas pixels. A line or column at (x, y) with width w and height h owns
// the pixels x..x + w and y..y + h: its grid lines lie on its right edge x + w and its bottom edge
// y + h, which is also the boundary pixel that HitTest gives to it; its left and top edges are the
// grid lines of its neighbours. CellRect, LineRect and ColumnRect give (x, y, w, h) in that sense.
// The named areas (GridRect, ColumnsRect, LinesRect, CellsRect) are plain kit rectangles that end
// where the scroll bars begin.
#include "core/table/CellPos.h"
#include "kit/base/Geometry.h"

class Line;
class SheetWindow;

class GridLayout {
public:
    explicit GridLayout(const SheetWindow& window) : m_window(window) {}
    GridLayout(const GridLayout&) = delete;
    GridLayout& operator=(const GridLayout&) = delete;

    int CanvasTop() const { return 0; }
    // The canvas top, lowered by one heading row while the editor strip is shown.
    int GridTop() const;
    // The canvas bottom, raised by the information panel for a maximised window that shows it.
    int GridBottom() const;
    Rectangle GridRect() const;
    Rectangle ColumnsRect() const;
    Rectangle LinesRect() const;
    Rectangle CellsRect() const;
    // The style font's height times the text rows (at least 1), plus 5.
    int LineHeight(const Line& line) const;
    int LinesAreaHeight() const;
    int ColumnsAreaWidth() const;
    // The last line (column) whose bottom (right) edge is inside the area, whole = 1, or whose top
    // (left) edge is, whole = 0; at least the top line (left column).
    int LastVisibleLine(int whole) const;
    int LastVisibleColumn(int whole) const;
    // The smallest top line (left column) that still shows line (position) at the area's end.
    int TopLineFor(int line, int whole) const;
    int LeftColumnFor(int position, int whole) const;
    // The heights of the lines from min(a, b) up to max(a, b) excluded; 0 (height 0) when the sum
    // passes limit.
    int LinesHeight(int a, int b, int limit, int& height) const;
    int ColumnsWidth(int a, int b, int limit, int& width) const;
    int CellRect(CellPos pos, Rectangle& rect) const;
    Rectangle LineRect(int line) const;
    Rectangle ColumnRect(int position) const;
    // A cell-style rectangle (edges included) kept off the scroll bars.
    Rectangle ClipToScrollBars(const Rectangle& rect) const;
    // (line, position); -1 for none in either.
    CellPos HitTest(Point p) const;
    int isInCorner(Point p) const;
    int isInHeadings(Point p) const;
    int isInLineNumbers(Point p) const;
    int isInCells(Point p) const;
    // The lines whose bottom edge stays inside the cells from the top line on (at least 1); past
    // the last line the room left counts in lines of the last line's height.
    int LinesThatFit() const;

    // The parts of the canvas and the table the queries are made of.
    int VertBarWidth() const;
    int HorizBarHeight() const;
    int CanvasWidth() const;
    int CanvasBottom() const;
    // Null past the last line.
    const Line* LineAt(int line) const;
    // 0 past the last column.
    int ColumnWidthAt(int position) const;

private:
    const SheetWindow& m_window;
};
