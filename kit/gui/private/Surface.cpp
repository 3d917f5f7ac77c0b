#include "kit/gui/private/Surface.h"

#include "kit/gui/Brush.h"
#include "kit/gui/Font.h"
#include "kit/gui/Pen.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/TextMetrics.h"
#include "kit/gui/private/ToolData.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QPainter>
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
    m_invalid += QRegion(image.rect()) - QRegion(m_image.rect());
    m_image = std::move(image);
}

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
        const QRect area = m_invalid.boundingRect() & m_image.rect();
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

Pen* Surface::ChangePen(Pen* pen) {
    return std::exchange(m_pen, pen);
}
Brush* Surface::ChangeBrush(Brush* brush) {
    return std::exchange(m_brush, brush);
}
Font* Surface::ChangeFont(Font* font) {
    return std::exchange(m_font, font);
}
Brush* Surface::ChangeBackground(Brush* brush) {
    return std::exchange(m_background, brush);
}

QFont Surface::CurrentFont() const {
    return m_font ? KitAccess::Of(*m_font).font : m_widget.font();
}

QColor Surface::BackgroundColor() const {
    return m_background ? kit::ToQColor(m_background->GetColor()) : m_defaultBackground;
}

QColor Surface::PenColor() const {
    return m_pen ? kit::ToQColor(m_pen->GetColor()) : QColor(Qt::black);
}

QRect Surface::EffectiveClip() const {
    QRect clip = m_image.rect();
    if (m_exposing) clip &= *m_exposing;
    if (m_clip) clip &= *m_clip;
    return clip;
}

void Surface::Begin(QPainter& painter) {
    painter.begin(&m_image);
    painter.setClipRect(EffectiveClip());
}

void Surface::Touched(const QRect& area) {
    const QRect r = area & m_image.rect();
    if (r.isEmpty()) return;
    if (m_painting)
        m_screenPending += r;
    else
        m_widget.update(r);
}

void Surface::Fill(const QRect& area) {
    const QColor color = m_brush ? kit::ToQColor(m_brush->GetColor()) : BackgroundColor();
    const QRect r = area & EffectiveClip();
    if (r.isEmpty()) return;
    QPainter(&m_image).fillRect(r, color);
    Touched(r);
}

void Surface::Invert(const QRect& area) {
    const QRect r = area & EffectiveClip();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            line[x] ^= 0x00FFFFFFu;
    }
    Touched(r);
}

void Surface::Line(QPoint from, QPoint to) {
    QPainter painter;
    Begin(painter);
    painter.setPen(m_pen ? kit::ToQPen(*m_pen) : QPen(Qt::black));
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    painter.end();
    Touched(QRect(from, to).normalized().adjusted(-1, -1, 1, 1));
}

void Surface::Outline(const QRect& area) {
    if (area.isEmpty()) return;
    Line(area.topLeft(), area.topRight());
    Line(area.topRight(), area.bottomRight());
    Line(area.bottomRight(), area.bottomLeft());
    Line(area.bottomLeft(), area.topLeft());
}

QSize Surface::TextSize(const QString& text) const {
    return kit::MeasureText(CurrentFont(), text, &m_image);
}

void Surface::Text(QPoint bottomLeft, const QString& text, const QColor* color, const QFont* font) {
    const QFont drawFont = font ? *font : CurrentFont();
    const QSize size = kit::MeasureText(drawFont, text, &m_image);
    QPainter painter;
    Begin(painter);
    painter.setFont(drawFont);
    painter.setPen(color ? *color : PenColor());
    painter.drawText(QPoint(bottomLeft.x(), bottomLeft.y() - kit::TextDescent(drawFont, &m_image)), text);
    painter.end();
    Touched(QRect(bottomLeft.x(), bottomLeft.y() - size.height(), size.width() + 2, size.height() + 1));
}

void Surface::Picture(const QRect& place, const QImage& picture) {
    if (picture.isNull()) return;
    QPainter painter;
    Begin(painter);
    painter.drawImage(place, picture);
    painter.end();
    Touched(place);
}

void Surface::Scroll(const QRect& area, int dx, int dy) {
    const QRect r = area & m_image.rect();
    if (r.isEmpty()) return;
    const QImage copy = m_image.copy(r);
    QPainter painter(&m_image);
    painter.setClipRect(r);
    painter.drawImage(r.topLeft() + QPoint(dx, dy), copy);
    painter.end();
    const QRegion inside = m_invalid & r;
    m_invalid = (m_invalid - r) + (inside.translated(dx, dy) & r);
    Touched(r);
}
