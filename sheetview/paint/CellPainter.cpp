#include "sheetview/paint/CellPainter.h"

#include "core/table/FieldFormat.h"
#include "kit/gui/Window.h"

CellPainter::CellPainter(Window* window) : m_window(window) {}

CellPainter::~CellPainter() = default;

void CellPainter::Paint() {
    if (m_framed) DrawFrame();
    DrawText();
}

int CellPainter::isLetterOrDigit(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return 1;
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7 ? 1 : 0;
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
        return 1;
    default:
        return 0;
    }
}

// A row ends after its last break character when it has one, else where the width is used up;
// what follows, blanks included, stays for the next row.
int CellPainter::TakeRow(String& row) {
    if (m_text.isEmpty()) return 0;
    const int limit = m_rect.Width() - 2;
    if (limit <= 0) return 0;
    row = m_text;
    m_text.Clear();
    if (m_window->TextSize(row.Text(), static_cast<int>(row.Length())).Width() <= limit) return 1;
    return CutRow(row, limit);
}

// The cut itself, for a row known to be wider than limit.
int CellPainter::CutRow(String& row, int limit) {
    const char* chars = row.Text();
    const unsigned length = row.Length();
    const int* advances = m_window->ByteAdvances();
    int used = 0;
    unsigned taken = 0;
    unsigned afterBreak = 0;
    while (taken < length) {
        const int w = advances[static_cast<unsigned char>(chars[taken])];
        if (taken == 0 && w >= limit) return 0;
        if (used + w >= limit) break;
        used += w;
        if (!isLetterOrDigit(static_cast<unsigned char>(chars[taken]))) afterBreak = taken + 1;
        ++taken;
    }
    const unsigned end = afterBreak ? afterBreak : taken;
    String rest;
    rest.Assign(chars + end, length - end);
    m_text = rest;
    row.SetLength(end);
    return 1;
}

// A text that fits the width is measured once, without being copied into a row; a wider one is
// not measured again before its first cut.
int CellPainter::LinesNeeded() {
    if (m_text.isEmpty()) return 0;
    const int limit = m_rect.Width() - 2;
    if (limit <= 0 || m_window->TextSize(m_text.Text(), static_cast<int>(m_text.Length())).Width() <= limit) {
        m_text.Clear();
        return 0;
    }
    String row = m_text;
    m_text.Clear();
    int rows = CutRow(row, limit);
    if (!rows) return 0;
    while (TakeRow(row))
        ++rows;
    m_text.Clear();
    return rows >= 2 ? rows : 0;
}

int CellPainter::FormatText() {
    if (!m_fieldFormat) return 0;
    static const String noPattern;
    m_fieldFormat->DisplayText(m_text, m_pattern ? *m_pattern : noPattern);
    const int type = m_fieldFormat->Type();
    return type == FieldFormat::Number || type == FieldFormat::Amount ? 1 : 0;
}

int CellPainter::RowX(int w) const {
    if (m_alignment == 1) return m_rect.Right() - w;
    if (m_alignment == 2) return m_rect.Left() + m_rect.Width() / 2 - w / 2;
    return m_rect.Left() + 2;
}
