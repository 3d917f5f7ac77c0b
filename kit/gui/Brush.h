#pragma once
// A brush fills areas with one solid colour.
#include "kit/base/Color.h"

// The standard brushes, numbered as the program refers to them: the light grey of buttons and
// the darker grey of bars and busy backgrounds.
enum StdBrush { StdBrushLightGray = 3, StdBrushDarkGray = 4 };

class Brush {
public:
    explicit Brush(const Color& color) : m_color(color) {}
    explicit Brush(StdBrush brush)
        : m_color(brush == StdBrushLightGray ? Color(192, 192, 192) : Color(128, 128, 128)) {}

    const Color& GetColor() const { return m_color; }

private:
    Color m_color;
};
