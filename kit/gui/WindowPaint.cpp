// Window: invalidation and the drawing calls, all of which paint into the backing image.
#include "kit/gui/DrawObject.h"
#include "kit/gui/Window.h"
#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/DrawingSurface.h"
#include "kit/gui/private/Surface.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/TextMetrics.h"
#include "kit/gui/private/WindowPrivate.h"

namespace {

// Built from width and height, not from two corners, because QRect's right() and bottom() name the
// last pixel inside: Left 10 with Width 5 covers columns 10 to 14.
QRect ToQRect(const Rectangle& r) {
    return QRect(r.Left(), r.Top(), r.Width(), r.Height());
}
QPoint ToQPoint(Point p) {
    return QPoint(p.X(), p.Y());
}

} // namespace

// Only marks the area, taken from the backing image and not from the widget; several calls before
// the next paint or Update add up to pending work. Without a Surface there is nothing to mark.
void Window::RePaint() {
    if (Surface* surface = m_d->GetSurface()) surface->Invalidate(surface->Image().rect());
}

void Window::RePaintRect(const Rectangle& area) {
    if (Surface* surface = m_d->GetSurface()) surface->Invalidate(ToQRect(area));
}

void Window::Update() {
    Surface* surface = m_d->GetSurface();
    if (!surface) return;
    // Flush comes before the repaint because the screen shows the image, which must be up to date
    // first. It also runs for a hidden canvas, where only the repaint is left out.
    surface->Flush();
    if (m_d->Canvas()->isVisible()) m_d->Canvas()->repaint();
}

// The caller has to mark the uncovered strip itself: after a shift by dy = -16 the lowest 16 rows
// of area still hold their old pixels and need a RePaintRect.
void Window::Scroll(const Rectangle& area, int dx, int dy) {
    if (Surface* surface = m_d->GetSurface()) surface->Scroll(ToQRect(area), dx, dy);
}

// From here on the calls use Drawing() instead of GetSurface(), since a window without widgets,
// such as a printer, can be drawn on too.
void Window::SetClipRectangle(const Rectangle& clip) {
    if (DrawingSurface* surface = m_d->Drawing()) surface->SetClip(ToQRect(clip));
}

void Window::ResetClipRegion() {
    if (DrawingSurface* surface = m_d->Drawing()) surface->ResetClip();
}

// Without a drawing surface the pen is not kept and the result is null; handing that null back
// later to restore the pen does nothing either. The three calls below work alike.
Pen* Window::ChangePen(Pen* pen) {
    DrawingSurface* surface = m_d->Drawing();
    return surface ? surface->ChangePen(pen) : nullptr;
}

Brush* Window::ChangeBrush(Brush* brush) {
    DrawingSurface* surface = m_d->Drawing();
    return surface ? surface->ChangeBrush(brush) : nullptr;
}

Font* Window::ChangeFont(Font* font) {
    DrawingSurface* surface = m_d->Drawing();
    return surface ? surface->ChangeFont(font) : nullptr;
}

Brush* Window::ChangeBackground(Brush* brush) {
    DrawingSurface* surface = m_d->Drawing();
    return surface ? surface->ChangeBackground(brush) : nullptr;
}

void Window::PaintRectangle(const Rectangle& area, PaintMode mode) {
    DrawingSurface* surface = m_d->Drawing();
    if (!surface) return;
    // Inverting the same area twice under the same clip brings the old pixels back, so a mark can
    // be removed without an Expose. Every mode other than PaintInvert fills.
    if (mode == PaintInvert)
        surface->Invert(ToQRect(area));
    else
        surface->Fill(ToQRect(area));
}

void Window::DrawLine(Point from, Point to) {
    if (DrawingSurface* surface = m_d->Drawing()) surface->Line(ToQPoint(from), ToQPoint(to));
}

void Window::DrawRectangle(const Rectangle& area) {
    if (DrawingSurface* surface = m_d->Drawing()) surface->Outline(ToQRect(area));
}

Dimension Window::TextSize(const char* text, int length) const {
    const QString s = kit::ToQString(text, length);
    QSize size;
    // A control has no drawing surface and is measured in its widget's own font.
    if (const DrawingSurface* surface = m_d->Drawing())
        size = surface->TextSize(s);
    else if (const QWidget* outer = m_d->Outer())
        size = kit::MeasureText(outer->font(), s, nullptr);
    return {size.width(), size.height()};
}

// The table belongs to the font selected now, so fetch it again after ChangeFont. Index it with an
// unsigned char: bytes above 127 can be negative as plain char.
const int* Window::ByteAdvances() const {
    if (const DrawingSurface* surface = m_d->Drawing()) return surface->ByteAdvances().data();
    if (const QWidget* outer = m_d->Outer()) return kit::ByteAdvances(outer->font(), nullptr).data();
    // Static, so that the pointer outlives the call; its zeros give every text the width 0.
    static const std::array<int, 256> none{};
    return none.data();
}

void Window::TextPrint(Point bottomLeft, const char* text) {
    if (DrawingSurface* surface = m_d->Drawing())
        surface->Text(ToQPoint(bottomLeft), kit::ToQString(text), nullptr, nullptr);
}

// The object does the drawing itself, on the same surface that holds the window's selected tools
// and clip.
void Window::Draw(const DrawObject& object) {
    if (DrawingSurface* surface = m_d->Drawing()) object.DrawOn(*surface);
}
