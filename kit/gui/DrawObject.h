#pragma once
// Objects that a window draws with Window::Draw: a text with its own colour and font, and a
// bitmap stretched into a rectangle. Neither owns the font or bitmap it refers to.
#include "kit/base/Color.h"
#include "kit/base/Geometry.h"

#include <optional>
#include <string>

class Bitmap;
class Font;
class DrawingSurface;

class DrawObject {
public:
    virtual ~DrawObject() = default;

private:
    friend class Window;
    virtual void DrawOn(DrawingSurface& surface) const = 0;
};

// A text placed by the bottom-left corner of its text box. Without a colour of its own it takes
// the selected pen's colour, without a font the selected font.
class TextObject : public DrawObject {
public:
    TextObject(Point bottomLeft, const char* text) : m_position(bottomLeft), m_text(text ? text : "") {}

    void SetPosition(Point bottomLeft) { m_position = bottomLeft; }
    void SetText(const char* text) { m_text = text ? text : ""; }
    void SetColor(const Color& color) { m_color = color; }
    void SetFont(Font* font) { m_font = font; }

private:
    void DrawOn(DrawingSurface& surface) const override;

    Point m_position;
    std::string m_text;
    std::optional<Color> m_color;
    Font* m_font = nullptr;
};

class BitmapObject : public DrawObject {
public:
    explicit BitmapObject(const Bitmap* bitmap) : m_bitmap(bitmap) {}

    // The rectangle the bitmap is stretched into.
    void SetRectangle(const Rectangle& place) { m_place = place; }
    const Rectangle& GetRectangle() const { return m_place; }

private:
    void DrawOn(DrawingSurface& surface) const override;

    const Bitmap* m_bitmap;
    Rectangle m_place;
};
