#pragma once
// The drawing tools of one surface (the screen, or a printer job), made once when the surface's
// owner is made: three colours, five pens, two brushes, four pointers and four fonts. The screen
// set (argument 0) takes the window colours of the system scheme as they are when it is made; a
// printer set (any other argument) draws in black and grey on white.
//
// Users select a tool into the surface with the kit's Change... calls and select the previous one
// again when done; the set owns its tools and outlives every selection.
#include "kit/base/Color.h"

#include <memory>

class Brush;
class Font;
class Pen;
class Pointer;

class ToolSet {
public:
    explicit ToolSet(int printer);
    ToolSet(const ToolSet&) = delete;
    ToolSet& operator=(const ToolSet&) = delete;
    ~ToolSet();

    // Cell, heading and bar text; protected headings and line numbers; negative numbers.
    const Color& TextColor() const { return m_textColor; }
    const Color& HighlightColor() const { return m_highlightColor; }
    const Color& NegativeColor() const { return m_negativeColor; }
    // Outer button edges, cursor frame, bar outline; inner button highlight; cell grid; the
    // dotted page-break line; the dotted copy-block frame.
    Pen* TextPen() const { return m_textPen.get(); }
    Pen* LightPen() const { return m_lightPen.get(); }
    Pen* GridPen() const { return m_gridPen.get(); }
    Pen* BreakPen() const { return m_breakPen.get(); }
    Pen* CopyPen() const { return m_copyPen.get(); }
    // Heading buttons and the scroll corner; the cursor cell, editor strip and current bar cells.
    Brush* FaceBrush() const { return m_faceBrush.get(); }
    Brush* BackgroundBrush() const { return m_backgroundBrush.get(); }
    Pointer* TextPointer() const { return m_textPointer.get(); }
    Pointer* NormalPointer() const { return m_normalPointer.get(); }
    Pointer* WaitPointer() const { return m_waitPointer.get(); }
    // Near the right edge of a column heading (pointer resource 1002).
    Pointer* ResizePointer() const { return m_resizePointer.get(); }
    // The window font of grid windows; headings and line numbers; a protected editor text; the
    // rows of the worksheet bar.
    Font* StandardFont() const { return m_standardFont.get(); }
    Font* BoldFont() const { return m_boldFont.get(); }
    Font* LightFont() const { return m_lightFont.get(); }
    Font* SmallFont() const { return m_smallFont.get(); }

private:
    Color m_textColor;
    Color m_highlightColor;
    Color m_negativeColor;
    std::unique_ptr<Pen> m_textPen;
    std::unique_ptr<Pen> m_lightPen;
    std::unique_ptr<Pen> m_gridPen;
    std::unique_ptr<Pen> m_breakPen;
    std::unique_ptr<Pen> m_copyPen;
    std::unique_ptr<Brush> m_faceBrush;
    std::unique_ptr<Brush> m_backgroundBrush;
    std::unique_ptr<Pointer> m_textPointer;
    std::unique_ptr<Pointer> m_normalPointer;
    std::unique_ptr<Pointer> m_waitPointer;
    std::unique_ptr<Pointer> m_resizePointer;
    std::unique_ptr<Font> m_standardFont;
    std::unique_ptr<Font> m_boldFont;
    std::unique_ptr<Font> m_lightFont;
    std::unique_ptr<Font> m_smallFont;
};
