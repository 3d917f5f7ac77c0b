/*
 * Measures and draws the rows of a label text in the printer's font for the current text style.
 * SetRow supplies a row with its width, and DrawText then passes control to DrawRow, which
 * shortens the row to the rectangle and prints it. Both measuring and drawing put the window's
 * previous font back.
 */
#include "directories/labels/LabelItem.h"

#include "directories/labels/LabelPrinter.h"
#include "kit/gui/Font.h"
#include "sheetview/paint/FontEntry.h"

LabelItem::LabelItem(LabelPrinter* printer) : CellPainter(printer), m_printer(printer) {}

int LabelItem::LinesNeeded() {
    FontEntry* entry = m_printer->GetFontEntry(m_textStyle);
    // The base class counts with the window's font, so the label font must be set before the call.
    // Without an entry the current font is used.
    Font* previous = entry ? m_window->ChangeFont(entry->GetFont()) : nullptr;
    const int rows = CellPainter::LinesNeeded();
    if (entry) m_window->ChangeFont(previous);
    return rows;
}

void LabelItem::SetRow(const String& row, int width) {
    SetText(row);
    // DrawRow trusts this width for the full row and measures again only after cutting, so it must
    // belong to the same text and font.
    m_width = width;
}

void LabelItem::DrawText() {
    DrawRow();
}

void LabelItem::DrawRow() {
    if (m_text.isEmpty() || m_rect.Width() <= 0) return;
    const int available = m_rect.Width() + 1;
    FontEntry* entry = m_printer->GetFontEntry(m_textStyle);
    if (!entry) return;
    Font* previous = m_window->ChangeFont(entry->GetFont());
    unsigned length = m_text.Length();
    int width = m_width;
    // Characters are dropped from the end until the row fits; with a rectangle width of 100, a row
    // of 101 still counts as fitting.
    while (length > 0 && width > available) {
        --length;
        width = m_window->TextSize(m_text.Text(), static_cast<int>(length)).Width();
    }
    if (length > 0) {
        // The cut is made on a copy, so m_text stays whole for another drawing.
        String row(m_text);
        row.SetLength(length);
        m_window->TextPrint(Point(m_rect.Left(), m_rect.Top() + entry->Height() + 2), row.Text());
    }
    m_window->ChangeFont(previous);
}
