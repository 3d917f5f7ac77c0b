/*
 * Stands between a kit window and its Qt widgets. Key, mouse, focus and control input is
 * translated here and goes through Send to the owner's dispatch, apart from keys, which the
 * KeyRouter takes first. Controls are known by id in two lists, one of widgets and one of bound
 * Control objects, and an id may be missing from either. Detach ends the traffic for good: from
 * then on Send answers 0 without calling the owner.
 */
#include "kit/gui/private/WindowPrivate.h"

#include "kit/gui/App.h"
#include "kit/gui/Control.h"
#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/ChildArea.h"
#include "kit/gui/private/FrameHost.h"
#include "kit/gui/private/KeyRouter.h"
#include "kit/gui/private/KeyTranslation.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Surface.h"

#include <QListWidget>
#include <QMouseEvent>

namespace {

// Buttons other than these three, such as the side buttons, are reported as no button.
int ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseLeft;
    case Qt::RightButton:
        return MouseRight;
    case Qt::MiddleButton:
        return MouseMiddle;
    default:
        return MouseNoButton;
    }
}

// Each held button sets the bit of its own number, so left and right together give (1 <<
// MouseLeft) | (1 << MouseRight).
int ButtonsDown(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= 1 << MouseLeft;
    if (buttons & Qt::RightButton) bits |= 1 << MouseRight;
    if (buttons & Qt::MiddleButton) bits |= 1 << MouseMiddle;
    return bits;
}

} // namespace

void KitAccess::Install(Window& window, std::unique_ptr<WindowPrivate> d) {
    window.m_d = std::move(d);
}

WindowPrivate::WindowPrivate(Window& owner) : m_owner(owner), m_keys(std::make_unique<KeyRouter>(*this)) {}

// The order matters. Detaching first keeps events raised by the teardown away from the owner.
// Controls still bound then lose their parent pointer, which would otherwise dangle. The child
// area and frame go before the outer widget, which is deleted only when it is owned and still
// exists.
WindowPrivate::~WindowPrivate() {
    Detach();
    for (const auto& [id, control] : m_bound)
        KitAccess::Of(*control).SetParent(nullptr);
    childArea.reset();
    m_frame.reset();
    if (m_owned && m_outer) delete m_outer.data();
}

// Without a canvas no surface is made, and Drawing() then gives null.
void WindowPrivate::SetWidgets(QWidget* outer, CanvasWidget* canvas, bool owned) {
    m_outer = outer;
    m_canvas = canvas;
    m_owned = owned;
    if (canvas) m_surface = std::make_unique<Surface>(*this, *canvas);
}

DrawingSurface* WindowPrivate::Drawing() const { return m_surface.get(); }

void WindowPrivate::SetFrame(std::unique_ptr<FrameHost> frame) {
    m_frame = std::move(frame);
}

long WindowPrivate::Send(const Event& event) {
    if (m_detached) return 0;
    return KitAccess::Dispatch(m_owner, event);
}

void WindowPrivate::Detach() {
    // Set first, so that anything the canvas or frame sends while detaching is already dropped.
    m_detached = true;
    if (m_canvas) m_canvas->Detach();
    if (m_frame) m_frame->Detach();
}

// A refusal from QueryClose returns 0 and leaves the window as it was. After Close the owner is
// still used, so Close must not destroy it. The application's loop ends only for a frame that says
// so, as TopFrame does.
long WindowPrivate::DefaultClose(const Event& event) {
    if (!KitAccess::QueryClose(m_owner, event)) return 0;
    KitAccess::Close(m_owner, event);
    m_owner.Hide();
    if (m_frame && m_frame->EndsLoop()) App::Quit();
    return 1;
}

// The id is also stored on the widget itself, so that PreTranslateKey can name a list it found
// through the focus.
void WindowPrivate::AddControlWidget(int id, QWidget* widget) {
    widget->setProperty(kit::kControlIdProperty, id);
    m_controlWidgets.emplace_back(id, widget);
}

QWidget* WindowPrivate::ControlWidget(int id) const {
    for (const auto& [controlId, widget] : m_controlWidgets)
        if (controlId == id && widget) return widget;
    return nullptr;
}

// A second control bound to the same id replaces the first.
void WindowPrivate::Bind(int id, Control* control) {
    m_bound[id] = control;
}

void WindowPrivate::Unbind(int id, Control* control) {
    const auto it = m_bound.find(id);
    // The check protects a successor: if B was bound to id 5 after A, unbinding A leaves B in
    // place.
    if (it != m_bound.end() && it->second == control) m_bound.erase(it);
}

Control* WindowPrivate::Bound(int id) const {
    const auto it = m_bound.find(id);
    return it == m_bound.end() ? nullptr : it->second;
}

// The event goes out even when no Control object is bound to the id; its control pointer is then
// null.
long WindowPrivate::ReportControl(EventKind kind, int id) {
    return Send(ControlEvt(kind, id, Bound(id)));
}

void WindowPrivate::ReportScroll(EventKind kind, int id, ScrollType type, int position) {
    Send(ScrollEvt(kind, id, type, position));
}

QListWidget* WindowPrivate::FocusedList() const {
    if (!m_canvas) return nullptr;
    auto* list = qobject_cast<QListWidget*>(m_canvas->focusWidget());
    return list && m_canvas->isAncestorOf(list) ? list : nullptr;
}

// Enter in a list box of this window is the list's double click.
bool WindowPrivate::PreTranslateKey(QKeyEvent& key) {
    // Qt tells the main Enter key (Key_Return) from the one on the keypad (Key_Enter); both count.
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    const QListWidget* list = FocusedList();
    if (!list) return false;
    ReportControl(EvListBoxClk, list->property(kit::kControlIdProperty).toInt());
    return true;
}

// A child's outer widget is embedded in another widget rather than being a window of its own.
bool WindowPrivate::isChild() const {
    return m_outer && !m_outer->isWindow();
}

void WindowPrivate::OnKey(QKeyEvent& key, bool down) {
    m_keys->Key(key, down);
}

void WindowPrivate::OnFocus(bool gained) {
    // Releases of keys still held may go to another widget from now on, so the router starts
    // afresh before the window hears of the loss.
    if (!gained) m_keys->Reset();
    Send(FocusChangeEvt(gained));
}

// A press first activates the frame and calls the child area's Activate with null, so the window
// receives the event afterwards. Moves and drags carry no button of their own; the buttons held
// are in the separate bit set.
void WindowPrivate::OnMouse(QMouseEvent& mouse, EventKind kind) {
    if (kind == EvMouseButtonDn && m_frame) m_frame->Activate();
    if (kind == EvMouseButtonDn && childArea) childArea->Activate(nullptr);
    const int button = kind == EvMouseMove || kind == EvMouseDrag ? MouseNoButton : ButtonOf(mouse.button());
    // The trap lasts until the last button is up: with left and right held, releasing left keeps
    // it. It is cleared before the event is sent, so the handler already finds it off.
    if (kind == EvMouseButtonUp && mouse.buttons() == Qt::NoButton) mouseTrapped = false;
    Send(MouseEvt(kind, Point(mouse.position().toPoint().x(), mouse.position().toPoint().y()), button,
                  ButtonsDown(mouse.buttons()), kit::KeyStateOf(mouse.modifiers())));
}

// The search begins with this window itself and stops at the first one in the parent chain that
// has help enabled.
bool WindowPrivate::HelpEnabledInChain() const {
    for (const Window* w = &m_owner; w; w = w->GetParent())
        if (KitAccess::Of(*w).helpEnabled) return true;
    return false;
}
