// The copy block's dotted frame. Each edge is drawn as one segment per visible line (vertical
// edges) or column (horizontal edges), from the bottom end to the top end and from the left end
// to the right end, so that the dots keep their places when the grid shifts by whole lines or
// columns. The dots stand on a solid line of the background colour (the light pen), since the gaps
// of a dotted line let through what lies under them, and the frame lies on the grid lines.
#include "sheetview/CopyBlock.h"

#include "core/table/TableData.h"
#include "kit/gui/Pen.h"
#include "sheetview/GridLayout.h"
#include "sheetview/paint/ToolSet.h"
#include "sheetview/SheetWindow.h"

CopyBlock::CopyBlock(SheetWindow* window) : CellSelection(window) {}

CopyBlock::~CopyBlock() = default;

void CopyBlock::Assign(const CellSelection& selection) {
    m_window = selection.GetWindow();
    m_anchor = selection.Anchor();
    m_current = selection.Current();
    m_topLeft = selection.TopLeft();
    m_bottomRight = selection.BottomRight();
    m_wholeLines = selection.isWholeLines();
    m_wholeColumns = selection.isWholeColumns();
    m_enabled = 0;
    m_shown = 0;
    m_rect = Rectangle();
}

void CopyBlock::Clamp() {
    const int lastLine = WindowLines() - 1;
    if (m_topLeft.GetLine() > lastLine) {
        m_enabled = 0;
        m_shown = 0;
        return;
    }
    if (m_bottomRight.GetLine() <= lastLine) return;
    if (m_anchor.GetLine() > lastLine) m_anchor = CellPos(lastLine, m_anchor.GetColumn());
    if (m_current.GetLine() > lastLine) m_current = CellPos(lastLine, m_current.GetColumn());
    Normalise();
}

int CopyBlock::CalcRect() {
    m_rect = Rectangle();
    m_left = m_top = m_right = m_bottom = 0;
    if (!m_window || !isOnScreen()) return 0;
    const SheetWindow& w = *m_window;
    const GridLayout& layout = w.Layout();
    const Rectangle cells = layout.CellsRect();
    const Rectangle limit = layout.ClipToScrollBars(Rectangle(cells.x, cells.y, cells.width, cells.height));
    m_top = m_topLeft.GetLine() >= w.TopLine();
    m_bottom = m_bottomRight.GetLine() <= layout.LastVisibleLine(0);
    m_left = m_topLeft.GetColumn() >= w.LeftColumn();
    m_right = m_bottomRight.GetColumn() <= layout.LastVisibleColumn(0);
    const int top = m_top ? layout.LineRect(m_topLeft.GetLine()).Top() : cells.Top();
    int bottom = m_bottom ? layout.LineRect(m_bottomRight.GetLine()).Bottom() : cells.Bottom();
    const int left = m_left ? layout.ColumnRect(m_topLeft.GetColumn()).Left() : cells.Left();
    int right = m_right ? layout.ColumnRect(m_bottomRight.GetColumn()).Right() : cells.Right();
    if (bottom > limit.Bottom()) {
        bottom = limit.Bottom();
        m_bottom = 0;
    }
    if (right > limit.Right()) {
        right = limit.Right();
        m_right = 0;
    }
    m_rect = Rectangle(left, top, right - left, bottom - top);
    return 1;
}

// Each segment covers the pixels of its own line or column (below its top edge, right of its
// left edge). The edges of the heading row and of the line-number column are theirs: a block that
// begins at the top line or the left column draws no edge on them.
void CopyBlock::DrawFrame() {
    const SheetWindow& w = *m_window;
    const GridLayout& layout = w.Layout();
    const Rectangle cells = layout.CellsRect();
    const Rectangle& r = m_rect;
    const int left = m_left && r.Left() > cells.Left();
    const int top = m_top && r.Top() > cells.Top();
    const int lastLine = layout.LastVisibleLine(0);
    const int lastColumn = layout.LastVisibleColumn(0);
    int y = cells.Top();
    for (int i = w.TopLine(); i <= lastLine && i <= m_bottomRight.GetLine(); ++i) {
        const int h = layout.LineHeight(*w.GetTableData()->Lines().At(i));
        if (i >= m_topLeft.GetLine()) {
            if (left) m_window->DrawLine(Point(r.Left(), y + h), Point(r.Left(), y + 1));
            if (m_right) m_window->DrawLine(Point(r.Right(), y + h), Point(r.Right(), y + 1));
        }
        y += h;
    }
    int x = cells.Left();
    for (int c = w.LeftColumn(); c <= lastColumn && c <= m_bottomRight.GetColumn(); ++c) {
        const int width = w.DisplayColumns().ColumnAt(c)->PixelWidth();
        if (c >= m_topLeft.GetColumn()) {
            if (m_bottom) m_window->DrawLine(Point(x + 1, r.Bottom()), Point(x + width, r.Bottom()));
            if (top) m_window->DrawLine(Point(x + 1, r.Top()), Point(x + width, r.Top()));
        }
        x += width;
    }
}

void CopyBlock::DrawWith(Pen* under, Pen* pen) {
    ToolSet* tools = m_window ? m_window->Tools() : nullptr;
    if (!tools || !m_enabled || !m_shown || !CalcRect()) return;
    Pen* previous = m_window->ChangePen(under ? under : pen);
    m_window->SetClip(m_rect);
    DrawFrame();
    if (under) {
        m_window->ChangePen(pen);
        DrawFrame();
    }
    m_window->ResetClip();
    m_window->ChangePen(previous);
}

void CopyBlock::DrawMark() {
    ToolSet* tools = m_window ? m_window->Tools() : nullptr;
    if (tools) DrawWith(tools->LightPen(), tools->CopyPen());
}

void CopyBlock::EraseMark() {
    ToolSet* tools = m_window ? m_window->Tools() : nullptr;
    if (tools) DrawWith(nullptr, tools->GridPen());
}
