#pragma once
// One text style of worksheet lines made for one surface: its font and the height of its text
// there, measured once when the entry is made. The twelve style codes are 10, 12, 14 and 8 points
// for 0..2, 3..5, 6..8 and 9..11, each group normal, bold and italic; any other code makes a
// normal 10-point font.
#include "core/text/String.h"

#include <memory>

class Font;
class Window;

class FontEntry {
public:
    FontEntry(Window* surface, int style, const String& faceName);
    FontEntry(const FontEntry&) = delete;
    FontEntry& operator=(const FontEntry&) = delete;
    ~FontEntry();

    Font* GetFont() const { return m_font.get(); }
    int Height() const { return m_height; }
    int StyleCode() const { return m_style; }

private:
    // The height of "1" in the font on the surface; the surface's font is selected back.
    void MeasureHeight(Window* surface);

    int m_style;
    int m_height = 0;
    std::unique_ptr<Font> m_font;
};
