/*
 * Places the current cell of a grid window, keeps copies of its contents and draws it. A move sets
 * the position and then runs Reload, which refreshes the copies and passes them to the editor and
 * the window. Drawing uses those copies and not the table, so a changed cell needs a Reload before
 * it is drawn again. Draw, Erase and ShowEditText first run CalcRect, because the painting helpers
 * rely on the rectangle it leaves in m_rect.
 */
#include "sheetview/CellCursor.h"

#include "core/table/TableData.h"
#include "kit/gui/Brush.h"
#include "kit/gui/Pen.h"
#include "sheetview/CellStep.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "sheetview/paint/GridCellPainter.h"
#include "sheetview/paint/ToolSet.h"
#include "sheetview/SheetWindow.h"

CellCursor::CellCursor(SheetWindow* window, int line, int column) : CellPos(line, column), m_window(window) {}

CellCursor::~CellCursor() = default;

// Re-reads the copies of the cell; the editor strip, when the window has one, takes the cell too.
void CellCursor::Reload() {
    const TableData* table = m_window->GetTableData();
    // Both copies are emptied first, so that without a table nothing of the previous cell remains.
    m_column = Column();
    m_line = Line();
    if (table) {
        table->GetDisplayColumnAt(GetColumn(), m_column);
        table->GetLine(GetLine(), m_line);
    }
    // A non-zero protection of the line wins; the column's protection counts only when the line
    // has none.
    m_protected = m_line.Protection() ? m_line.Protection() : m_column.isProtected();
    m_line.GetCell(m_column.GetId(), m_text);
    if (CellEditor* editor = m_window->Editor()) editor->Load(m_text, m_column, *this, m_protected);
    m_window->CursorMoved(CellPos(GetLine(), GetColumn()));
}

void CellCursor::MoveTo(int line, int column) {
    Set(line, column);
    Reload();
}

void CellCursor::Clamp() {
    const int lines = m_window->LineCount();
    const int columns = m_window->ColumnCount();
    if (GetLine() > lines - 1) Set(lines - 1, GetColumn());
    if (GetColumn() > columns - 1) Set(GetLine(), columns - 1);
    if (GetLine() < 0) Set(0, GetColumn());
    if (GetColumn() < 0) Set(GetLine(), 0);
    Reload();
}

void CellCursor::Show() {
    m_shown = 1;
    Draw();
}

void CellCursor::Hide() {
    // Erase does nothing once m_shown is 0, so it has to run before the flag is cleared.
    if (m_shown) Erase();
    m_shown = 0;
}

void CellCursor::Draw() {
    if (!m_shown || !CalcRect()) return;
    Paint();
    DrawFrame();
}

void CellCursor::Erase() {
    if (!m_shown || !CalcRect()) return;
    Paint();
}

int CellCursor::CalcRect() {
    if (m_window->LineCount() == 0 || m_window->ColumnCount() == 0) return 0;
    return m_window->Layout().CellRect(*this, m_rect);
}

// The inside between the grid lines, with the background brush; inset more keeps the frame.
void CellCursor::FillInside(int inset) {
    ToolSet* tools = m_window->Tools();
    if (!tools) return;
    const Rectangle& r = m_rect;
    Brush* previous = m_window->ChangeBrush(tools->BackgroundBrush());
    m_window->SetClip(m_window->Layout().ClipToScrollBars(r));
    // With a cell width of 80, inset 1 fills 79 pixels from x + 1, and inset 2 fills 77 from x +
    // 2, which spares the frame that DrawFrame puts at x + 1.
    m_window->PaintRectangle(
        Rectangle(r.x + inset, r.y + inset, r.width + 1 - 2 * inset, r.height + 1 - 2 * inset));
    m_window->ResetClip();
    m_window->ChangeBrush(previous);
}

