// The grid window's structure: construction and destruction, showing, the cell interface, the
// display operations that the worksheet and the commands call, and the messages.
#include "sheetview/SheetWindow.h"

#include "core/table/TableData.h"
#include "kit/base/SystemValues.h"
#include "kit/gui/Font.h"
#include "resources/strings/StringIds.h"
#include "sheetview/CopyBlock.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "sheetview/paint/FontEntry.h"
#include "sheetview/paint/ToolSet.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetMenus.h"
#include "worksheet/Worksheet.h"

#include <algorithm>

namespace {

Window* ParentOf(Worksheet* owner) {
    return owner ? static_cast<Window*>(owner->GetMainWindow()) : nullptr;
}

// The thickness is the system's; 100 is only a starting length, since the constructor calls
// PlaceScrollBars before it shows the bars.
Rectangle BarPlace(int vertical) {
    const int thickness =
        vertical ? kit::SysValue(kit::SysVertScrollWidth) : kit::SysValue(kit::SysHorizScrollHeight);
    return vertical ? Rectangle(0, 0, thickness, 100) : Rectangle(0, 0, 100, thickness);
}

} // namespace

// Members are built in the order of their declaration, and m_worksheet is declared last.
// GetMainWindow, and with it Tools and the other frame services, can therefore be used from the
// constructor's body on, not while the cursor, selection or bars are being made.
SheetWindow::SheetWindow(Worksheet* owner, Icon* icon)
    : ChildAppWindow(ParentOf(owner)), m_layout(std::make_unique<GridLayout>(*this)),
      m_scroller(std::make_unique<GridScroller>(*this)), m_cursor(this, 0, 0), m_selection(this),
      m_vertBar(this, kVertScrollBarId, BarPlace(1)), m_horizBar(this, kHorizScrollBarId, BarPlace(0)),
      m_icon(icon), m_worksheet(owner) {
    EnableBorder(1);
    EnableMinBox(1);
    EnableMaxBox(1);
    if (MainWindow* main = GetMainWindow()) m_accelerators = main->GetAccelerators();
    ChangeAccel(m_accelerators);
    if (m_worksheet) m_menus = m_worksheet->CreateMenus();
    ChangeMenu(m_menus ? m_menus->MenuBar() : nullptr);
    SetIcon(m_icon);
    SetTransient(0);
    m_table = std::make_unique<TableData>(this);
    m_selection.Enable();
    m_rowHeight = MeasureRowHeight();
    PlaceScrollBars();
    m_vertBar.Show();
    m_horizBar.Show();
}

SheetWindow::~SheetWindow() {
    SetAutoScrollMode(0); // ends the window's repeating idle request
    if (isVisible()) HideSheet();
    ClearCopyBlock();
    // The table was given this window as its owner, so it goes while the window is still a whole
    // SheetWindow, not later among the members.
    m_table.reset();
    if (MainWindow* main = GetMainWindow()) main->DetachSheetWindow(this);
    ResetClip();
    SetIcon(nullptr);
    ChangeAccel(nullptr);
    // The menu bar comes from m_menus, so the window lets go of it before the menus are destroyed.
    ChangeMenu(nullptr);
    m_menus.reset();
}

// The heading row is the height of "123" in the standard font, with a fifth more room.
int SheetWindow::MeasureRowHeight() {
    ToolSet* tools = Tools();
    Font* previous = tools ? ChangeFont(tools->StandardFont()) : nullptr;
    const int h = TextSize("123").Height();
    if (tools) ChangeFont(previous);
    // The product is cut to whole pixels: a height of 16 gives 19. Up to a height of 4 the fifth
    // is lost in the cut, and two pixels are added instead.
    const int row = static_cast<int>(h * 1.2);
    return row == h ? row + 2 : row;
}

void SheetWindow::ShowSheet(ShowState state) {
    // A visible window is shown again only to restore it from minimised with ShowNormal; in the
    // other cases it just takes the focus and keeps its state.
    if (!isVisible() || (state == ShowNormal && isMinimised())) Show(state);
    SetFocus();
}

void SheetWindow::HideSheet() {
    if (MainWindow* main = GetMainWindow()) main->SheetWindowHidden(this);
    Hide();
}

long SheetWindow::Move(const Event&) {
    return 1;
}

long SheetWindow::QueryClose(const Event&) {
    return 1;
}

// ---- cells ----

int SheetWindow::GetCell(int line, int columnId, String& text) const {
    if (m_table->GetCell(line, columnId, text)) return 1;
    text.Clear();
    return 0;
}

// Unlike SetCellAt, this does not itself reload the cursor when it stands on the cell.
int SheetWindow::SetCell(int line, int columnId, const String& text, int operation) {
    String value(text);
    return m_table->SetCell(line, columnId, value, operation);
}

int SheetWindow::GetCellAt(int line, int position, String& text) const {
    return m_table->GetCellAt(line, position, text);
}

int SheetWindow::SetCellAt(int line, int position, const String& text) {
    String value(text);
    if (!m_table->SetCellAt(line, position, value)) return 0;
    if (m_cursor.GetLine() == line && m_cursor.GetColumn() == position) m_cursor.Reload();
    return 1;
}

