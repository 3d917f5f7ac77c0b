#pragma once
// The program's copy buffer: a block of one grid window marked by a dotted frame instead of an
// inversion. The frame keeps exactly one (made without window); the copy command makes it a copy
// of a window's selection (Assign), and most other commands end it. Each edge of the frame is
// drawn only while it lies inside the visible part of the grid; erasing draws the grid lines back.
#include "sheetview/CellSelection.h"

class Pen;

class CopyBlock : public CellSelection {
public:
    explicit CopyBlock(SheetWindow* window);
    ~CopyBlock() override;

    // The window, corners and whole flags of the selection; not enabled, not shown, no rectangle.
    void Assign(const CellSelection& selection);
    int CalcRect() override;
    // After lines were deleted: disabled when the block lies beyond the last line, else shortened.
    // Columns are kept.
    void Clamp() override;
    void EraseMark() override;
    void DrawMark() override;
    // The visible edges with the selected pen.
    void DrawFrame();

    int hasLeftEdge() const { return m_left; }
    int hasTopEdge() const { return m_top; }
    int hasRightEdge() const { return m_right; }
    int hasBottomEdge() const { return m_bottom; }

private:
    // The frame with the pen, over a solid line of the under pen when there is one.
    void DrawWith(Pen* under, Pen* pen);

    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
};