void CellCursor::Paint() {
    if (!m_shown) return;
    GridCellPainter painter(m_window);
    painter.SetRect(m_rect);
    painter.SetText(m_text);
    painter.SetAlignment(m_column.Alignment());
    painter.SetFormat(m_column.Format());
    painter.SetFieldFormat(&m_column.GetFieldFormat());
    painter.SetProtected(m_protected);
    painter.SetPageBreak(m_line.isPageBreak());
    painter.SetFontStyle(m_line.FontStyle());
    painter.SetTextRows(m_line.TextRows());
    painter.SetLineBreak(m_column.isLineBreak());
    // The fill must precede the text, or it would cover it.
    FillInside(1);
    painter.DrawText();
}

void CellCursor::DrawFrame() {
    ToolSet* tools = m_window->Tools();
    if (!tools) return;
    const Rectangle& r = m_rect;
    Pen* previous = m_window->ChangePen(tools->TextPen());
    m_window->SetClip(m_window->Layout().ClipToScrollBars(r));
    m_window->DrawRectangle(Rectangle(r.x + 1, r.y + 1, r.width - 1, r.height - 1));
    m_window->ResetClip();
    m_window->ChangePen(previous);
}

void CellCursor::MakeVisible() {
    m_window->Scroller().MakeVisible(GetLine(), GetColumn());
}

void CellCursor::ShowEditText(const String& text) {
    if (!m_shown || !CalcRect()) return;
    // The painter gets no format or alignment, since half-typed text need not fit the column's
    // format. m_text keeps the stored text.
    GridCellPainter painter(m_window);
    painter.SetRect(m_rect);
    painter.SetText(text);
    FillInside(2);
    painter.DrawText();
    DrawFrame();
}

int CellCursor::FirstUnskipped(int from) const {
    const TableData* table = m_window->GetTableData();
    const int columns = m_window->ColumnCount();
    int column = from;
    // The search stops at the last column even if that one is skipped too.
    while (column < columns - 1 && table->isDisplayColumnSkipped(column))
        ++column;
    return column;
}

// Tab and Enter: the next column that is not skipped, else the first such column of the next
// line, which is appended after the last line.
int CellCursor::NextCell(int& line, int& column) {
    const TableData* table = m_window->GetTableData();
    const int columns = m_window->ColumnCount();
    const int start = column;
    while (column < columns - 1) {
        ++column;
        if (!table->isDisplayColumnSkipped(column)) break;
    }
    // The loop can also end on a skipped last column, which is no valid target. With columns 0 to
    // 4, of which 3 and 4 are skipped, a start at 2 ends at 4 and goes on to the next line.
    if (column != start && !(column == columns - 1 && table->isDisplayColumnSkipped(column))) return 1;
    if (line >= m_window->LineCount() - 1 && !m_window->AppendLine()) {
        column = start;
        return 0;
    }
    ++line;
    column = FirstUnskipped(0);
    return 1;
}

void CellCursor::PageMove(int down) {
    // Paging down asks for the last visible line as the new top, so that line stays in view.
    const int top =
        down ? m_window->Layout().LastVisibleLine(0) : m_window->Layout().TopLineFor(m_window->TopLine(), 0);
    m_window->Scroller().SetTopLine(top);
    MoveTo(m_window->TopLine(), GetColumn());
    m_window->Selection().Set(CellPos(top, GetColumn()), 0, 0);
    m_window->RepaintAll();
    if (!down) m_window->Update();
}

void CellCursor::KeyMove(int code) {
    int line = GetLine();
    int column = GetColumn();
    switch (code) {
    case MovePageUp:
        PageMove(0);
        return;
    case MovePageDown:
        PageMove(1);
        return;
    case MoveNextCell:
        if (!NextCell(line, column)) return;
        break;
    default:
        if (!StepCell(code, line, column, m_window->LineCount(), m_window->ColumnCount())) return;
        break;
    }
    // The steps above work on local copies, so a refused move leaves the cursor untouched, and a
    // step that ends on the same cell does not reach GoToCell.
    if (line != GetLine() || column != GetColumn()) m_window->GoToCell(line, column);
}
