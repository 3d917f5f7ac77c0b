#pragma once
// The grid window of one worksheet table: a child window of the main frame that shows the lines of
// its TableData as a grid (a heading row, a column of line numbers, the cells), with a cell cursor
// and a block selection, and that is stored inside the worksheet file as group 1108.
//
// Concerns, one source file each: structure, construction and the cell interface
// (SheetWindow.cpp), the stored group (SheetWindowRecord.cpp), geometry (SheetWindowLayout.cpp),
// painting (SheetWindowPaint.cpp), scroll state and shifted scrolling (SheetWindowScroll.cpp), the
// worksheet hooks (SheetWindowHooks.cpp), the mouse, keys and editor entries
// (SheetWindowInput.cpp), the commands, menu and window events (SheetWindowCommands.cpp) and the
// line commands (SheetWindowLines.cpp). Where the parts lie (areas, lines, columns, hit tests) is
// the window's GridLayout (GridLayout.cpp), which it owns and shows through Layout().
//
// Painting. Expose paints the editor strip (when there is an editor), then the corner, the
// headings, the line numbers, the cells and the scroll corner, then the copy-block mark, the
// selection mark and the cursor, each limited to the exposed area: every pixel of the area is
// drawn by the same calls, in the same order, as in a full paint, so a partial expose leaves the
// image as a full repaint would. A scroll of a few lines or columns shifts the pixels already
// drawn and exposes only the uncovered strip.
//
// The scroll state's moves and the thumbs of the bars are the window's GridScroller
// (GridScroller.cpp); the window turns its bars' events into them (SheetWindowScroll.cpp).
//
// Hooks. The table's store and line hooks (TableOwner) and the cursor's CursorMoved reach the
// worksheet's virtual operations with this window, as the door of its table (SheetCells), first.
//
// Repaint holds nest. While one is held RepaintCell only widens the pending range of cells; the
// last release repaints that range once and reloads the cursor when it stands inside it.
#include "core/table/CellPos.h"
#include "core/files/PersistentObject.h"
#include "core/text/String.h"
#include "core/table/TableOwner.h"
#include "core/WindowPlacement.h"
#include "kit/gui/ChildAppWindow.h"
#include "kit/gui/ScrollBar.h"
#include "sheetview/CellCursor.h"
#include "sheetview/CellEditor.h"
#include "sheetview/CellSelection.h"
#include "worksheet/SheetCells.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class ColumnList;
class CopyBlock;
class ExchangeFile;
class ExchangeSettings;
class FontEntry;
class GridLayout;
class GridScroller;
class Icon;
class Line;
class LineList;
class MainWindow;
class PageLayout;
class SearchRequest;
class SheetMenus;
class TableData;
class ToolSet;
class UndoHistory;
class Worksheet;

class SheetWindow : public ChildAppWindow, public PersistentObject, public TableOwner, public SheetCells {
public:
    static constexpr int kCode = 1108;
    static constexpr int kVertScrollBarId = 10;
    static constexpr int kHorizScrollBarId = 11;
    // From this many lines on, one vertical scroll position stands for ten lines.
    static constexpr int kScaledLineCount = 30000;
    static constexpr int kLineScale = 10;
    static constexpr unsigned kTitleLimit = 50;

    // A window of the owner's frame with an empty table (no line yet), at line 0, column 0.
    SheetWindow(Worksheet* owner, Icon* icon);
    SheetWindow(const SheetWindow&) = delete;
    SheetWindow& operator=(const SheetWindow&) = delete;
    ~SheetWindow() override;

    // ---- showing ----
    // Shows a hidden window (or, with state 0, a minimised one) with the state; then the focus.
    void ShowSheet(ShowState state);
    // The frame stops taking this window as the active one; then the window is hidden.
    void HideSheet();
    // After the worksheet bar has grown: a maximised window ends below it, a normal one whose
    // title bar it would cover moves down below it.
    void KeepBelowBar();

