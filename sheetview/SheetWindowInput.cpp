// The grid window's mouse and keys, and its editor entries.
//
// Engaged rule: deactivation and a focus loss clear the engaged flag; a key, a command or a help
// request sets it. While it is 0 the first button release, double click, drag or scroll-bar event
// only sets it. The first press is ignored the same way only when the selection is a block whose
// current corner is not its top-left corner, so that clicking into an inactive window keeps
// such a block.
//
// Capture: only a left press captures the mouse, and its release ends the capture. The kit's
// capture rides on the desktop's implicit grab of a held button, so no capture outlives the
// button or a modal dialog opened meanwhile; a right press moves selection and cursor only.
//
// Auto-scroll: a selection dragged outside the cells arms a mode (1 up, 2 down, 3 left, 4 right)
// and asks the kit for repeated idle steps; each step scrolls one line or column, so the pace is
// the same on every machine, and the request ends with the mode.
#include "sheetview/SheetWindow.h"

#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "kit/gui/App.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "sheetview/paint/ToolSet.h"
#include "sheetview/undo/UndoHistory.h"
#include "worksheet/Worksheet.h"

#include <cmath>

namespace {

constexpr int kResizeMargin = 4;
constexpr int kAutoScrollIntervalMs = 15;

} // namespace

// ---- editor entries ----

int SheetWindow::CommitEdit(CellPos pos, const String& text) {
    Line old;
    m_table->GetLine(pos.GetLine(), old);
    if (!SetCellAt(pos.GetLine(), pos.GetColumn(), text)) return 0;
    if (UndoHistory* undo = GetUndoHistory()) {
        undo->Push(UndoModifiedKind, this, CursorPos(), pos.GetLine(), 0);
        undo->SaveLine(old, pos.GetLine());
    }
    return 1;
}

void SheetWindow::SetEditorActive(int on) {
    m_editor->SetActive(on);
    PlaceScrollBars();
    RePaint();
}

// ---- keys ----

long SheetWindow::KeyDown(const KeyEvt& event) {
    m_engaged = 1;
    if (event.isSysKey()) return ChildAppWindow::KeyDown(event);
    m_editor->KeyDown(event);
    return 1;
}

long SheetWindow::KeyUp(const KeyEvt& event) {
    if (event.isSysKey()) return ChildAppWindow::KeyUp(event);
    m_editor->KeyUp(event);
    return 1;
}

// ---- presses ----

int SheetWindow::PressIgnored(const MouseEvt&) {
    if (m_engaged) return 0;
    return m_selection.Current() == m_selection.TopLeft() ? 0 : 1;
}

long SheetWindow::MouseButtonDn(const MouseEvt& event) {
    ChildAppWindow::MouseButtonDn(event);
    m_buttonHeld = 0;
    const int ignored = PressIgnored(event);
    m_engaged = 1;
    if (ignored) return 1;
    if (m_editor->MouseButtonDn(event)) {
        ClearCopyBlock();
        return 1;
    }
    if (event.GetButton() == MouseMiddle) return 1;
    m_selection.Hide();
    m_cursor.Hide();
    PressAt(event.GetPoint());
    m_selection.Show();
    m_cursor.Show();
    if (event.GetButton() != MouseLeft) return 1;
    MouseTrap(1);
    m_buttonHeld = 1;
    return 1;
}

void SheetWindow::PressAt(Point p) {
    const CellPos hit = m_layout->HitTest(p);
    if (m_layout->isInCorner(p)) {
        m_selection.Set(CellPos(0, 0), 1, 1);
        m_cursor.MoveTo(m_topLine, m_leftColumn);
    } else if (m_layout->isInLineNumbers(p)) {
        if (hit.GetLine() < 0) return;
        m_selection.Set(CellPos(hit.GetLine(), -1), 1, 0);
        m_cursor.MoveTo(hit.GetLine(), m_leftColumn);
    } else if (m_layout->isInHeadings(p)) {
        PressHeadings(p);
    } else if (m_layout->isInCells(p) && hit.GetLine() >= 0 && hit.GetColumn() >= 0) {
        m_selection.Set(hit, 0, 0);
        m_cursor.MoveTo(hit.GetLine(), hit.GetColumn());
    }
}

// The last pixels of a column up to its boundary start a width drag; the rest selects it.
int SheetWindow::isResizeSpot(Point p, int& column) const {
    column = m_layout->HitTest(p).GetColumn();
    if (column < 0) return 0;
    return p.x > m_layout->ColumnRect(column).Right() - kResizeMargin ? 1 : 0;
}

void SheetWindow::PressHeadings(Point p) {
    int column = -1;
    if (isResizeSpot(p, column)) {
        if (ToolSet* tools = Tools()) ChangePointerTo(tools->ResizePointer());
        m_columnResize = 1;
        m_resizedColumn = column;
        return;
    }
    if (column < 0) return;
    m_selection.Set(CellPos(-1, column), 0, 1);
    m_cursor.MoveTo(m_topLine, column);
}

