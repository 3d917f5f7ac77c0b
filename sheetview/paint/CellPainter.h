#pragma once
// Draws one text in one rectangle of a window or printer: a grid cell, a heading or line number, a
// row of the worksheet bar, a printed cell. The base keeps the rectangle, the text and the drawing
// settings and wraps texts into rows; each painter draws its own frame and text.
//
// Protocol: a caller makes one painter on the stack for a paint pass, sets it up with the setters,
// calls Paint (the frame when framed, then the text) or LinesNeeded, changes the rectangle, text
// and per-line settings, paints again, and lets it go. The window, pattern and field format belong
// to the caller and must outlive the painter.
//
// Rectangles are cell rectangles of the grid window: (x, y, w, h) owns the pixels x..x + w and
// y..y + h, its right and bottom edges being its grid lines. A text is placed by the bottom-left
// corner of its text box.
#include "core/text/String.h"
#include "kit/base/Color.h"
#include "kit/base/Geometry.h"

class FieldFormat;
class Window;

class CellPainter {
public:
    explicit CellPainter(Window* window);
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;
    virtual ~CellPainter();

    // The number of rows the text needs in the rectangle's width, or 0 for at most one row. It
    // consumes the text: a caller that measures and then draws sets the text again.
    virtual int LinesNeeded();
    void Paint();
    virtual void DrawFrame() {}
    virtual void DrawText() {}

    // Moves the next row of the text into row; 1 when a row was delivered. Break characters are
    // all but the letters and digits (the code page's national letters count as letters).
    int TakeRow(String& row);

    void SetRect(Point topLeft, Dimension size) { m_rect = Rectangle(topLeft, size); }
    void SetRect(const Rectangle& rect) { m_rect = rect; }
    void SetText(const String& text) { m_text = text; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    void SetVerticalAlignment(int placement) { m_verticalPlacement = placement; }
    void SetTextRows(int rows) { m_textRows = rows; }
    void SetLineBreak(int on) { m_lineBreak = on; }
    void SetFormat(const String& pattern) { m_pattern = &pattern; }
    void SetProtected(int on) { m_protected = on; }
    void SetFieldFormat(const FieldFormat* format) { m_fieldFormat = format; }
    void SetPageBreak(int on) { m_pageBreak = on; }
    void SetFontStyle(int style) { m_textStyle = style; }
    void SetFramed(int on) { m_framed = on; }
    Window* GetWindow() const { return m_window; }
    const Rectangle& GetRect() const { return m_rect; }
    const String& GetText() const { return m_text; }

    // A national letter of the internal code page (1252): À..ÿ without × and ÷, Š š Œ œ Ž ž Ÿ.
    static int isLetterOrDigit(unsigned char c);

protected:
    // The text in its display form when a field format is set; 1 when the format is a number or
    // an amount (whose negative values take the negative colour).
    int FormatText();
    // The x of a row of width w for the alignment (0 left, 1 right, 2 centred).
    int RowX(int w) const;
    // Cuts row, wider than limit, after its last break character that fits (else where the width
    // is used up) and keeps the rest as the text; 0 when not even its first character fits.
    int CutRow(String& row, int limit);

    Window* m_window;
    Rectangle m_rect;
    int m_rowHeight = 0;
    String m_text;
    int m_alignment = 0;
    int m_verticalPlacement = 0;
    int m_textRows = 0;
    int m_lineBreak = 0;
    const String* m_pattern = nullptr;
    int m_protected = 0;
    const FieldFormat* m_fieldFormat = nullptr;
    int m_pageBreak = 0;
    int m_textStyle = 0;
    int m_framed = 0;
};