    // ---- cells: lines count from 0, a column is a column id or a display position ----
    // 0 and an empty text when the line does not exist.
    int GetCell(int line, int columnId, String& text) const override;
    // The store path of the table with a copy of the text (the worksheet may rewrite it); 1 when
    // stored.
    int SetCell(int line, int columnId, const String& text, int operation) override;
    int GetCellAt(int line, int position, String& text) const override;
    // On success the cursor is reloaded when it stands on the cell.
    int SetCellAt(int line, int position, const String& text) override;
    // The path of a value typed into the cell editor: stored, and its old line kept for undo.
    int CommitEdit(CellPos pos, const String& text);
    // One empty line at the end; 0, with message 3019, in a protected table.
    int AppendLine() override;
    int isCellProtected(int line, int position) const override;
    // Cursor and selection to (0, 0), every line removed; nothing repainted (Refresh follows).
    void DeleteAllLines() override;
    // The text-row counts of lines first..last for the line-break columns.
    void CalcLineHeights(int first, int last) override;
    int LineCount() const override;
    LineList& Lines() override;
    const ColumnList& DisplayColumns() const override;
    int ColumnCount() const override;
    TableData* GetTableData() const override { return m_table.get(); }
    // -1 when none.
    int FindLineByKey(const String& key) override;
    int isModified() const override;
    void SetModified(int modified) override;

    // ---- display ----
    // After the lines changed: modified, at least one line, selection, copy block and cursor
    // clamped, the grid repainted, the ranges recomputed, the top line kept inside.
    void Refresh() override;
    // Refresh after a command's dialog, which hid the selection and the cursor: they are shown
    // again at once, since the window stays active while a modal dialog runs and no activation
    // follows the dialog to show them.
    void RefreshAfterDialog() override;
    void RepaintCell(int line, int position) override;
    void RepaintCells() override;
    void HoldRepaint() override;
    void ReleaseRepaint() override;
    // Scrolls the cell into view and puts the cursor and a one-cell selection there; 1.
    int GoToCell(int line, int position) override;
    // Cut to 50 characters and "..." beyond; the caption changes only with the text.
    void SetTitle(String title) override;
    // 0 when the table has no such column set.
    int SelectColumnSet(int id) override;
    void ClearCopyBlock();
    int CopyToClipboard(const CellSelection& block);
    void SetEditorActive(int on);

    // ---- messages ----
    void ReportMessage(int textId, CellPos position) override;
    void ReportMessage(const String& subject, int textId, CellPos position) override;
    void ReportMessage(const String& text, CellPos position) override;
    void ReportMessage(const String& subject, const String& text, CellPos position) override;
    void ForceWarnings();

    // ---- persistence (group 1108) ----
    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    // With the header current; another header gives 1 and reads nothing.
    [[nodiscard]] int Load(RecordFile& file) override;

    // ---- accessors ----
    int RowHeight() const { return m_rowHeight; }
    int TopLine() const { return m_topLine; }
    int LeftColumn() const { return m_leftColumn; }
    int LineNumberWidth() const { return m_lineNumberWidth; }
    CellPos CursorPos() const override { return CellPos(m_cursor.GetLine(), m_cursor.GetColumn()); }
    CellCursor& Cursor() { return m_cursor; }
    CellSelection& Selection() { return m_selection; }
    const CellSelection& Selection() const { return m_selection; }
    const String& Title() const { return m_title; }
    const WindowPlacement& Placement() const { return m_placement; }
    WindowPlacement& Placement() { return m_placement; }
    Worksheet* GetWorksheet() const override { return m_worksheet; }
    MainWindow* GetMainWindow() const;
    ToolSet* Tools() const;
    // The text style's entry of the frame's font table; null without frame.
    FontEntry* StyleFont(int style) const;
    UndoHistory* GetUndoHistory() const;
    SheetMenus* Menus() const { return m_menus.get(); }
    int TableId() const override { return m_tableId; }
    void SetTableId(int id) { m_tableId = id; }
    int ExamplesOfTableId() const override { return m_examplesOfTableId; }
    void SetExamplesOfTableId(int id) { m_examplesOfTableId = id; }
    int SourceTableId() const { return m_sourceTableId; }
    void SetSourceTableId(int id) { m_sourceTableId = id; }
    int isAutoCalculate() const override { return m_autoCalculate; }
    void SetAutoCalculate(int on) override { m_autoCalculate = on ? 1 : 0; }
    int ShowsInfoPanel() const { return m_showsInfoPanel; }
    void SetShowsInfoPanel(int on) { m_showsInfoPanel = on ? 1 : 0; }
    int isTransient() const { return m_transient; }
    void SetTransient(int on) { m_transient = on ? 1 : 0; }
    int AutoScrollMode() const { return m_autoScrollMode; }
    int isEngaged() const { return m_engaged; }
    int ResizedColumn() const { return m_resizedColumn; }