void SheetWindow::ChangePointerTo(Pointer* pointer) {
    if (pointer && GetPointer() != pointer) ChangePointer(pointer);
}

// ---- releases ----

long SheetWindow::MouseButtonUp(const MouseEvt& event) {
    if (event.GetButton() != MouseLeft) return 1;
    m_buttonHeld = 0;
    MouseTrap(0);
    SetAutoScrollMode(0);
    if (!m_engaged) {
        m_engaged = 1;
        return 1;
    }
    if (m_columnResize) ReleaseWidthDrag(event.GetPoint());
    return 1;
}

// The stored width is in tenths of a millimetre, the pixel width in pixels.
void SheetWindow::ReleaseWidthDrag(Point p) {
    const int position = m_resizedColumn;
    const int w = p.x - m_layout->ColumnRect(position).Left();
    Column column;
    if (w < 0 || !m_table->GetDisplayColumnAt(position, column)) {
        EndWidthDrag();
        return;
    }
    if (m_worksheet) m_worksheet->SetModified(1);
    column.SetWidth(static_cast<int>(std::trunc(w * DeviceUnitY())));
    column.SetPixelWidth(w);
    m_table->SetDisplayColumnAt(position, column);
    ColumnSetList sets = m_table->ColumnSets();
    sets.UpdateColumns(m_table->DisplayColumns());
    m_table->SetColumnSets(sets);
    // Reloading the view derives the pixel width from the stored one; the dragged width stays.
    m_table->SetDisplayColumnAt(position, column);
    if (m_worksheet) m_worksheet->StoreTableDefinition(this);
    EndWidthDrag();
    m_scroller->UpdateHorizontalRange();
    RepaintAll();
}

void SheetWindow::EndWidthDrag() {
    if (ToolSet* tools = Tools()) ChangePointerTo(tools->NormalPointer());
    m_columnResize = 0;
    m_resizedColumn = -1;
}

// ---- double clicks and moves ----

long SheetWindow::MouseButtonDblClk(const MouseEvt& event) {
    ChildAppWindow::MouseButtonDblClk(event);
    if (!m_engaged) {
        m_engaged = 1;
        return 1;
    }
    // The right double click opens the cell value dialog with the cell commands.
    if (event.GetButton() == MouseLeft) DoubleClickAt(event.GetPoint());
    if (event.GetButton() == MouseRight) EditCellValue();
    return 1;
}

void SheetWindow::DoubleClickAt(Point p) {
    m_columnResize = 0;
    const CellPos hit = m_layout->HitTest(p);
    CellPos target(-1, -1);
    if (m_layout->isInCorner(p))
        target = CellPos(-1, -1);
    else if (m_layout->isInLineNumbers(p) && hit.GetLine() >= 0)
        target = CellPos(hit.GetLine(), -1);
    else if (m_layout->isInHeadings(p) && hit.GetColumn() >= 0)
        target = CellPos(-1, hit.GetColumn());
    else if (m_layout->isInCells(p) && hit.GetLine() >= 0 && hit.GetColumn() >= 0)
        target = hit;
    else
        return;
    int columnId = -1;
    Column column;
    if (target.GetColumn() >= 0 && m_table->GetDisplayColumnAt(target.GetColumn(), column))
        columnId = column.GetId();
    CellDoubleClicked(target.GetLine(), columnId);
}

long SheetWindow::MouseMove(const MouseEvt& event) {
    ToolSet* tools = Tools();
    if (!tools) return 1;
    const Point p = event.GetPoint();
    int column = -1;
    if (m_editor->isShown() && m_editor->StripRect().Contains(p))
        ChangePointerTo(tools->TextPointer());
    else if (m_layout->isInHeadings(p) && isResizeSpot(p, column))
        ChangePointerTo(tools->ResizePointer());
    else
        ChangePointerTo(tools->NormalPointer());
    return 1;
}

// ---- drags ----

long SheetWindow::MouseDrag(const MouseEvt& event) {
    if (!m_engaged) {
        m_engaged = 1;
        return 1;
    }
    if (m_editor->MouseDrag(event)) return 1;
    if (!m_buttonHeld || !event.isButtonDown(MouseLeft)) return 1;
    SetAutoScrollMode(0);
    if (m_columnResize) return 1;
    DragTo(event.GetPoint());
    return 1;
}

