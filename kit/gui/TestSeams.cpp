/*
 * Turns test calls into the Qt events and actions that a user's input would cause, and reads back
 * the state that results. Keys go to the focused widget inside a window's canvas, mouse and wheel
 * events to the canvas itself, and a menu choice triggers the QAction found by its id. Events are
 * sent, not posted, so their handlers have run when the call returns. The one state kept here is
 * the modal handler, which AnswerByHandler calls with each request it is given.
 */
#include "kit/gui/TestSeams.h"

#include "kit/gui/Menu.h"
#include "kit/gui/Window.h"
#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/ChildFrame.h"
#include "kit/gui/private/KeyTranslation.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/MenuPrivate.h"
#include "kit/gui/private/Modal.h"
#include "kit/gui/private/Surface.h"
#include "kit/gui/private/TextMetrics.h"
#include "kit/gui/private/ToolData.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace kit {
namespace {
test::ModalHandler g_handler;
} // namespace

// False means that no handler is installed. True says only that the handler ran; whether it gave
// an answer has to be read from the request.
bool AnswerByHandler(test::ModalRequest& request) {
    if (!g_handler) return false;
    const test::ModalHandler handler = g_handler; // the handler may replace itself
    handler(request);
    return true;
}

} // namespace kit

namespace kit::test {
namespace {

// Without a canvas the outer widget takes the keys, and that may be null. The canvas can be its
// own focus widget; isAncestorOf is false for it then, and the canvas is still the result.
QWidget* KeyTarget(Window& window) {
    QWidget* canvas = KitAccess::Of(window).Canvas();
    if (!canvas) return KitAccess::Of(window).Outer();
    QWidget* focus = canvas->focusWidget();
    return focus && canvas->isAncestorOf(focus) ? focus : canvas;
}

QEvent::Type MouseType(EventKind kind) {
    switch (kind) {
    case EvMouseButtonDn:
        return QEvent::MouseButtonPress;
    case EvMouseButtonUp:
        return QEvent::MouseButtonRelease;
    case EvMouseButtonDblClk:
        return QEvent::MouseButtonDblClick;
    default:
        return QEvent::MouseMove;
    }
}

Qt::MouseButton QtButton(int button) {
    switch (button) {
    case MouseLeft:
        return Qt::LeftButton;
    case MouseRight:
        return Qt::RightButton;
    case MouseMiddle:
        return Qt::MiddleButton;
    default:
        return Qt::NoButton;
    }
}

} // namespace

void SetModalHandler(ModalHandler handler) {
    g_handler = std::move(handler);
}

void UseFixedTextMetrics(int characterWidth, int textHeight) {
    SetFixedTextMetrics(characterWidth, textHeight);
}
void UseFontTextMetrics() {
    ClearFixedTextMetrics();
}

Color PixelAt(const Window& window, Point point) {
    const Surface* surface = KitAccess::Of(window).GetSurface();
    // A point outside the image gets the default Color as well, since pixelColor has no valid
    // pixel there.
    if (!surface || !surface->Image().rect().contains(point.X(), point.Y())) return {};
    return FromQColor(surface->Image().pixelColor(point.X(), point.Y()));
}

void SendKey(Window& window, int virtualKey, int character, int keys, int down) {
    QWidget* target = KeyTarget(window);
    if (!target) return;
    const QtKey key = ToQtKey(virtualKey, character, keys);
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key.key, key.modifiers, key.text);
    QApplication::sendEvent(target, &event);
}

void PressKey(Window& window, int virtualKey, int keys) {
    SendKey(window, virtualKey, 0, keys, 1);
    SendKey(window, virtualKey, 0, keys, 0);
}

void TypeCharacter(Window& window, int character, int keys) {
    SendKey(window, VkNone, character, keys, 1);
    SendKey(window, VkNone, character, keys, 0);
}