int SheetWindow::AppendLine() {
    // The protection test belongs to this entry: Refresh appends through m_table directly, so that
    // a protected table can still get its one line.
    if (m_table->isProtected()) {
        ReportMessage(kStrProtectedTable, CellPos(-1, -1));
        return 0;
    }
    if (!m_table->AppendLine()) return 0;
    m_scroller->UpdateVerticalRange();
    const Rectangle line = m_layout->LineRect(LineCount() - 1);
    // With no rectangle to draw, the append has still succeeded.
    if (line.isEmpty()) return 1;
    const Rectangle lines = m_layout->LinesRect();
    // Covers the whole width of the lines area. The extra pixel takes in the bottom grid line: a
    // line at y 40 with height 20 reaches to pixel 60, which is 21 rows.
    RePaintRect(Rectangle(lines.Left(), line.Top(), lines.Width(), line.Height() + 1));
    Update();
    return 1;
}

// A cell has no protection of its own; that of its line or of its column is enough.
int SheetWindow::isCellProtected(int line, int position) const {
    return m_table->hasProtectedLine(line, line) || m_table->hasProtectedColumn(position, position) ? 1 : 0;
}

// The marks are hidden and sent to the first cell before the lines go, so neither is left on a
// removed line. The top line keeps its old value until Refresh corrects it.
void SheetWindow::DeleteAllLines() {
    m_selection.Hide();
    m_cursor.Hide();
    m_selection.Set(CellPos(0, 0), 0, 0);
    m_cursor.Set(0, 0);
    m_table->Lines().Clear();
}

int SheetWindow::LineCount() const {
    return m_table->LineCount();
}
LineList& SheetWindow::Lines() {
    return m_table->Lines();
}
const ColumnList& SheetWindow::DisplayColumns() const {
    return m_table->DisplayColumns();
}
int SheetWindow::ColumnCount() const {
    return m_table->DisplayColumns().Count();
}
int SheetWindow::FindLineByKey(const String& key) {
    return m_table->FindLineByKey(key);
}
int SheetWindow::isModified() const {
    return m_table->isModified();
}
void SheetWindow::SetModified(int modified) {
    m_table->SetModified(modified);
}

// ---- display ----

void SheetWindow::Refresh() {
    // Runs on every call, so a change of column set or an adapted width also marks the table
    // modified.
    SetModified(1);
    // Also a protected table keeps one line.
    if (LineCount() == 0) m_table->AppendLine();
    // The clamps come after the line count is known to be at least one, so there is a line to
    // clamp to.
    m_selection.Clamp();
    CopyBlock* block = GetCopyBlock();
    // The frame's copy block may lie in another window, whose lines have not changed here.
    if (block && block->GetWindow() == this) block->Clamp();
    m_cursor.Clamp();
    RepaintAll();
    m_scroller->UpdateHorizontalRange();
    m_scroller->UpdateVerticalRange();
    if (m_topLine > LineCount() - 1) m_scroller->SetTopLine(LineCount() - 1);
    // Comes last, when the top line and left column are final, so the cursor is placed by the new
    // scroll state.
    m_cursor.MoveTo(m_cursor.GetLine(), m_cursor.GetColumn());
}

void SheetWindow::RefreshAfterDialog() {
    Refresh();
    m_selection.Show();
    m_cursor.Show();
}

void SheetWindow::RepaintCell(int line, int position) {
    // While a hold is on, the cursor's reload waits as well; ReleaseRepaint makes up for both.
    if (m_repaintHolds > 0) {
        WidenPendingRepaint(line, position);
        return;
    }
    if (m_cursor.GetLine() == line && m_cursor.GetColumn() == position) m_cursor.Reload();
    Rectangle cell;
    if (m_layout->CellRect(CellPos(line, position), cell))
        RePaintRect(Rectangle(cell.x, cell.y, cell.width + 1, cell.height + 1));
}

void SheetWindow::RepaintCells() {
    RepaintAll();
    m_cursor.Reload();
}

void SheetWindow::HoldRepaint() {
    ++m_repaintHolds;
}

void SheetWindow::ReleaseRepaint() {
    // A release without a hold is ignored. After two holds the first release only lowers the count
    // to 1, and the second goes on to repaint.
    if (m_repaintHolds == 0 || --m_repaintHolds > 0) return;
    const CellPos first = m_pendingFirst;
    const CellPos last = m_pendingLast;
    // Emptied before the reload and the repaint, so cells asked for from then on start a new
    // range.
    m_pendingFirst = m_pendingLast = CellPos(-1, -1);
    if (first.GetLine() < 0) return;
    const int cursorLine = m_cursor.GetLine();
    const int cursorColumn = m_cursor.GetColumn();
    if (cursorLine >= first.GetLine() && cursorLine <= last.GetLine() && cursorColumn >= first.GetColumn() &&
        cursorColumn <= last.GetColumn())
        m_cursor.Reload();
    RepaintPendingRange(first, last);
}

