#pragma once
// One text cell of the information panel: its text, its place in the panel's row (x and width,
// given in characters by the applications, turned into pixels when the panel stores the cell),
// its colour (a kit standard colour number: 0 black, 1 blue, 4 red, ...) and its alignment (0 left, 1 right).
// A default cell is not used; the text constructor makes a used one.
#include "core/text/String.h"

class InfoPanelCell {
public:
    InfoPanelCell() = default;
    // A used cell; right-aligned when right is not 0. x, width and colour are 0.
    InfoPanelCell(const String& text, int right);

    // Colour 4 (red) for a text with a '-', else 0; then the national thousands separators are
    // put into the stored number (and its '.' becomes the national decimal separator).
    void FormatAmount();

    int isUsed() const { return m_used; }
    void SetUsed(int used) { m_used = used ? 1 : 0; }
    const String& Text() const { return m_text; }
    int X() const { return m_x; }
    void SetX(int x) { m_x = x; }
    int Width() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int ColorNumber() const { return m_color; }
    void SetColorNumber(int color) { m_color = color; }
    int Alignment() const { return m_alignment; }

private:
    int m_used = 0;
    String m_text;
    int m_x = 0;
    int m_width = 0;
    int m_color = 0;
    int m_alignment = 0;
};
