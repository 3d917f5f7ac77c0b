#pragma once
// The backing image of a drawing window with its selected tools, its clip and the area that
// waits for Expose. Every drawing call paints into the image and schedules the screen copy;
// the canvas widget's paint event runs the pending Expose and copies the image to the screen.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <optional>

class Brush;
class Font;
class Pen;
class QPainter;
class QWidget;
class WindowPrivate;

class Surface {
public:
    Surface(WindowPrivate& window, QWidget& widget);

    // A new size keeps the pixels that stay; the new area waits for Expose.
    void Resize(const QSize& size);
    const QImage& Image() const { return m_image; }

    void Invalidate(const QRect& area);
    // Runs Expose for the pending area (after filling it with the background).
    void Flush();
    // The paint event: pending Expose, then the image to the screen.
    void PaintScreen(QWidget& widget, const QRegion& region);

    Pen* ChangePen(Pen* pen);
    Brush* ChangeBrush(Brush* brush);
    Font* ChangeFont(Font* font);
    Brush* ChangeBackground(Brush* brush);
    void SetDefaultBackground(const QColor& color) { m_defaultBackground = color; }
    QFont CurrentFont() const;

    void Fill(const QRect& area);
    void Invert(const QRect& area);
    void Line(QPoint from, QPoint to);
    void Outline(const QRect& area);
    QSize TextSize(const QString& text) const;
    // color and font may be null: the pen's colour and the selected font.
    void Text(QPoint bottomLeft, const QString& text, const QColor* color, const QFont* font);
    void Picture(const QRect& place, const QImage& picture);
    void Scroll(const QRect& area, int dx, int dy);
    void SetClip(const QRect& clip) { m_clip = clip; }
    void ResetClip() { m_clip.reset(); }

private:
    QRect EffectiveClip() const;
    QColor BackgroundColor() const;
    QColor PenColor() const;
    void Begin(QPainter& painter);
    void Touched(const QRect& area);

    WindowPrivate& m_window;
    QWidget& m_widget;
    QImage m_image;
    QRegion m_invalid;
    std::optional<QRect> m_exposing;
    std::optional<QRect> m_clip;
    bool m_flushing = false;
    bool m_painting = false;
    QRegion m_screenPending;
    Pen* m_pen = nullptr;
    Brush* m_brush = nullptr;
    Font* m_font = nullptr;
    Brush* m_background = nullptr;
    QColor m_defaultBackground = Qt::white;
};