void SheetWindow::WidenPendingRepaint(int line, int position) {
    if (m_pendingFirst.GetLine() < 0) {
        m_pendingFirst = m_pendingLast = CellPos(line, position);
        return;
    }
    // The range is one enclosing rectangle, not a list: cells (2, 5) and (7, 1) give (2, 1) to (7,
    // 5), so 30 cells are repainted for two. That costs some drawing but keeps the hold's state to
    // two positions.
    m_pendingFirst = CellPos(std::min(m_pendingFirst.GetLine(), line), std::min(m_pendingFirst.GetColumn(), position));
    m_pendingLast = CellPos(std::max(m_pendingLast.GetLine(), line), std::max(m_pendingLast.GetColumn(), position));
}

// The visible part of the range, from its first cell's top left to its last cell's bottom right.
void SheetWindow::RepaintPendingRange(CellPos first, CellPos last) {
    // The range is cut to the visible cells first, because both of its corners need a rectangle
    // from CellRect. Partly visible lines and columns count, hence the 0 passed to the layout.
    const int top = std::max(first.GetLine(), m_topLine);
    const int bottom = std::min({last.GetLine(), m_layout->LastVisibleLine(0), LineCount() - 1});
    const int left = std::max(first.GetColumn(), m_leftColumn);
    const int right = std::min({last.GetColumn(), m_layout->LastVisibleColumn(0), ColumnCount() - 1});
    if (top > bottom || left > right) return;
    Rectangle from;
    Rectangle to;
    if (!m_layout->CellRect(CellPos(top, left), from) || !m_layout->CellRect(CellPos(bottom, right), to))
        return;
    // The last corner's far edge minus the first corner's near edge, plus the grid line: from x 40
    // to a cell at x 200 with width 80 makes 241 pixels.
    RePaintRect(Rectangle(from.x, from.y, to.x + to.width - from.x + 1, to.y + to.height - from.y + 1));
}

int SheetWindow::GoToCell(int line, int position) {
    // Both marks are hidden before the scroll, which shifts pixels already drawn and would carry a
    // visible mark along with them. They return in the order selection, then cursor, so that the
    // cursor is drawn over the mark.
    m_selection.Hide();
    m_cursor.Hide();
    m_scroller->MakeVisible(line, position);
    m_cursor.MoveTo(line, position);
    m_selection.Set(CellPos(line, position), 0, 0);
    m_selection.Show();
    m_cursor.Show();
    return 1;
}

void SheetWindow::SetTitle(String title) {
    // A title of 51 characters becomes 50 and the dots, 53 in all. The cut comes before the
    // comparison, so two long titles with the same first 50 characters count as equal and leave
    // the caption alone.
    if (title.Length() > kTitleLimit) {
        title.SetLength(kTitleLimit);
        title += String("...");
    }
    if (title == m_title) return;
    m_title = title;
    SetCaption(m_title.Text());
}

int SheetWindow::SelectColumnSet(int id) {
    if (!m_table->SelectColumnSet(id)) return 0;
    if (MainWindow* main = GetMainWindow()) main->RepaintSheetBar();
    // Another set can have fewer or wider columns, so the marks must be clamped and the horizontal
    // range computed again.
    Refresh();
    return 1;
}

void SheetWindow::ClearCopyBlock() {
    if (MainWindow* main = GetMainWindow()) main->ClearCopyBlock();
}

// ---- messages ----

void SheetWindow::ReportMessage(int textId, CellPos position) {
    // Without a frame the message is dropped, as in the other overloads.
    if (MainWindow* main = GetMainWindow()) main->ReportMessage(this, textId, position);
}

void SheetWindow::ReportMessage(const String& subject, int textId, CellPos position) {
    if (MainWindow* main = GetMainWindow()) main->ReportMessage(this, subject, textId, position);
}

void SheetWindow::ReportMessage(const String& text, CellPos position) {
    if (MainWindow* main = GetMainWindow()) main->ReportMessage(this, text, position);
}

void SheetWindow::ReportMessage(const String& subject, const String& text, CellPos position) {
    if (MainWindow* main = GetMainWindow()) main->ReportMessage(this, subject, text, position);
}

void SheetWindow::ForceWarnings() {
    if (MainWindow* main = GetMainWindow()) main->SetWarningOn(1);
}

// ---- the frame's services ----

MainWindow* SheetWindow::GetMainWindow() const {
    // The frame is reached through the worksheet and is null for a window without one, so callers
    // test the result before they use it.
    return m_worksheet ? m_worksheet->GetMainWindow() : nullptr;
}

ToolSet* SheetWindow::Tools() const {
    MainWindow* main = GetMainWindow();
    return main ? main->Tools() : nullptr;
}

FontEntry* SheetWindow::StyleFont(int style) const {
    MainWindow* main = GetMainWindow();
    return main ? main->GetFontEntry(style) : nullptr;
}

CopyBlock* SheetWindow::GetCopyBlock() const {
    MainWindow* main = GetMainWindow();
    return main ? main->GetCopyBlock() : nullptr;
}

// The history belongs to the frame, not to the window; null means there is no place to keep undo
// data.
UndoHistory* SheetWindow::GetUndoHistory() const {
    MainWindow* main = GetMainWindow();
    return main ? &main->GetUndoHistory() : nullptr;
}