void SendMouse(Window& window, EventKind kind, Point point, int button, int keys) {
    QWidget* canvas = KitAccess::Of(window).Canvas();
    if (!canvas) return;
    const QPointF local(point.X(), point.Y());
    // Qt tells the button that changed from the buttons held. A left drag is a press with left
    // changed and left held, moves with none changed and left held, then a release with left
    // changed and none held.
    const Qt::MouseButton changed = kind == EvMouseMove ? Qt::NoButton : QtButton(button);
    const Qt::MouseButtons held = kind == EvMouseButtonUp ? Qt::NoButton : Qt::MouseButtons(QtButton(button));
    // ToQtKey is used here for the modifiers alone; the key and text it makes from 'a' are
    // dropped.
    QMouseEvent event(MouseType(kind), local, canvas->mapToGlobal(local), changed, held,
                      ToQtKey(VkNone, 'a', keys).modifiers);
    QApplication::sendEvent(canvas, &event);
}

void SendWheel(Window& window, Point point, int notches, int across, int keys) {
    QWidget* canvas = KitAccess::Of(window).Canvas();
    if (!canvas) return;
    const QPointF local(point.X(), point.Y());
    // Qt counts 120 units a notch, positive for a turn up or left, hence the minus sign: 2 notches
    // towards the end give -240.
    const QPoint turn = across ? QPoint(-120 * notches, 0) : QPoint(0, -120 * notches);
    QWheelEvent event(local, canvas->mapToGlobal(local), QPoint(), turn, Qt::NoButton,
                      ToQtKey(VkNone, 'a', keys).modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
}

std::string MenuItemText(const Menu& menu, int id) {
    const QAction* action = FindAction(*KitAccess::Of(menu).root, id);
    return action ? action->text().toStdString() : std::string();
}

std::vector<int> PullDownIds(const Menu& menu, int index) {
    const QList<QAction*> actions = KitAccess::Of(menu).root->actions();
    std::vector<int> ids;
    if (index < 0 || index >= actions.size() || !actions[index]->menu()) return ids;
    for (const QAction* action : actions[index]->menu()->actions())
        ids.push_back(ActionId(*action));
    return ids;
}

int ChooseMenuItem(Window& window, int id) {
    const Menu* menu = KitAccess::Of(window).menu;
    if (!menu) return 0;
    QAction* action = FindAction(*KitAccess::Of(*menu).root, id);
    // An item with a submenu opens instead of being chosen. trigger does nothing on a disabled
    // action, so without this test the call would return 1 for an item that never ran.
    if (!action || action->menu() || !action->isEnabled()) return 0;
    action->trigger();
    return 1;
}

int OpenMenu(Window& window, int index) {
    const Menu* menu = KitAccess::Of(window).menu;
    if (!menu) return 0;
    const QList<QAction*> actions = KitAccess::Of(*menu).root->actions();
    if (index < 0 || index >= actions.size() || !actions[index]->menu()) return 0;
    // Emitting the signal runs what is connected to the opening of the pull-down without putting a
    // popup on the screen.
    emit actions[index]->menu()->aboutToShow();
    return 1;
}

void SystemClose(Window& window) {
    WindowPrivate& d = KitAccess::Of(window);
    // A child frame has its own close path, and a top level widget is closed through Qt so that it
    // gets a close event. For a window that is neither, the event is sent to it directly.
    if (auto* child = dynamic_cast<ChildFrame*>(d.Frame()))
        child->SystemClose();
    else if (d.Outer() && d.Outer()->isWindow())
        d.Outer()->close();
    else
        d.Send(Event(EvSystemClose));
}

void ProcessEvents(int milliseconds) {
    QEventLoop loop;
    // This timer is what ends the loop, so the caller waits the full time even when no event is
    // pending.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void RunIdleTimer() {
    kit::RunIdleStep();
}

void RunDueIdleSteps() {
    // The kit:: prefix is needed: unqualified, the name would find this function and call it
    // without end.
    kit::RunDueIdleSteps();
}

int HoldsMouseCapture(const Window& window) {
    return KitAccess::Of(window).mouseTrapped ? 1 : 0;
}

} // namespace kit::test
