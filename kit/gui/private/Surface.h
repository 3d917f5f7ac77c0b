#pragma once
// The backing image of a drawing window with the area that waits for Expose. Every drawing call
// (DrawingSurface) paints into the image and schedules the screen copy; the canvas widget's paint
// event runs the pending Expose and copies the image to the screen.
#include "kit/gui/private/DrawingSurface.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <optional>

class QWidget;
class WindowPrivate;

class Surface : public DrawingSurface {
public:
    Surface(WindowPrivate& window, QWidget& widget);

    // A new size keeps the pixels that stay; the new area waits for Expose.
    void Resize(const QSize& size);
    const QImage& Image() const { return m_image; }
    QRect Bounds() const override { return m_image.rect(); }

    void Invalidate(const QRect& area);
    // Runs Expose for the pending area (after filling it with the background).
    void Flush();
    // The paint event: pending Expose, then the image to the screen.
    void PaintScreen(QWidget& widget, const QRegion& region);

    void Invert(const QRect& area) override;
    void Scroll(const QRect& area, int dx, int dy);

protected:
    QPainter* BeginPainting() override;
    void EndPainting(QPainter& painter) override;
    // The backing image; before the canvas has a size, an image of the same resolution, so that
    // texts measured while the window is built have the sizes they are drawn with.
    const QPaintDevice* MetricsDevice() const override;
    QFont DefaultFont() const override;
    void Touched(const QRect& area) override;
    // During Expose, drawing is clipped to the exposed area as well.
    QRect EffectiveClip() const override;

private:
    WindowPrivate& m_window;
    QWidget& m_widget;
    QImage m_image;
    QPainter m_painter;
    QRegion m_invalid;
    std::optional<QRect> m_exposing;
    bool m_flushing = false;
    bool m_painting = false;
    QRegion m_screenPending;
};
