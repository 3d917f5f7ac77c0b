#pragma once
// A stand-in for the window of one worksheet table, over a plain TableData and without a frame:
// the applications' rules run on it in tests as they run on the grid window. It registers with
// its worksheet as the window of its table (so the worksheet's FindSheetWindow finds it) and
// unregisters when it goes.
//
// A store runs the real store path of the table (TableData::SetCell): the worksheet's
// ValidateInput and CellReplacing, the column's format check, the store and CellStored, with this
// double as the window; line insertions and deletions run LineAdded and LineDeleting the same
// way. What the double reports goes through the worksheet's AddMessage (kept by a worksheet
// without a frame). Display requests are only counted and recorded.
#include "core/table/TableOwner.h"
#include "worksheet/SheetCells.h"

#include <memory>

class ColumnList;

class SheetCellsDouble : public SheetCells, public TableOwner {
public:
    // An empty table (no line) with the columns as its one column set, current; keyColumn 0 for
    // a table without key. Auto-calculate on, cursor at (0, 0).
    SheetCellsDouble(Worksheet& worksheet, int tableId, const ColumnList& columns, int keyColumn = 0);
    ~SheetCellsDouble() override;
    SheetCellsDouble(const SheetCellsDouble&) = delete;
    SheetCellsDouble& operator=(const SheetCellsDouble&) = delete;

    // ---- the door ----
    int GetCell(int line, int columnId, String& text) const override;
    int SetCell(int line, int columnId, const String& text, int operation) override;
    int GetCellAt(int line, int position, String& text) const override;
    int SetCellAt(int line, int position, const String& text) override;
    int AppendLine() override;
    int isCellProtected(int line, int position) const override;
    void DeleteAllLines() override;
    // Recorded only: the double has no fonts to measure the rows with.
    void CalcLineHeights(int first, int last) override;
    int LineCount() const override;
    LineList& Lines() override;
    const ColumnList& DisplayColumns() const override;
    int ColumnCount() const override;
    TableData* GetTableData() const override { return m_table.get(); }
    int FindLineByKey(const String& key) override;
    int isModified() const override;
    void SetModified(int modified) override;
    void Refresh() override;
    void RefreshAfterDialog() override;
    void RepaintCell(int line, int position) override;
    void RepaintCells() override;
    int GoToCell(int line, int position) override;
    CellPos CursorPos() const override { return m_cursor; }
    void SetTitle(String title) override;
    int SelectColumnSet(int id) override;
    void HoldRepaint() override;
    void ReleaseRepaint() override;
    int isAutoCalculate() const override { return m_autoCalculate; }
    void SetAutoCalculate(int on) override { m_autoCalculate = on ? 1 : 0; }
    int ExamplesOfTableId() const override { return m_examplesOf; }
    int TableId() const override { return m_tableId; }
    Worksheet* GetWorksheet() const override { return &m_worksheet; }
    void ReportMessage(int textId, CellPos position) override;
    void ReportMessage(const String& subject, int textId, CellPos position) override;
    void ReportMessage(const String& text, CellPos position) override;
    void ReportMessage(const String& subject, const String& text, CellPos position) override;

    // ---- the table's hooks: the worksheet's, with this double as the window ----
    int ValidateInput(int columnId, String& value) override;
    int CellReplacing(int line, int columnId) override;
    int CellStored(int line, int columnId) override;
    int LineAdded(int line) override;
    int LineDeleting(int line) override;
    std::unique_ptr<BusyIndicator> StartProgress(int) override { return nullptr; }
    std::unique_ptr<BusyIndicator> StartCounter(int) override { return nullptr; }
    long double DeviceUnitY() override;

    // ---- what the tests look at ----
    void SetCursor(CellPos position) { m_cursor = position; }
    void SetExamplesOfTableId(int id) { m_examplesOf = id; }
    const String& Title() const { return m_title; }
    // The repaint holds held now, and taken in all.
    int HoldDepth() const { return m_holdDepth; }
    int HoldsTaken() const { return m_holdsTaken; }
    // RepaintCell calls (held or not), RepaintCells calls, Refresh and RefreshAfterDialog calls.
    int CellRepaints() const { return m_cellRepaints; }
    int FullRepaints() const { return m_fullRepaints; }
    int Refreshes() const { return m_refreshes; }
    // GoToCell calls; the cursor is the last one's cell.
    int GoToCalls() const { return m_goToCalls; }
    // The last CalcLineHeights range ((-1, -1) before any).
    CellPos LineHeightsRange() const { return m_lineHeights; }

private:
    Worksheet& m_worksheet;
    std::unique_ptr<TableData> m_table;
    int m_tableId;
    int m_examplesOf = 0;
    int m_autoCalculate = 1;
    String m_title;
    CellPos m_cursor{0, 0};
    CellPos m_lineHeights{-1, -1};
    int m_holdDepth = 0;
    int m_holdsTaken = 0;
    int m_cellRepaints = 0;
    int m_fullRepaints = 0;
    int m_refreshes = 0;
    int m_goToCalls = 0;
};
