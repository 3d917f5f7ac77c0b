// Window: life, state, geometry and what is attached to it.
#include "kit/gui/Window.h"

#include "kit/gui/Accel.h"
#include "kit/gui/Menu.h"
#include "kit/gui/Pointer.h"
#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/ChildArea.h"
#include "kit/gui/private/DrawingSurface.h"
#include "kit/gui/private/FrameHost.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/MenuBinding.h"
#include "kit/gui/private/OwnedWindows.h"
#include "kit/gui/private/Surface.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/ToolData.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QApplication>
#include <QRegion>
#include <utility>

Window::Window() : m_d(std::make_unique<WindowPrivate>(*this)) {}

Window::~Window() {
    m_d->Detach();
    if (m_d->menu) kit::DetachMenu(*m_d->menu, *this);
}

void Window::Show(ShowState state) {
    if (FrameHost* frame = m_d->Frame())
        frame->Show(state);
    else if (QWidget* outer = m_d->Outer())
        outer->show();
}

void Window::Hide() {
    if (FrameHost* frame = m_d->Frame())
        frame->Hide();
    else if (QWidget* outer = m_d->Outer())
        outer->hide();
}

void Window::SetFocus() {
    QWidget* target = m_d->Canvas() ? m_d->Canvas() : m_d->Outer();
    if (!target) return;
    if (target->window()->isVisible()) target->window()->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
    if (FrameHost* frame = m_d->Frame()) frame->Activate();
    if (ChildArea* area = m_d->childArea.get()) area->Activate(nullptr);
}

void Window::Enable() {
    if (QWidget* outer = m_d->Outer()) outer->setEnabled(true);
}

void Window::Disable() {
    QWidget* outer = m_d->Outer();
    if (!outer) return;
    outer->setEnabled(false);
    if (outer->isWindow()) kit::KeepOwnedWindowsUsable(*outer);
}

// A window is visible when it was shown, whether or not its parent is on the screen yet.
int Window::isVisible() const {
    return m_d->Outer() && !m_d->Outer()->isHidden();
}
int Window::isEnabled() const {
    return m_d->Outer() && m_d->Outer()->isEnabled();
}

int Window::hasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* outer = m_d->Outer();
    return focus && outer && (focus == outer || outer->isAncestorOf(focus));
}

int Window::isMinimised() const {
    return m_d->Frame() && m_d->Frame()->isMinimised();
}
int Window::isMaximised() const {
    return m_d->Frame() && m_d->Frame()->isMaximised();
}

namespace {

// A control that moves or shrinks uncovers part of the canvas it sits on; as with the desktop's
// own child windows, that part is exposed to the canvas's window, which drew nothing there while
// the control covered it.
void ExposeUncovered(WindowPrivate& d, const QRect& before) {
    const QWidget* outer = d.Outer();
    Window* parent = d.Parent();
    if (!outer || outer->isHidden() || !parent) return;
    WindowPrivate& holder = KitAccess::Of(*parent);
    Surface* surface = holder.GetSurface();
    if (!surface || outer->parentWidget() != holder.Canvas()) return;
    for (const QRect& r : QRegion(before) - QRegion(outer->geometry()))
        surface->Invalidate(r);
}

} // namespace

void Window::ChangePosition(Point position) {
    QWidget* outer = m_d->Outer();
    if (!outer) return;
    const QRect before = outer->geometry();
    outer->move(position.X(), position.Y());
    ExposeUncovered(*m_d, before);
}

Point Window::GetPosition() const {
    const QWidget* outer = m_d->Outer();
    return outer ? Point(outer->x(), outer->y()) : Point();
}

void Window::ChangeSize(Dimension size) {
    QWidget* outer = m_d->Outer();
    if (!outer) return;
    const QSize pixels(std::max(size.Width(), 0), std::max(size.Height(), 0));
    const QRect before = outer->geometry();
    if (outer->property(kit::kFixedSizeProperty).toBool())
        outer->setFixedSize(pixels);
    else
        outer->resize(pixels);
    ExposeUncovered(*m_d, before);
}

Dimension Window::GetSize() const {
    const QWidget* outer = m_d->Outer();
    return outer ? Dimension(outer->width(), outer->height()) : Dimension();
}

Rectangle Window::WindowRect() const {
    return Rectangle(GetPosition(), GetSize());
}

// A window without widgets (a printer) has the canvas of its drawing surface.
Rectangle Window::CanvasRect() const {
    const QWidget* canvas = m_d->Canvas() ? m_d->Canvas() : m_d->Outer();
    if (canvas) return Rectangle(0, 0, canvas->width(), canvas->height());
    const DrawingSurface* drawing = m_d->Drawing();
    return drawing ? Rectangle(0, 0, drawing->Bounds().width(), drawing->Bounds().height()) : Rectangle();
}

Point Window::CanvasPointOnScreen(Point p) const {
    const QWidget* canvas = m_d->Canvas() ? m_d->Canvas() : m_d->Outer();
    if (!canvas) return p;
    const QPoint global = canvas->mapToGlobal(QPoint(p.x, p.y));
    return Point(global.x(), global.y());
}

void Window::SetCaption(const char* caption) {
    if (FrameHost* frame = m_d->Frame())
        frame->SetCaption(kit::ToQString(caption));
    else if (QWidget* outer = m_d->Outer())
        outer->setWindowTitle(kit::ToQString(caption));
}

std::string Window::GetCaption() const {
    if (const FrameHost* frame = m_d->Frame()) return kit::FromQString(frame->Caption());
    return m_d->Outer() ? kit::FromQString(m_d->Outer()->windowTitle()) : std::string();
}

Menu* Window::ChangeMenu(Menu* menu) {
    Menu* previous = m_d->menu;
    if (previous == menu) return previous;
    m_d->menu = menu; // the frame shows the window's menu as soon as the old one is off
    if (previous) kit::DetachMenu(*previous, *this);
    if (menu) kit::AttachMenu(*menu, *this);
    return previous;
}

Menu* Window::GetMenu() const {
    return m_d->menu;
}

Accel* Window::ChangeAccel(Accel* accel) {
    return std::exchange(m_d->accel, accel);
}

// The help display is the program's: the kit only turns F1 into help requests.
void Window::EnableHelp(int on, HelpDisplay*) {
    m_d->helpEnabled = on != 0;
}

// The capture rides on the desktop's implicit grab of a held button, which ends with the button
// (or when a modal dialog takes the input): no explicit grab can outlive it.
void Window::MouseTrap(int on) {
    QWidget* canvas = m_d->Canvas();
    m_d->mouseTrapped = on && canvas && canvas->isVisible();
}

Window* Window::GetParent() const {
    return m_d->Parent();
}

Pointer* Window::ChangePointer(Pointer* pointer) {
    Pointer* previous = std::exchange(m_d->pointer, pointer);
    QWidget* canvas = m_d->Canvas() ? m_d->Canvas() : m_d->Outer();
    if (!canvas) return previous;
    if (pointer)
        canvas->setCursor(KitAccess::Of(*pointer).cursor);
    else
        canvas->unsetCursor();
    return previous;
}

Pointer* Window::GetPointer() const {
    return m_d->pointer;
}
