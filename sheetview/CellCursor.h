#pragma once
// The current cell of a grid window, where typing goes: one per SheetWindow, embedded in it. It
// keeps copies of what it needs to draw and edit its cell (the displayed column, the line, the
// stored text, the protection), re-read by Reload, which also hands the cell to the window's
// editor and tells the worksheet (SheetWindow::CursorMoved). It draws itself as its cell with a
// frame one pixel inside the grid lines, and only while shown.
//
// The grid window's expose erases the cursor before it paints and draws it after; commands that
// change many cells hide it first and show it again after. The column is a display position of
// the window's current view, not a column id.
#include "core/table/CellPos.h"
#include "core/table/Column.h"
#include "core/table/Line.h"
#include "core/text/String.h"
#include "kit/base/Geometry.h"
#include "sheetview/CellStep.h"

class SheetWindow;

class CellCursor : public CellPos {
public:
    // The move codes of the cursor keys.
    using enum CellMove;

    CellCursor(SheetWindow* window, int line, int column);
    CellCursor(const CellCursor&) = delete;
    CellCursor& operator=(const CellCursor&) = delete;
    ~CellCursor() override;

    void Reload();
    // Set, then Reload; no bounds test.
    void MoveTo(int line, int column);
    // Into the table's lines and columns, then Reload.
    void Clamp();
    void Show();
    void Hide();
    // The cell and its frame (while shown and visible).
    void Draw();
    // The cell without its frame.
    void Erase();
    // The cell's inside and text.
    void Paint();
    // 0 without lines or columns, or when the cell is not visible.
    int CalcRect();
    void MakeVisible();
    // The editor's typed text, raw and left-aligned, in the cursor cell.
    void ShowEditText(const String& text);
    void KeyMove(int code);

    String Value() const { return m_text; }
    int isProtected() const { return m_protected; }
    int isShown() const { return m_shown; }
    const Column& GetColumnCopy() const { return m_column; }
    const Line& GetLineCopy() const { return m_line; }
    const Rectangle& GetRect() const { return m_rect; }

private:
    void FillInside(int inset);
    void DrawFrame();
    // The next cell of Tab and Enter; 0 when no move is possible (a refused new line).
    int NextCell(int& line, int& column);
    int FirstUnskipped(int from) const;
    void PageMove(int down);

    Rectangle m_rect;
    int m_shown = 0;
    Column m_column;
    Line m_line;
    String m_text;
    int m_protected = 0;
    SheetWindow* m_window;
};