    // ---- layout (GridLayout.cpp; size and placement in SheetWindowLayout.cpp) ----
    // Where the window's parts lie as it stands now (sheetview/GridLayout.h).
    const GridLayout& Layout() const { return *m_layout; }
    void FitSize();
    // 1 when the width changed and the grid was invalidated.
    int UpdateLineNumberWidth();
    void RepaintAll();
    // Limits the drawing to a cell-style rectangle, its right and bottom edges included.
    void SetClip(const Rectangle& rect);
    void ResetClip();

    // ---- scroll state and moves (sheetview/GridScroller.h) ----
    GridScroller& Scroller() { return *m_scroller; }

    // ---- mouse interaction steps (SheetWindowInput.cpp) ----
    // One auto-repeat step of a selection dragged outside the cells; 0 when none is armed.
    int AutoScroll();

    // ---- worksheet hooks (SheetWindowHooks.cpp) ----
    int ValidateInput(int columnId, String& value) override;
    int CellReplacing(int line, int columnId) override;
    int CellStored(int line, int columnId) override;
    int LineAdded(int line) override;
    int LineDeleting(int line) override;
    void CursorMoved(CellPos position);
    void CellEdited(int line, int columnId, const String& text);
    int CellAction(int line, int columnId, String& text);
    std::unique_ptr<BusyIndicator> StartProgress(int total) override;
    std::unique_ptr<BusyIndicator> StartCounter(int every) override;
    long double DeviceUnitY() override;

    // ---- commands (SheetWindowCommands.cpp) ----
    void BarCommand(int button);

    void Show(ShowState state = ShowNormal) override;

    // Used by the interaction with the user; completed by its own concern files
    // (SheetWindowInput.cpp, SheetWindowCommands.cpp, SheetWindowLines.cpp).
    CellEditor* Editor() const { return m_editor.get(); }
    void InsertLines(int after, int ask);
    void DeleteLines();
    void CopyLines();
    int CopyLinesFromExamples();
    int CopyLinesToExamples();

    // Used by printing; completed by its own concern file (SheetWindowPrint.cpp).
    // The print dialog, then Print: its result, or 0 when the dialog was cancelled.
    int PrintCommand();
    // Prints the pages pages.Low() to pages.High(), both included (a high bound below 0 sets no
    // limit), of every line or only of the selected lines, on the frame's printing device. 1 when
    // the job ran to its end; 0 when there is no printer, the device failed (after the box
    // "Error"/"Printer"), the user cancelled or the first page lies beyond the table.
    int Print(Range pages, int selectedLinesOnly);

