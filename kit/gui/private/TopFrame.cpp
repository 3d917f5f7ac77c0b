/*
 * Connects a window to its desktop frame in both directions. TopFrameWidget turns the desktop's
 * close, activation and move events into kit events for the WindowPrivate, while TopFrame applies
 * the program's requests to the widget. The constructor hands the widget over to the window, which
 * deletes it after the frame object, so the frame holds it by QPointer. Detach cuts the links back
 * to the window, and events that arrive later are dropped.
 */
#include "kit/gui/private/TopFrame.h"

#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/ChildArea.h"
#include "kit/gui/private/MenuBinding.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

TopFrameWidget::TopFrameWidget(WindowPrivate& window) : m_window(&window) {}

// The desktop's close button is the system menu's Close: the window decides.
void TopFrameWidget::closeEvent(QCloseEvent* event) {
    // Qt hides a widget whose close event is accepted. Ignoring it keeps the frame on screen
    // unless the window's own handling of EvSystemClose hides it.
    event->ignore();
    if (m_window) m_window->Send(Event(EvSystemClose));
}

// Qt reports gain and loss of activation with the same event, so isActiveWindow() tells which one
// it was. Other changes go to the base class only.
void TopFrameWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_window) return;
    m_window->Send(Event(isActiveWindow() ? EvActivate : EvDeActivate));
}

void TopFrameWidget::moveEvent(QMoveEvent*) {
    if (m_window) m_window->Send(Event(EvMove));
}

// The bar and canvas are children of the outer widget and go with it. The last step passes that
// widget to the window as owned and creates the drawing surface, so it needs the finished canvas.
TopFrame::TopFrame(WindowPrivate& window) : m_window(&window), m_widget(new TopFrameWidget(window)) {
    auto* layout = new QVBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(m_widget);
    // Keeps the bar inside the frame, also on desktops that would move it to a shared bar of their
    // own. It starts hidden, as there is no menu yet.
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->hide();
    auto* canvas = new CanvasWidget(window, m_widget);
    layout->addWidget(m_menuBar);
    // The stretch of 1 gives the canvas all the height that the menu bar leaves.
    layout->addWidget(canvas, 1);
    m_widget->resize(640, 480);
    window.SetWidgets(m_widget, canvas, true);
}

// Seven eighths of each side leave the desktop's frame room around the window and a strip of
// the desktop visible, as a main window that is not maximised shows.
void TopFrame::TakeMainFramePlace() {
    const QScreen* screen = QApplication::primaryScreen();
    if (!screen || m_widget->isVisible()) return;
    const QRect area = screen->availableGeometry();
    // Multiplying before dividing keeps the whole-number result exact. A free area of 1920x1040 at
    // (0, 40) gives a size of 1680x910, placed at (120, 105).
    const QSize size(area.width() * 7 / 8, area.height() * 7 / 8);
    m_widget->resize(size);
    m_widget->move(area.x() + (area.width() - size.width()) / 2,
                   area.y() + (area.height() - size.height()) / 2);
}

void TopFrame::Detach() {
    if (m_widget) m_widget->Detach();
    m_window = nullptr;
}

void TopFrame::MenuChanged() {
    if (!m_window || !m_menuBar) return;
    if (m_window->childArea)
        m_window->childArea->ShowMenu();
    else
        kit::ShowOnBar(*m_menuBar, m_window->menu, !isMinimised());
}

void TopFrame::SetCaption(const QString& caption) {
    m_widget->setWindowTitle(caption);
}
QString TopFrame::Caption() const {
    return m_widget->windowTitle();
}
void TopFrame::SetIcon(const QImage& icon) {
    m_widget->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

// Window flags can change only while the frame is hidden; the program sets them before it
// shows its frame.
void TopFrame::SetDecoration(FrameDecoration decoration, bool on) {
    if (m_widget->isVisible()) return;
    // Serves any decoration not singled out below; a border request returns without changing a
    // flag.
    Qt::WindowType flag = Qt::WindowSystemMenuHint;
    if (decoration == DecorationMinimise) flag = Qt::WindowMinimizeButtonHint;
    if (decoration == DecorationMaximise) flag = Qt::WindowMaximizeButtonHint;
    if (decoration == DecorationBorder) return;
    m_widget->setWindowFlag(flag, on);
}

void TopFrame::Show(ShowState state) {
    switch (state) {
    case ShowMaximised:
        m_widget->showMaximized();
        break;
    case ShowMinimised:
        m_widget->showMinimized();
        break;
    default:
        // A plain show() would leave a minimised or maximised frame in that state, so such a frame
        // needs showNormal().
        m_widget->isMinimized() || m_widget->isMaximized() ? m_widget->showNormal() : m_widget->show();
    }
}

void TopFrame::Hide() {
    m_widget->hide();
}
bool TopFrame::isMinimised() const {
    return m_widget->isMinimized();
}
bool TopFrame::isMaximised() const {
    return m_widget->isMaximized();
}

// Also called for each mouse press on the window's canvas, by WindowPrivate::OnMouse.
void TopFrame::Activate() {
    if (m_widget->isVisible()) m_widget->activateWindow();
}
