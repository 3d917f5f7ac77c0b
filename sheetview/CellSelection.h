#pragma once
// A rectangular block of cells of one grid window: one per SheetWindow, embedded in it, set and
// extended by the mouse and the block keys, read by the block commands, and shown by inverting its
// rectangle. A single cell is a block too, without a mark of its own (the cursor shows it).
//
// The block keeps the corner where it was started (anchor), the moving corner (current) and the
// normalised corners (top-left, bottom-right); columns are display positions. A whole-lines block
// spans every column of its lines, a whole-columns block every line of its columns.
//
// The mark is an inversion: drawing it twice restores the screen, so EraseMark and DrawMark are
// the same operation, and RepaintChange inverts the old and the new rectangle to change only the
// difference. The mark covers the block's cells with their own (right and bottom) grid lines.
#include "core/table/CellPos.h"
#include "kit/base/Geometry.h"
#include "sheetview/CellStep.h"

class SheetWindow;

class CellSelection {
public:
    // The move codes of the block keys: the cursor's, then the two that widen the block.
    using enum CellMove;
    enum Widen { MoveWholeLines = MovePreviousCell + 1, MoveWholeColumns };

    explicit CellSelection(SheetWindow* window);
    CellSelection(const CellSelection&) = default;
    CellSelection& operator=(const CellSelection&) = default;
    virtual ~CellSelection();

    // 0 when there is nothing to mark (a single cell, off screen, no lines or columns).
    virtual int CalcRect();
    // Keeps the block inside the table.
    virtual void Clamp();
    virtual void EraseMark();
    // When enabled and shown, the mark is erased; not shown afterwards in every case.
    virtual void Hide();
    virtual void DrawMark();
    virtual void Show();

    void Set(CellPos pos, int wholeLines, int wholeColumns);
    void Extend(CellPos pos);
    void Normalise();
    int isOnScreen() const;
    int hasProtectedCells() const;
    // Updates the screen from the old block's mark to this one's.
    void RepaintChange(CellSelection& old);
    // Whether this block can take the source block (it may be stretched to its size).
    int FitsIn(const CellSelection& source);
    void Move(int code);

    void Enable() { m_enabled = 1; }
    int isEnabled() const { return m_enabled; }
    int isShown() const { return m_shown; }
    SheetWindow* GetWindow() const { return m_window; }
    CellPos Anchor() const { return m_anchor; }
    CellPos Current() const { return m_current; }
    CellPos TopLeft() const { return m_topLeft; }
    CellPos BottomRight() const { return m_bottomRight; }
    int isWholeLines() const { return m_wholeLines; }
    int isWholeColumns() const { return m_wholeColumns; }
    int LineCount() const { return m_bottomRight.GetLine() - m_topLeft.GetLine() + 1; }
    int ColumnCount() const { return m_bottomRight.GetColumn() - m_topLeft.GetColumn() + 1; }
    const Rectangle& GetRect() const { return m_rect; }

protected:
    void InvertRect();
    // Block keys 13 and 14: the block becomes whole lines (whole columns).
    void MakeWhole(int lines, CellSelection& old);
    int WindowLines() const;
    int WindowColumns() const;

    SheetWindow* m_window;
    int m_enabled = 0;
    int m_shown = 0;
    CellPos m_anchor{0, 0};
    CellPos m_current{0, 0};
    CellPos m_topLeft{0, 0};
    CellPos m_bottomRight{0, 0};
    Rectangle m_rect{-1, -1, -1, -1};
    int m_wholeLines = 0;
    int m_wholeColumns = 0;
};