    // Used by the grid commands; completed by their own concern files (SheetWindowClipboard.cpp,
    // SheetWindowSearch.cpp, SheetWindowSort.cpp, SheetWindowPageSetup.cpp, SheetWindowProtection.cpp,
    // SheetWindowExchange.cpp; the dispatcher in SheetWindowCommands.cpp).
    int PasteBlock();
    int PasteClipboardText();
    void PasteLines();
    // 1 when the line above the block was copied into it.
    int FastCopy();
    void Replace();
    void SortLines();
    void ExportData();
    void ImportData();

protected:
    // ---- kit event handlers ----
    long Dispatch(const Event& event) override;
    long MouseButtonDn(const MouseEvt& event) override;
    long MouseButtonUp(const MouseEvt& event) override;
    long MouseButtonDblClk(const MouseEvt& event) override;
    long MouseMove(const MouseEvt& event) override;
    long MouseDrag(const MouseEvt& event) override;
    long KeyDown(const KeyEvt& event) override;
    long KeyUp(const KeyEvt& event) override;
    long Activate(const Event& event) override;
    long DeActivate(const Event& event) override;
    long FocusChange(const FocusChangeEvt& event) override;
    long ReSize(const Event& event) override;
    long Move(const Event& event) override;
    long Expose(const ExposeEvt& event) override;
    long QueryClose(const Event& event) override;
    long Close(const Event& event) override;
    long MenuInit(const MenuInitEvt& event) override;
    long MenuCommand(const MenuCommandEvt& event) override;
    long VertScroll(const ScrollEvt& event) override;
    long HorizScroll(const ScrollEvt& event) override;
    long HelpRequest(const HelpRequestEvt& event) override;

private:
    // The scroll moves change the top line, the left column and the bars.
    friend class GridScroller;

    // The lines between two counts of the busy counter the long grid commands show.
    static constexpr int kCounterEvery = 15;

    CopyBlock* GetCopyBlock() const;
    void PlaceScrollBars();
    // Auto-scroll steps of a dragged selection (SheetWindowInput.cpp).
    void DragScrollUp();
    void DragScrollDown();
    void DragScrollLeft();
    void DragScrollRight();
    // Worksheet hooks the window's input reaches (SheetWindowHooks.cpp).
    void CellDoubleClicked(int line, int columnId);
    int ShowExamples();
    // Commands (SheetWindowCommands.cpp, SheetWindowLines.cpp).
    int ExecuteCommand();
    void GoToLine();
    void TogglePageBreak();
    // The grid commands (SheetWindowClipboard.cpp, SheetWindowSearch.cpp, SheetWindowSort.cpp,
    // SheetWindowPageSetup.cpp, SheetWindowProtection.cpp).
    // 1 when something was pasted: the copy block when one is set, else the clipboard's text.
    int Paste();
    void ClearBlock();
    void Search();
    void SearchNext();
    void ExtractLines();
    // State 1 protects, 0 unprotects.
    void ProtectLines(int state);
    // Style code 0 to 11 for the selected lines.
    void SetLineStyle(int style);
    void DefineFields();
    void ChooseView();
    void PageSetup();
    void EditCellValue();
    // The grid commands' part of the dispatcher: 0 for an id that is not one of them.
    int RunGridCommand(int id);
    // Painting steps of Expose (SheetWindowPaint.cpp), each limited to the area.
    void PaintCorner(const Rectangle& area);
    void PaintHeadings(const Rectangle& area);
    void PaintLineNumbers(const Rectangle& area);
    void PaintCells(const Rectangle& area);
    void PaintScrollCorner(const Rectangle& area);
    void PaintMarks();
    // Repaint holds: the pending range grows to take the cell; the range's visible cells are
    // invalidated in one rectangle.
    void WidenPendingRepaint(int line, int position);
    void RepaintPendingRange(CellPos first, CellPos last);
    // Layout helpers.
    int MeasureRowHeight();
    // Record 1 of group 1108.
    [[nodiscard]] int SaveMainRecord(RecordFile& file);
    void LoadMainRecord(const RecordFile& file);
    // Used by the interaction with the user (SheetWindowInput.cpp, SheetWindowCommands.cpp).
    int PressIgnored(const MouseEvt& event);
    void PressAt(Point p);
    void PressHeadings(Point p);
    void ReleaseWidthDrag(Point p);
    void EndWidthDrag();
    void DragTo(Point p);
    void DragCells(Point p, const CellSelection& old);
    void DoubleClickAt(Point p);
    int isResizeSpot(Point p, int& column) const;
    void ChangePointerTo(Pointer* pointer);
    void SetAutoScrollMode(int mode);
    // A line or page event of the vertical bar of a table scaled ten lines to a position.
    long ScrollScaledByKind(ScrollType type);
    int DispatchCommand(int id);
    void RunCommand(int id);
    void WorksheetCommand(int id);
    void ShowCreationData();
    void EditWorksheetPageLayout();
    int CursorColumnId() const;
    void InitMenu(Menu* menu);
    // Used by the line commands (SheetWindowLines.cpp).
    void RemoveLines(int first, int count);
    void AppendExampleCopies(SheetWindow& target, int first, int count);
    // Used by the grid commands (SheetWindowClipboard.cpp).
    void SaveLinesForUndo(int first, int last, BusyIndicator* progress);
    // The selection's mark and the cursor, hidden before a paste and shown after it, the cursor
    // drawn over the mark.
    void HideMarks();
    void ShowMarks();
    void StoreClipboardCells(const std::vector<std::vector<std::string>>& lines, CellPos top,
                             BusyIndicator* counter);
    // Used by the grid commands (SheetWindowSearch.cpp).
    void SetSearchRange(SearchRequest& request) const;
    void MoveToFound(CellPos found);
    void FindAndShow(SearchRequest& request);
    void ReplaceFound(const SearchRequest& request, CellPos at, UndoHistory* undo,
                      std::unordered_set<int>& saved);
    // Used by the grid commands (SheetWindowProtection.cpp).
    void PlaceCellDialog(Window& dialog);
    // Used by the grid commands (SheetWindowExchange.cpp).
    void DescribeFields(ExchangeFile& file, std::vector<int>& ids) const;
    int WriteExchangeFile(const ExchangeSettings& settings);
    std::vector<String> ShownColumnNames() const;
    int ReadExchangeLines(ExchangeFile& file, std::vector<std::unique_ptr<Line>>& lines, int& cutFields);
    void ReportImportCuts(const String& fileName, int cutFields, int longLines);
    void ReportClipboardCut(int copied, int lines);
    PageLayout PrintLayout() const;
    void AppendImportedLines(std::vector<std::unique_ptr<Line>>& lines);

