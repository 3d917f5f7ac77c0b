// The test seams that click on a frame the way the desktop does, and read what the desktop is
// shown of a frame: its menu bars and whether it can be resized.
#include "kit/gui/TestSeams.h"

#include "kit/gui/Window.h"
#include "kit/gui/private/ChildArea.h"
#include "kit/gui/private/ChildFrame.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/TopFrame.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>

// Qt's entry for synthetic window system input (the one its own test library uses): the event
// takes the path of a real one, spontaneous, with click focus and popup routing.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace kit::test {
namespace {

QMenuBar* BarShowing(WindowPrivate& d) {
    if (auto* child = dynamic_cast<ChildFrame*>(d.Frame()))
        return child->Area() ? child->Area()->Bar() : nullptr;
    if (auto* top = dynamic_cast<TopFrame*>(d.Frame())) return &top->Bar();
    return nullptr;
}

// The widget and the point in it that a part of the window's frame is.
std::pair<QWidget*, QPoint> PartAt(WindowPrivate& d, FramePart part) {
    auto* child = dynamic_cast<ChildFrame*>(d.Frame());
    QWidget* widget = nullptr;
    if (part == FrameCaption && child) widget = child->Title();
    if (part == FrameBorder && child) widget = child->Widget();
    if (part == FrameCanvas) widget = d.Canvas();
    if (part == FrameMenuTitle) {
        QMenuBar* bar = BarShowing(d);
        if (!bar || bar->actions().isEmpty()) return {nullptr, QPoint()};
        return {bar, bar->actionGeometry(bar->actions().front()).center()};
    }
    if (!widget) return {nullptr, QPoint()};
    if (part == FrameBorder) return {widget, QPoint(1, widget->height() / 2)};
    return {widget, widget->rect().center()};
}

void Deliver(QWidget& widget, QPoint point, QEvent::Type type) {
    static int timestamp = 0;
    timestamp += 10000; // never a double click
    QWidget* top = widget.window();
    const QPointF local = widget.mapTo(top, point);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(top->windowHandle(), local, top->mapToGlobal(local), held, Qt::LeftButton, type,
                        Qt::NoModifier, timestamp);
}

} // namespace

int ClickFrame(Window& window, FramePart part) {
    auto [widget, point] = PartAt(KitAccess::Of(window), part);
    if (!widget || !widget->isVisible() || !widget->window()->windowHandle()) return 0;
    widget->window()->activateWindow(); // as the desktop's click-to-focus does
    Deliver(*widget, point, QEvent::MouseButtonPress);
    Deliver(*widget, point, QEvent::MouseButtonRelease);
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return 1;
}

std::string ShownCaption(const Window& child) {
    const auto* frame = dynamic_cast<const ChildFrame*>(KitAccess::Of(child).Frame());
    if (!frame) return {};
    return static_cast<const TitleBar*>(frame->Title())->ShownCaption().toStdString();
}

std::vector<std::string> TitleButtons(const Window& child) {
    const auto* frame = dynamic_cast<const ChildFrame*>(KitAccess::Of(child).Frame());
    std::vector<std::string> buttons;
    if (!frame) return buttons;
    for (const QString& button : static_cast<const TitleBar*>(frame->Title())->ShownButtons())
        buttons.push_back(button.toStdString());
    return buttons;
}

int CanUserResize(const Window& window) {
    const QWidget* outer = KitAccess::Of(window).Outer();
    return outer && outer->minimumSize() != outer->maximumSize();
}

int HasWindowFrame(const Window& window) {
    const QWidget* outer = KitAccess::Of(window).Outer();
    if (!outer) return 0;
    const Qt::WindowFlags flags = outer->window()->windowFlags();
    return !(flags & Qt::FramelessWindowHint) && (flags & Qt::WindowType_Mask) != Qt::SplashScreen;
}

int OffersMinimiseOrMaximise(const Window& window) {
    const QWidget* outer = KitAccess::Of(window).Outer();
    if (!outer) return 0;
    // Without the customising hint the desktop draws its default buttons, whatever else is set.
    const Qt::WindowFlags flags = outer->window()->windowFlags();
    return !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowMinMaxButtonsHint) ? 1 : 0;
}

Rectangle ScreenPlace(const Window& window) {
    const QWidget* outer = KitAccess::Of(window).Outer();
    if (!outer) return {};
    const QRect place = outer->window()->geometry();
    return Rectangle(place.x(), place.y(), place.width(), place.height());
}

std::vector<std::string> ShownMenuBars(Window& window) {
    QWidget* outer = KitAccess::Of(window).Outer();
    std::vector<std::pair<int, std::string>> bars;
    if (!outer) return {};
    QWidget* top = outer->window();
    for (QMenuBar* bar : top->findChildren<QMenuBar*>()) {
        if (!bar->isVisible()) continue;
        QStringList titles;
        for (const QAction* action : bar->actions())
            titles << action->text();
        bars.emplace_back(bar->mapTo(top, QPoint()).y(), titles.join('|').toStdString());
    }
    std::sort(bars.begin(), bars.end());
    std::vector<std::string> result;
    for (auto& bar : bars)
        result.push_back(std::move(bar.second));
    return result;
}

} // namespace kit::test
