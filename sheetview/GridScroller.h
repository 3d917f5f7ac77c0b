#pragma once
// The scroll state of a grid window (its top line, left column and the ranges and thumbs of its
// bars) and the moves that change it. A scroll of a few lines or columns shifts the pixels
// already drawn and repaints only the strip it uncovered; the first row of the lines area and the
// first column of the columns area are the edges of the headings and line numbers and never move.
//
// The vertical scroll bar maps one position to one line below 30000 lines and to ten lines from
// 30000 lines on (thumb = top line / 10, position p = top line 10 p). The thumbs are as long as
// the part shown: the lines that fit the cells (in positions, so divided by ten from 30000 lines
// on) and the columns that fit them.
#include "kit/base/Geometry.h"

class GridLayout;
class SheetWindow;

class GridScroller {
public:
    explicit GridScroller(SheetWindow& window) : m_window(window) {}
    GridScroller(const GridScroller&) = delete;
    GridScroller& operator=(const GridScroller&) = delete;

    // Limited to the lines; the thumb follows; nothing repainted.
    void SetTopLine(int line);
    void SetLeftColumn(int position);
    void UpdateVerticalRange();
    void UpdateHorizontalRange();
    // Shifted scrolls; 0 when nothing moved.
    int ScrollLinesForward(int n);
    int ScrollLinesBack(int n);
    int ScrollColumnsForward(int n);
    int ScrollColumnsBack(int n);
    void PageDown();
    void PageUp();
    void PageRight();
    void PageLeft();
    // Brings the cell wholly into view; 1.
    int MakeVisible(int line, int position);
    // The vertical position of the thumb for a top line, and the top line of a position.
    int ThumbOfLine(int line) const;
    int LineOfThumb(int position) const;
    // The thumb sizes in bar positions: the lines (scaled as the range is) and the columns that
    // fit the cells from the top line and the left column on.
    int VertThumbSize() const;
    int HorizThumbSize() const;
    // The area invalidated and painted at once.
    void ExposeNow(const Rectangle& area);

private:
    const GridLayout& Layout() const;
    // Both thumbs sized to what the cells show; run with every range, scroll or geometry change.
    void UpdateThumbSizes();
    // Shifts the pixels of area by (dx, dy) and repaints the uncovered strip at once.
    void ShiftAndExpose(const Rectangle& area, int dx, int dy);
    int ShiftLinesBy(int from, int to);
    int ShiftColumnsBy(int from, int to);

    SheetWindow& m_window;
};
