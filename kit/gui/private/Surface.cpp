/*
 * Holds the canvas contents in an image, so the screen can be refreshed without asking the program
 * to draw again. Resize and Invalidate collect stale areas in m_invalid; Flush clears them to the
 * background and sends Expose, whose handlers draw back into the image through BeginPainting and
 * EndPainting. Touched then passes changed areas on to the screen. Two flags steer this:
 * m_flushing stops Flush from nesting, and m_painting makes Touched collect areas while a paint
 * event is running.
 */
#include "kit/gui/private/Surface.h"

#include "kit/gui/private/WindowPrivate.h"

#include <QWidget>
#include <utility>

namespace {

// Expose may mark areas again (a layout that changed); a few rounds settle it, more would
// only hide a window that marks itself for ever.
constexpr int kExposeRounds = 4;

Rectangle ToRectangle(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

Surface::Surface(WindowPrivate& window, QWidget& widget) : m_window(window), m_widget(widget) {}

void Surface::Resize(const QSize& size) {
    if (size == m_image.size()) return;
    QImage image(size, QImage::Format_RGB32);
    image.fill(BackgroundColor());
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, m_image);
    }
    // Must run before the move below, while m_image still has the old size. Growing from 100x50 to
    // 120x50 marks the 20x50 strip at x = 100; shrinking marks nothing.
    m_invalid += QRegion(image.rect()) - QRegion(m_image.rect());
    m_image = std::move(image);
}

// Only marks the area and asks for a paint event; Expose follows when that event, or a direct
// call, runs Flush. Parts outside the image are dropped.
void Surface::Invalidate(const QRect& area) {
    const QRect r = area & m_image.rect();
    if (r.isEmpty()) return;
    m_invalid += r;
    m_widget.update(r);
}

void Surface::Flush() {
    if (m_flushing) return;
    m_flushing = true;
    for (int round = 0; round < kExposeRounds && !m_invalid.isEmpty(); ++round) {
        // One Expose covers the bounding box of all that is pending: 10x10 areas at (0, 0) and
        // (90, 40) give a single 100x50 area. The intersection removes areas left over from a
        // larger image.
        const QRect area = m_invalid.boundingRect() & m_image.rect();
        // Cleared before Expose is sent, so that whatever the handler marks is kept for the next
        // round instead of being wiped afterwards.
        m_invalid = QRegion();
        if (area.isEmpty()) continue;
        QPainter(&m_image).fillRect(area, BackgroundColor());
        Touched(area);
        m_exposing = area;
        m_window.Send(ExposeEvt(ToRectangle(area)));
        m_exposing.reset();
    }
    m_flushing = false;
}

// Expose runs before the screen painter opens, so the copy shows its result. Areas it changed are
// collected meanwhile, and those inside region are covered by this very copy. Only the rest, which
// this event may not paint, needs another update.
void Surface::PaintScreen(QWidget& widget, const QRegion& region) {
    m_painting = true;
    Flush();
    m_painting = false;
    QPainter painter(&widget);
    for (const QRect& r : region)
        painter.drawImage(r.topLeft(), m_image, r);
    const QRegion rest = m_screenPending - region;
    m_screenPending = QRegion();
    if (!rest.isEmpty()) widget.update(rest);
}

QFont Surface::DefaultFont() const { return m_widget.font(); }

const QPaintDevice* Surface::MetricsDevice() const {
    if (!m_image.isNull()) return &m_image;
    static const QImage unsized(1, 1, QImage::Format_RGB32);
    return &unsized;
}

QRect Surface::EffectiveClip() const {
    const QRect clip = DrawingSurface::EffectiveClip();
    return m_exposing ? clip & *m_exposing : clip;
}

// Before the canvas has a size there is nothing to draw on; the Expose that follows the first
// size paints the whole canvas.
QPainter* Surface::BeginPainting() {
    if (m_image.isNull()) return nullptr;
    m_painter.begin(&m_image);
    m_painter.setClipRect(EffectiveClip());
    return &m_painter;
}

void Surface::EndPainting(QPainter& painter) { painter.end(); }

void Surface::Touched(const QRect& area) {
    const QRect r = area & m_image.rect();
    if (r.isEmpty()) return;
    if (m_painting) m_screenPending += r;
    else m_widget.update(r);
}

// Flips red, green and blue and leaves the top byte alone: 0xFF102030 becomes 0xFFEFDFCF, and a
// second call restores it. The pixels are written directly without bounds checks, so EffectiveClip
// must stay within the image. QRect's bottom and right are the last row and column inside it,
// hence the <= in both loops.
void Surface::Invert(const QRect& area) {
    const QRect r = area & EffectiveClip();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            line[x] ^= 0x00FFFFFFu;
    }
    Touched(r);
}

void Surface::Scroll(const QRect& area, int dx, int dy) {
    const QRect r = area & m_image.rect();
    if (r.isEmpty()) return;
    // Source and target overlap, so the pixels are moved by way of a copy. The clip keeps them
    // inside the scrolled area.
    const QImage copy = m_image.copy(r);
    QPainter painter(&m_image);
    painter.setClipRect(r);
    painter.drawImage(r.topLeft() + QPoint(dx, dy), copy);
    painter.end();
    const QRegion inside = m_invalid & r;
    // Areas still waiting for Expose travel with their pixels: after a scroll by dy = -10, a
    // pending strip at rows 50 to 59 waits at rows 40 to 49. The strip that the scroll uncovers is
    // not marked here.
    m_invalid = (m_invalid - r) + (inside.translated(dx, dy) & r);
    Touched(r);
}
