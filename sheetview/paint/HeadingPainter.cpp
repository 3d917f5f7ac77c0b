/*
 * Draws a raised button and its bold text on the sheet window. The frame has to come before the
 * text, since its brush fills the whole cell. Both steps select their tools, clip to the part
 * clear of the scroll bars, draw, and then select the previous tools again.
 */
#include "sheetview/paint/HeadingPainter.h"

#include "kit/gui/Brush.h"
#include "kit/gui/DrawObject.h"
#include "kit/gui/Font.h"
#include "kit/gui/Pen.h"
#include "sheetview/GridLayout.h"
#include "sheetview/paint/ToolSet.h"
#include "sheetview/SheetWindow.h"

HeadingPainter::HeadingPainter(SheetWindow* window) : CellPainter(window), m_sheet(window) {
    m_alignment = 2;
    m_framed = 1;
}

void HeadingPainter::DrawFrame() {
    ToolSet* tools = m_sheet->Tools();
    if (!tools) return;
    const Rectangle& r = m_rect;
    m_sheet->SetClip(m_sheet->Layout().ClipToScrollBars(r));
    Brush* previousBrush = m_sheet->ChangeBrush(tools->FaceBrush());
    // The cell owns the pixels x..x + width, so the fill is one larger each way: width 50 covers
    // 51 pixels, including the right edge.
    m_sheet->PaintRectangle(Rectangle(r.x, r.y, r.width + 1, r.height + 1));
    m_sheet->ChangeBrush(previousBrush);
    Pen* previousPen = m_sheet->ChangePen(tools->TextPen());
    m_sheet->DrawLine(Point(r.Left(), r.Bottom()), Point(r.Left(), r.Top()));
    m_sheet->DrawLine(Point(r.Left(), r.Bottom()), Point(r.Right(), r.Bottom()));
    m_sheet->DrawLine(Point(r.Right(), r.Bottom()), Point(r.Right(), r.Top()));
    // The returned pen is ignored on purpose: previousPen already holds the one to select back at
    // the end.
    m_sheet->ChangePen(tools->LightPen());
    m_sheet->DrawLine(Point(r.Left() + 1, r.Bottom() - 1), Point(r.Left() + 1, r.Top() + 1));
    m_sheet->DrawLine(Point(r.Left() + 1, r.Top() + 1), Point(r.Right() - 2, r.Top() + 1));
    m_sheet->ChangePen(previousPen);
    m_sheet->ResetClip();
}

int HeadingPainter::Baseline(int textHeight) const {
    // For top 0, height 40 and text height 16 the text box ends at 18 for placement 0, at 40 - 12
    // = 28 for 2, and at 38 otherwise.
    if (m_verticalPlacement == 0) return m_rect.Top() + textHeight + 2;
    if (m_verticalPlacement == 2) return m_rect.Bottom() - (m_rect.Height() - textHeight) / 2;
    return m_rect.Bottom() - 2;
}

void HeadingPainter::DrawText() {
    ToolSet* tools = m_sheet->Tools();
    if (m_text.isEmpty() || !tools) return;
    Font* previous = m_sheet->ChangeFont(tools->BoldFont());
    const int h = m_sheet->TextSize("A").Height();
    const int w = m_sheet->TextSize(m_text.Text(), static_cast<int>(m_text.Length())).Width();
    TextObject text(Point(m_rect.Left() + m_rect.Width() / 2 - w / 2, Baseline(h)), m_text.Text());
    text.SetColor(m_protected ? tools->HighlightColor() : tools->TextColor());
    m_sheet->SetClip(m_sheet->Layout().ClipToScrollBars(m_rect));
    m_sheet->Draw(text);
    m_sheet->ResetClip();
    m_sheet->ChangeFont(previous);
}
