/*
 * Draws one grid cell on the sheet window, the frame first and then the text. The text step draws
 * a page-break line when asked, even for an empty text, then selects the style font, turns the
 * text into its display form and passes one or several rows to DrawRow. Pens and fonts are put
 * back after use, and Paint draws nothing while the window has no tools.
 */
#include "sheetview/paint/GridCellPainter.h"

#include "kit/gui/DrawObject.h"
#include "kit/gui/Font.h"
#include "kit/gui/Pen.h"
#include "sheetview/GridLayout.h"
#include "sheetview/paint/FontEntry.h"
#include "sheetview/paint/ToolSet.h"
#include "sheetview/SheetWindow.h"

namespace {

// The pixels between the grid lines of a cell rectangle.
Rectangle Inside(const Rectangle& r) {
    // A cell at x 10 with width 50 gives x 11 and width 48.
    return Rectangle(r.x + 1, r.y + 1, r.width - 2, r.height - 2);
}

} // namespace

GridCellPainter::GridCellPainter(SheetWindow* window) : CellPainter(window), m_sheet(window) {
    m_framed = 1;
}

int GridCellPainter::LinesNeeded() {
    // Formatting and the style font come before the measuring, because both change the width; the
    // base call then uses up the text.
    FormatText();
    FontEntry* entry = m_sheet->StyleFont(m_textStyle);
    Font* previous = entry ? m_sheet->ChangeFont(entry->GetFont()) : nullptr;
    const int rows = CellPainter::LinesNeeded();
    if (entry) m_sheet->ChangeFont(previous);
    return rows;
}

void GridCellPainter::DrawFrame() {
    ToolSet* tools = m_sheet->Tools();
    if (!tools) return;
    const Rectangle& r = m_rect;
    m_sheet->SetClip(m_sheet->Layout().ClipToScrollBars(r));
    Pen* previous = m_sheet->ChangePen(tools->GridPen());
    m_sheet->DrawLine(Point(r.Left(), r.Bottom()), Point(r.Right(), r.Bottom()));
    m_sheet->DrawLine(Point(r.Right(), r.Bottom()), Point(r.Right(), r.Top()));
    m_sheet->ChangePen(previous);
    m_sheet->ResetClip();
}

void GridCellPainter::DrawText() {
    ToolSet* tools = m_sheet->Tools();
    if (!tools) return;
    const Rectangle& r = m_rect;
    if (m_pageBreak) {
        m_sheet->SetClip(m_sheet->Layout().ClipToScrollBars(r));
        Pen* previous = m_sheet->ChangePen(tools->BreakPen());
        m_sheet->DrawLine(Point(r.Left(), r.Top() + 1), Point(r.Right(), r.Top() + 1));
        m_sheet->ChangePen(previous);
        m_sheet->ResetClip();
    }
    if (m_text.isEmpty()) return;
    FontEntry* entry = m_sheet->StyleFont(m_textStyle);
    if (!entry) return;
    const int h = entry->Height();
    m_rowHeight = h;
    Font* previous = m_sheet->ChangeFont(entry->GetFont());
    // This replaces m_text, so the sign test below looks at the display form, and a negative
    // number whose pattern does not start with '-' keeps the text colour.
    const int numeric = FormatText();
    const Color& color = numeric && m_text.CharAt(0) == '-' ? tools->NegativeColor() : tools->TextColor();
    if (m_lineBreak && m_textRows > 1) {
        String row;
        // With top 100 and h 16 the rows end at 118 and 134; text left after m_textRows rows is
        // not drawn.
        for (int i = 1; i <= m_textRows && TakeRow(row); ++i)
            DrawRow(row, r.Top() + 2 + i * h, color);
    } else {
        DrawRow(m_text, r.Top() + 2 + h, color);
    }
    m_sheet->ChangeFont(previous);
}

void GridCellPainter::DrawRow(const String& row, int baseline, const Color& color) {
    const int w = m_sheet->TextSize(row.Text(), static_cast<int>(row.Length())).Width();
    TextObject text(Point(RowX(w), baseline), row.Text());
    text.SetColor(color);
    m_sheet->SetClip(m_sheet->Layout().ClipToScrollBars(Inside(m_rect)));
    m_sheet->Draw(text);
    m_sheet->ResetClip();
}