void SheetWindow::DragTo(Point p) {
    const CellSelection old(m_selection);
    const int lines = m_selection.isWholeLines();
    const int columns = m_selection.isWholeColumns();
    const Rectangle cells = m_layout->CellsRect();
    const Rectangle area = m_layout->ColumnsRect();
    const int headingBottom = m_layout->GridTop() + m_rowHeight;
    if (lines && columns) return;
    if (lines) {
        if (p.y <= headingBottom) {
            DragScrollUp();
            SetAutoScrollMode(1);
        } else if (p.y >= cells.Bottom()) {
            DragScrollDown();
            SetAutoScrollMode(2);
        } else if (const int line = m_layout->HitTest(p).GetLine(); line >= 0) {
            CellSelection before(old);
            m_selection.Extend(CellPos(line, -1));
            m_selection.RepaintChange(before);
        }
        return;
    }
    if (columns) {
        if (p.x < area.Left()) {
            DragScrollLeft();
            SetAutoScrollMode(3);
        } else if (p.x >= area.Right()) {
            DragScrollRight();
            SetAutoScrollMode(4);
        } else if (const int column = m_layout->HitTest(p).GetColumn(); column >= 0) {
            CellSelection before(old);
            m_selection.Extend(CellPos(-1, column));
            m_selection.RepaintChange(before);
        }
        return;
    }
    DragCells(p, old);
}

void SheetWindow::DragCells(Point p, const CellSelection& old) {
    const Rectangle cells = m_layout->CellsRect();
    const Rectangle area = m_layout->ColumnsRect();
    if (p.y <= m_layout->GridTop() + m_rowHeight) {
        DragScrollUp();
        SetAutoScrollMode(1);
    } else if (p.y >= cells.Bottom()) {
        DragScrollDown();
        SetAutoScrollMode(2);
    } else if (p.x < area.Left()) {
        DragScrollLeft();
        SetAutoScrollMode(3);
    } else if (p.x >= area.Right()) {
        DragScrollRight();
        SetAutoScrollMode(4);
    } else {
        const CellPos hit = m_layout->HitTest(p);
        if (hit.GetLine() < 0 || hit.GetColumn() < 0 || hit == m_selection.Current()) return;
        CellSelection before(old);
        m_selection.Extend(hit);
        m_selection.RepaintChange(before);
        m_cursor.Show();
    }
}

// ---- scroll bars ----

// With ten lines to a position the bar reports no change near either end, so line and page
// events act by their kind whenever the top line can move that way.
long SheetWindow::ScrollScaledByKind(ScrollType type) {
    const int canGoBack = m_topLine > 0;
    const int canGoForward = m_topLine < LineCount() - 1;
    if (type == ScrollLineBack && canGoBack) m_scroller->ScrollLinesBack(1);
    if (type == ScrollLineForward && canGoForward) m_scroller->ScrollLinesForward(1);
    if (type == ScrollPageBack && canGoBack) m_scroller->PageUp();
    if (type == ScrollPageForward && canGoForward) m_scroller->PageDown();
    return 1;
}

// ---- auto-scroll ----

void SheetWindow::SetAutoScrollMode(int mode) {
    m_autoScrollMode = mode;
    if (mode && !m_autoScrollRequest) m_autoScrollRequest = App::StartIdleRepeat(kAutoScrollIntervalMs);
    if (mode || !m_autoScrollRequest) return;
    App::StopIdleRepeat(m_autoScrollRequest);
    m_autoScrollRequest = 0;
}

int SheetWindow::AutoScroll() {
    switch (m_autoScrollMode) {
    case 1:
        DragScrollUp();
        return 1;
    case 2:
        DragScrollDown();
        return 1;
    case 3:
        DragScrollLeft();
        return 1;
    case 4:
        DragScrollRight();
        return 1;
    default:
        return 0;
    }
}

void SheetWindow::DragScrollDown() {
    if (m_layout->LastVisibleLine(1) >= LineCount() - 1) return;
    CellSelection old(m_selection);
    if (!m_scroller->ScrollLinesForward(1)) return;
    m_selection.Extend(CellPos(m_layout->LastVisibleLine(0), m_selection.Current().GetColumn()));
    m_selection.RepaintChange(old);
}

void SheetWindow::DragScrollUp() {
    if (m_topLine == 0) return;
    CellSelection old(m_selection);
    if (!m_scroller->ScrollLinesBack(1)) return;
    m_selection.Extend(CellPos(m_topLine, m_selection.Current().GetColumn()));
    m_selection.RepaintChange(old);
}

void SheetWindow::DragScrollRight() {
    if (m_layout->LastVisibleColumn(1) >= ColumnCount() - 1) return;
    CellSelection old(m_selection);
    if (!m_scroller->ScrollColumnsForward(1)) return;
    m_selection.Extend(CellPos(m_selection.Current().GetLine(), m_layout->LastVisibleColumn(0)));
    m_selection.RepaintChange(old);
}

void SheetWindow::DragScrollLeft() {
    if (m_leftColumn == 0) return;
    CellSelection old(m_selection);
    if (!m_scroller->ScrollColumnsBack(1)) return;
    m_selection.Extend(CellPos(m_selection.Current().GetLine(), m_leftColumn));
    m_selection.RepaintChange(old);
}
