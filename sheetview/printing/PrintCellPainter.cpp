/*
 * Draws a printed cell on a printer window: four grid lines, then the text in its style font from
 * the font table. Rows come from the base class when wrapping is on, and DrawRow shortens a row
 * that is still too wide before placing it. Without tools no frame is drawn, and without a font
 * table no text.
 */
#include "sheetview/printing/PrintCellPainter.h"

#include "kit/gui/DrawObject.h"
#include "kit/gui/Font.h"
#include "kit/gui/Pen.h"
#include "kit/gui/Window.h"
#include "sheetview/paint/FontEntry.h"
#include "sheetview/paint/FontTable.h"
#include "sheetview/paint/ToolSet.h"
#include "sheetview/printing/SheetPrinter.h"

PrintCellPainter::PrintCellPainter(Window* printer, ToolSet* tools, FontTable* fonts, const String& faceName)
    : CellPainter(printer), m_tools(tools), m_fonts(fonts), m_faceName(faceName) {
    // Texts are centred until the caller sets another alignment.
    m_alignment = 2;
}

PrintCellPainter::PrintCellPainter(SheetPrinter* printer)
    : PrintCellPainter(printer, printer->Tools(), printer->Fonts(), printer->FaceName()) {
    // DrawText clips to the cell only when this pointer is set, which the other constructor does
    // not do.
    m_printer = printer;
}

FontEntry* PrintCellPainter::StyleEntry() const {
    return m_fonts ? m_fonts->StyleEntry(m_window, m_textStyle, m_faceName) : nullptr;
}

int PrintCellPainter::RowWidth(const String& row) const {
    return m_window->TextSize(row.Text(), static_cast<int>(row.Length())).Width();
}

int PrintCellPainter::LinesNeeded() {
    // The display form can be wider or narrower than the raw text, so it is made before measuring;
    // the text is used up afterwards.
    FormatText();
    FontEntry* entry = StyleEntry();
    Font* previous = entry ? m_window->ChangeFont(entry->GetFont()) : nullptr;
    const int rows = CellPainter::LinesNeeded();
    if (entry) m_window->ChangeFont(previous);
    return rows;
}

void PrintCellPainter::DrawFrame() {
    if (!m_tools) return;
    const Rectangle& r = m_rect;
    Pen* previous = m_window->ChangePen(m_tools->GridPen());
    m_window->DrawLine(Point(r.Left(), r.Bottom()), Point(r.Left(), r.Top()));
    m_window->DrawLine(Point(r.Left(), r.Top()), Point(r.Right(), r.Top()));
    m_window->DrawLine(Point(r.Left(), r.Bottom()), Point(r.Right(), r.Bottom()));
    m_window->DrawLine(Point(r.Right(), r.Bottom()), Point(r.Right(), r.Top()));
    m_window->ChangePen(previous);
}

void PrintCellPainter::DrawText() {
    if (m_text.isEmpty()) return;
    FontEntry* entry = StyleEntry();
    if (!entry) return;
    const int h = entry->Height();
    m_rowHeight = h;
    Font* previous = m_window->ChangeFont(entry->GetFont());
    // One pixel is added each way because the cell owns its right and bottom edge lines.
    if (m_printer) m_printer->SetClip(Rectangle(m_rect.x, m_rect.y, m_rect.width + 1, m_rect.height + 1));
    FormatText();
    if (m_lineBreak && m_textRows > 1) {
        String row;
        for (int i = 1; i <= m_textRows && TakeRow(row); ++i)
            DrawRow(row, m_rect.Top() + 2 + i * h);
    } else {
        DrawRow(m_text, m_rect.Top() + 2 + h);
    }
    if (m_printer) m_printer->ResetClip();
    m_window->ChangeFont(previous);
}

void PrintCellPainter::DrawRow(String row, int baseline) {
    const int limit = m_rect.Width();
    if (limit <= 0) return;
    int fromEnd = 1;
    int w = RowWidth(row);
    while (w > limit && !row.isEmpty()) {
        // Left-aligned rows lose characters at the end and right-aligned ones at the start.
        // Centred rows alternate, beginning at the end: "ABCDE" becomes "ABCD", "BCD", then "BC".
        // The row is a copy, so m_text is untouched.
        const bool dropLast = m_alignment == 0 || (m_alignment == 2 && fromEnd);
        if (dropLast)
            row.SetLength(row.Length() - 1);
        else
            row.DeleteFirstChar();
        fromEnd = !fromEnd;
        // Measured again after each cut, so the placement below uses the final width.
        w = RowWidth(row);
    }
    int x = m_rect.Left() + 2;
    // For left 100, width 80 and a row 30 wide, x is 180 - 30 - 1 = 149 here and 100 + 40 - 15 - 1
    // = 124 when centred.
    if (m_alignment == 1) x = m_rect.Right() - w - 1;
    if (m_alignment == 2) x = m_rect.Left() + m_rect.Width() / 2 - w / 2 - 1;
    m_window->Draw(TextObject(Point(x, baseline), row.Text()));
}
