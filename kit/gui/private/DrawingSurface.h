#pragma once
// What a kit window draws on, and a printer as well: the selected pen, brush, font and
// background, the program's clip, and the drawing calls behind Window's. The target is a
// window's backing image (Surface) or the page of a print job (PageSurface); each opens the
// painter of one drawing call in its own way and measures texts for its own device.
#include <QColor>
#include <QFont>
#include <QRect>
#include <array>
#include <optional>

class Brush;
class Font;
class Pen;
class QImage;
class QPaintDevice;
class QPainter;
class QString;

class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;
    virtual ~DrawingSurface() = default;

    Pen* ChangePen(Pen* pen);
    Brush* ChangeBrush(Brush* brush);
    Font* ChangeFont(Font* font);
    Brush* ChangeBackground(Brush* brush);
    void SetDefaultBackground(const QColor& color) { m_defaultBackground = color; }
    QFont CurrentFont() const;

    // The area that can be drawn on, from (0, 0).
    virtual QRect Bounds() const = 0;

    void Fill(const QRect& area);
    virtual void Invert(const QRect& area) = 0;
    void Line(QPoint from, QPoint to);
    void Outline(const QRect& area);
    QSize TextSize(const QString& text) const;
    // The widths of the code page's bytes alone in the selected font.
    const std::array<int, 256>& ByteAdvances() const;
    // color and font may be null: the pen's colour and the selected font.
    void Text(QPoint bottomLeft, const QString& text, const QColor* color, const QFont* font);
    void Picture(const QRect& place, const QImage& picture);
    void SetClip(const QRect& clip) { m_clip = clip; }
    void ResetClip() { m_clip.reset(); }

protected:
    // The painter of one drawing call, clipped to EffectiveClip; null when nothing can be drawn
    // now. EndPainting closes it again.
    virtual QPainter* BeginPainting() = 0;
    virtual void EndPainting(QPainter& painter) = 0;
    // The device that texts are measured for, and the font used while none is selected.
    virtual const QPaintDevice* MetricsDevice() const = 0;
    virtual QFont DefaultFont() const = 0;
    // Drawing has changed this area.
    virtual void Touched(const QRect&) {}
    // The bounds and the program's clip.
    virtual QRect EffectiveClip() const;

    QColor BackgroundColor() const;
    QColor PenColor() const;

private:
    Pen* m_pen = nullptr;
    Brush* m_brush = nullptr;
    Font* m_font = nullptr;
    Brush* m_background = nullptr;
    QColor m_defaultBackground = Qt::white;
    std::optional<QRect> m_clip;
};