    // Holds only a reference to this window: made first, so every part made after it may ask it.
    std::unique_ptr<GridLayout> m_layout;
    std::unique_ptr<GridScroller> m_scroller;
    unsigned long m_clipRegion = 0;
    int m_topLine = 0;
    int m_leftColumn = 0;
    int m_rowHeight = 0;
    int m_lineNumberWidth = 0;
    CellCursor m_cursor;
    CellSelection m_selection;
    VertScrollBar m_vertBar;
    HorizScrollBar m_horizBar;
    std::unique_ptr<SheetMenus> m_menus;
    Accel* m_accelerators = nullptr;
    Icon* m_icon = nullptr;
    std::unique_ptr<TableData> m_table;
    int m_tableId = 0;
    int m_examplesOfTableId = 0;
    int m_sourceTableId = 0;
    String m_title;
    int m_autoCalculate = 1;
    int m_showsInfoPanel = 0;
    WindowPlacement m_placement;
    // The cell editor joins here (owned, made with the window).
    std::unique_ptr<CellEditor> m_editor = std::make_unique<CellEditor>(this);
    // The repeating idle request that paces auto-scroll while it is armed.
    int m_autoScrollRequest = 0;
    int m_buttonHeld = 0;
    int m_transient = 0;
    int m_engaged = 0;
    int m_autoScrollMode = 0;
    int m_columnResize = 0;
    int m_resizedColumn = -1;
    // The repaint holds taken and the cells asked for while they are held (empty: line -1).
    int m_repaintHolds = 0;
    CellPos m_pendingFirst{-1, -1};
    CellPos m_pendingLast{-1, -1};
    Worksheet* m_worksheet = nullptr;
};
