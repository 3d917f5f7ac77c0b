#pragma once
// The applications' door to their tables: what a worksheet application may ask of the window that
// shows one of its tables. The grid window implements it; in tests a plain table stands in for it
// (the double registers itself with its worksheet as the window of its table), so the rules of an
// application (posting, VAT, totals, reports) are written on this interface alone and run without
// a frame. Only dialogs, menus, forms and printing reach for the grid window itself.
//
// Lines count from 0. A column is either a column id (GetCell, SetCell) or a display position of
// the current column set, counted from 0 (GetCellAt, SetCellAt, RepaintCell, GoToCell).
//
// SetCell is the store path of the table: the worksheet's ValidateInput and CellReplacing, the
// column's format check, the store, CellStored and a repaint of the cell; a refused value is
// reported in the messages window. Operations: 0 set, 1 add, 2 subtract, 3 clear.
//
// Repaint holds: between HoldRepaint and ReleaseRepaint a RepaintCell only widens a pending area,
// which the last release invalidates once; holds nest. Batch commands take a RepaintHold.
#include "core/table/CellPos.h"
#include "core/text/String.h"

class ColumnList;
class LineList;
class TableData;
class Worksheet;

class SheetCells {
public:
    static constexpr int kOperationSet = 0;
    static constexpr int kOperationAdd = 1;
    static constexpr int kOperationSubtract = 2;
    static constexpr int kOperationClear = 3;

    virtual ~SheetCells() = default;

    // ---- cells and lines ----
    // 0 and an empty text when the line does not exist.
    virtual int GetCell(int line, int columnId, String& text) const = 0;
    // Non-zero when stored.
    virtual int SetCell(int line, int columnId, const String& text, int operation) = 0;
    // 0 when there is no cell at that display position.
    virtual int GetCellAt(int line, int position, String& text) const = 0;
    virtual int SetCellAt(int line, int position, const String& text) = 0;
    // One empty line at the end; 0, with message 3019, in a protected table.
    virtual int AppendLine() = 0;
    virtual int isCellProtected(int line, int position) const = 0;
    // Every line removed, cursor and selection at (0, 0); nothing repainted (Refresh follows).
    virtual void DeleteAllLines() = 0;
    // The text-row counts of lines first..last for the line-break columns.
    virtual void CalcLineHeights(int first, int last) = 0;
    virtual int LineCount() const = 0;
    // The lines themselves; a change through them marks the key index stale.
    virtual LineList& Lines() = 0;
    // The columns of the current column set, in display order.
    virtual const ColumnList& DisplayColumns() const = 0;
    virtual int ColumnCount() const = 0;
    virtual TableData* GetTableData() const = 0;
    // The line whose key column holds the key; -1 when none (always for an empty key).
    virtual int FindLineByKey(const String& key) = 0;
    // The modified flag of the table; setting it also marks the key index for rebuilding.
    virtual int isModified() const = 0;
    virtual void SetModified(int modified) = 0;

    // ---- display requests ----
    // After the lines changed: modified, at least one line, selection and cursor clamped,
    // repainted, the scroll ranges recomputed.
    virtual void Refresh() = 0;
    // Refresh after a command's dialog: the selection and the cursor are shown again at once.
    virtual void RefreshAfterDialog() = 0;
    virtual void RepaintCell(int line, int position) = 0;
    virtual void RepaintCells() = 0;
    // Scrolls the cell into view and puts the cursor and a one-cell selection there; 1.
    virtual int GoToCell(int line, int position) = 0;
    // (line, display position) of the cell cursor.
    virtual CellPos CursorPos() const = 0;
    // Cut to 50 characters and "..." beyond.
    virtual void SetTitle(String title) = 0;
    // 0 when the table has no such column set.
    virtual int SelectColumnSet(int id) = 0;
    virtual void HoldRepaint() = 0;
    virtual void ReleaseRepaint() = 0;

    // ---- the table's place in its worksheet ----
    virtual int isAutoCalculate() const = 0;
    virtual void SetAutoCalculate(int on) = 0;
    // For the examples window (table 1001) the id of the table whose examples it shows, else 0.
    virtual int ExamplesOfTableId() const = 0;
    virtual int TableId() const = 0;
    virtual Worksheet* GetWorksheet() const = 0;

    // ---- messages: a text id or a text, with an optional subject (the value in question) ----
    virtual void ReportMessage(int textId, CellPos position) = 0;
    virtual void ReportMessage(const String& subject, int textId, CellPos position) = 0;
    virtual void ReportMessage(const String& text, CellPos position) = 0;
    virtual void ReportMessage(const String& subject, const String& text, CellPos position) = 0;
};

// Holds the repaints of a table for the life of the scope; null holds nothing.
class RepaintHold {
public:
    explicit RepaintHold(SheetCells* cells) : m_cells(cells) {
        if (m_cells) m_cells->HoldRepaint();
    }
    ~RepaintHold() {
        if (m_cells) m_cells->ReleaseRepaint();
    }
    RepaintHold(const RepaintHold&) = delete;
    RepaintHold& operator=(const RepaintHold&) = delete;

private:
    SheetCells* m_cells;
};
