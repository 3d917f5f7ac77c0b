#pragma once
// A pen draws lines and outlines, and gives printed text its colour.
#include "kit/base/Color.h"

// Line styles, numbered as the program refers to them.
enum StdLineStyle { StdLineSolid = 0, StdLineDotted = 2 };

class Pen {
public:
    explicit Pen(const Color& color, int lineStyle = StdLineSolid, int width = 1)
        : m_color(color), m_lineStyle(lineStyle), m_width(width < 1 ? 1 : width) {}

    const Color& GetColor() const { return m_color; }
    int LineStyle() const { return m_lineStyle; }
    int Width() const { return m_width; }

private:
    Color m_color;
    int m_lineStyle;
    int m_width;
};
