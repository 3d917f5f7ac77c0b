/*
 * Paints a cell of the bar as a tab with cut upper corners and a small-font text. Frame and text
 * are separate steps that both take their pens, brushes, fonts and colour from the tool set and
 * draw nothing without one. Each step limits drawing to the cell and, before it returns, resets
 * the clip and puts back the tools it replaced, so that later painting on the window is
 * unaffected.
 */
#include "sheetview/paint/BarRowPainter.h"

#include "kit/gui/Brush.h"
#include "kit/gui/DrawObject.h"
#include "kit/gui/Font.h"
#include "kit/gui/Pen.h"
#include "kit/gui/Window.h"
#include "sheetview/paint/ToolSet.h"

namespace {

// The bar's clip: the cell with its right and bottom edges.
void ClipTo(Window* bar, const Rectangle& r) {
    // A cell 80 wide gets a clip 81 wide; without the extra unit the right and bottom lines of the
    // frame would be cut off.
    bar->SetClipRectangle(Rectangle(r.x, r.y, r.width + 1, r.height + 1));
}

} // namespace

BarRowPainter::BarRowPainter(Window* bar, ToolSet* tools) : CellPainter(bar), m_tools(tools) {
    m_framed = 1;
}

void BarRowPainter::DrawFrame() {
    if (!m_tools) return;
    const Rectangle& r = m_rect;
    ClipTo(m_window, r);
    // A plain cell keeps the background already there and gets only the outline.
    if (!m_plain) {
        Brush* previous = m_window->ChangeBrush(m_tools->BackgroundBrush());
        m_window->PaintRectangle(Rectangle(r.x, r.y, r.width + 1, r.height + 1));
        m_window->ChangeBrush(previous);
    }
    // The first point is repeated at the end, so seven points give six lines and a closed shape.
    // With Left 10 and Top 0, the left corner is cut from (10,3) to (12,1).
    const Point outline[] = {{r.Left(), r.Bottom()},      {r.Left(), r.Top() + 3},
                             {r.Left() + 2, r.Top() + 1}, {r.Right() - 2, r.Top() + 1},
                             {r.Right(), r.Top() + 3},    {r.Right(), r.Bottom()},
                             {r.Left(), r.Bottom()}};
    Pen* previous = m_window->ChangePen(m_tools->TextPen());
    for (unsigned i = 1; i < sizeof outline / sizeof outline[0]; ++i)
        m_window->DrawLine(outline[i - 1], outline[i]);
    m_window->ChangePen(previous);
    m_window->ResetClipRegion();
}

void BarRowPainter::DrawText() {
    if (m_text.isEmpty() || !m_tools) return;
    Font* previous = m_window->ChangeFont(m_tools->SmallFont());
    // Measured after the font change, since the width depends on the font in use.
    const int w = m_window->TextSize(m_text.Text(), static_cast<int>(m_text.Length())).Width();
    int x = m_rect.Left() + 2;
    // Alignment 1 matters only for a text wider than the cell: its end is then kept in view and
    // its beginning clipped. A text that fits starts 2 from the left edge.
    if (m_alignment == 1 && w > m_rect.Width()) x = m_rect.Right() - w;
    // For Left 10, width 80 and a text 30 wide, x is 10 + 40 - 15 = 35.
    if (m_alignment == 2) x = m_rect.Left() + m_rect.Width() / 2 - w / 2;
    TextObject text(Point(x, m_rect.Bottom()), m_text.Text());
    text.SetColor(m_tools->TextColor());
    ClipTo(m_window, m_rect);
    m_window->Draw(text);
    m_window->ResetClipRegion();
    m_window->ChangeFont(previous);
}
