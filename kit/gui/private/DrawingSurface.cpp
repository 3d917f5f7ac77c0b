/*
 * Carries out the drawing calls with the selected tools, whatever the target is. A call opens a
 * painter with BeginPainting, draws, closes it with EndPainting and then passes the changed area
 * to Touched. The tools are held as plain pointers and not owned, so a selected tool must outlive
 * its selection; a null one stands for a fallback font or colour. Each Change method returns the
 * previous tool so that the caller can put it back.
 */
#include "kit/gui/private/DrawingSurface.h"

#include "kit/gui/Brush.h"
#include "kit/gui/Font.h"
#include "kit/gui/Pen.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/TextMetrics.h"
#include "kit/gui/private/ToolData.h"

#include <QPainter>
#include <utility>

Pen* DrawingSurface::ChangePen(Pen* pen) {
    return std::exchange(m_pen, pen);
}
Brush* DrawingSurface::ChangeBrush(Brush* brush) {
    return std::exchange(m_brush, brush);
}
Font* DrawingSurface::ChangeFont(Font* font) {
    return std::exchange(m_font, font);
}
Brush* DrawingSurface::ChangeBackground(Brush* brush) {
    return std::exchange(m_background, brush);
}

QFont DrawingSurface::CurrentFont() const {
    return m_font ? KitAccess::Of(*m_font).font : DefaultFont();
}

QColor DrawingSurface::BackgroundColor() const {
    return m_background ? kit::ToQColor(m_background->GetColor()) : m_defaultBackground;
}

QColor DrawingSurface::PenColor() const {
    return m_pen ? kit::ToQColor(m_pen->GetColor()) : QColor(Qt::black);
}

// A clip can only narrow the bounds; one that lies wholly outside them leaves an empty area.
QRect DrawingSurface::EffectiveClip() const {
    return m_clip ? Bounds() & *m_clip : Bounds();
}

void DrawingSurface::Fill(const QRect& area) {
    const QColor color = m_brush ? kit::ToQColor(m_brush->GetColor()) : BackgroundColor();
    // Clipping comes before the painter is opened, so a fill that would change nothing opens no
    // painter and reports nothing.
    const QRect r = area & EffectiveClip();
    if (r.isEmpty()) return;
    QPainter* painter = BeginPainting();
    if (!painter) return;
    painter->fillRect(r, color);
    EndPainting(*painter);
    Touched(r);
}

void DrawingSurface::Line(QPoint from, QPoint to) {
    QPainter* painter = BeginPainting();
    // A null painter was never opened, so the call leaves without EndPainting and without
    // reporting a change.
    if (!painter) return;
    painter->setPen(m_pen ? kit::ToQPen(*m_pen) : QPen(Qt::black));
    if (from == to)
        painter->drawPoint(from);
    else
        painter->drawLine(from, to);
    EndPainting(*painter);
    // The ends may come in either order, hence normalized. The margin widens the report by a pixel
    // on each side: a line from (2,3) to (10,3) reports x 1 to 11 and y 2 to 4.
    Touched(QRect(from, to).normalized().adjusted(-1, -1, 1, 1));
}

void DrawingSurface::Outline(const QRect& area) {
    // QRect's corners lie inside the rectangle: at x 0 with width 10 the right side is drawn at x
    // 9. An empty area has no such corners and draws nothing.
    if (area.isEmpty()) return;
    Line(area.topLeft(), area.topRight());
    Line(area.topRight(), area.bottomRight());
    Line(area.bottomRight(), area.bottomLeft());
    Line(area.bottomLeft(), area.topLeft());
}

QSize DrawingSurface::TextSize(const QString& text) const {
    return kit::MeasureText(CurrentFont(), text, MetricsDevice());
}

const std::array<int, 256>& DrawingSurface::ByteAdvances() const {
    return kit::ByteAdvances(CurrentFont(), MetricsDevice());
}

void DrawingSurface::Text(QPoint bottomLeft, const QString& text, const QColor* color, const QFont* font) {
    const QFont drawFont = font ? *font : CurrentFont();
    const QSize size = kit::MeasureText(drawFont, text, MetricsDevice());
    QPainter* painter = BeginPainting();
    if (!painter) return;
    painter->setFont(drawFont);
    painter->setPen(color ? *color : PenColor());
    // Qt places text by its baseline, while callers give the bottom of the text, so the descent is
    // subtracted: bottom 100 with descent 4 draws at 96.
    painter->drawText(QPoint(bottomLeft.x(), bottomLeft.y() - kit::TextDescent(drawFont, MetricsDevice())),
                      text);
    EndPainting(*painter);
    // A text of 50 by 16 at (10,100) reports a rectangle from (10,84), 52 wide and 17 high, which
    // takes in row 100 itself.
    Touched(QRect(bottomLeft.x(), bottomLeft.y() - size.height(), size.width() + 2, size.height() + 1));
}

void DrawingSurface::Picture(const QRect& place, const QImage& picture) {
    if (picture.isNull()) return;
    QPainter* painter = BeginPainting();
    if (!painter) return;
    // The picture is scaled to fill the place, whatever its own size.
    painter->drawImage(place, picture);
    EndPainting(*painter);
    Touched(place);
}
