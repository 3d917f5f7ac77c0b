/*
 * Turns a style code into a font and measures that font's text height on the surface; without a
 * surface the height stays 0.
 */
#include "sheetview/paint/FontEntry.h"

#include "kit/gui/Font.h"
#include "kit/gui/Window.h"

namespace {

int PointSizeOf(int style) {
    static const int sizes[] = {10, 12, 14, 8};
    // Thirds of the code pick the size, the remainder the variant: style 7 gives sizes[2], 14
    // points, and 7 % 3 = 1, bold.
    return style >= 0 && style <= 11 ? sizes[style / 3] : 10;
}

} // namespace

FontEntry::FontEntry(Window* surface, int style, const String& faceName)
    : m_style(style),
      m_font(std::make_unique<Font>(StdFamilySans, Dimension(PointSizeOf(style), 0), faceName.Text())) {
    const int variant = style >= 0 && style <= 11 ? style % 3 : 0;
    if (variant == 1) m_font->SetBold();
    if (variant == 2) m_font->SetItalic();
    MeasureHeight(surface);
}

FontEntry::~FontEntry() = default;

void FontEntry::MeasureHeight(Window* surface) {
    if (!surface) return;
    Font* previous = surface->ChangeFont(m_font.get());
    m_height = surface->TextSize("1").Height();
    surface->ChangeFont(previous);
}
