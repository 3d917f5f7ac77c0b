#include "kit/gui/private/CanvasWidget.h"

#include "kit/gui/private/KeyRouter.h"
#include "kit/gui/private/Surface.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

CanvasWidget::CanvasWidget(WindowPrivate& window, QWidget* parent) : QWidget(parent), m_window(&window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

bool CanvasWidget::event(QEvent* event) {
    // Accelerator keys of the window win over the menu bar's mnemonics.
    if (event->type() == QEvent::ShortcutOverride && m_window &&
        KeyRouter::isAccelerator(*m_window, *static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    if (!m_window || !m_window->GetSurface()) return;
    m_window->GetSurface()->PaintScreen(*this, event->region());
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
    if (!m_window) return;
    if (Surface* surface = m_window->GetSurface()) surface->Resize(size());
    m_window->Send(Event(EvReSize));
}

void CanvasWidget::moveEvent(QMoveEvent*) {
    if (m_window && m_window->Outer() == this) m_window->Send(Event(EvMove));
}

// The desktop's close button of a dialog window is the system menu's Close.
void CanvasWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_window) m_window->Send(Event(EvSystemClose));
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (m_window) m_window->OnMouse(*event, EvMouseButtonDn);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (m_window) m_window->OnMouse(*event, EvMouseButtonUp);
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_window) m_window->OnMouse(*event, EvMouseButtonDblClk);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (m_window) m_window->OnMouse(*event, event->buttons() ? EvMouseDrag : EvMouseMove);
}

// The wheel over the canvas turns the window's own scroll bar, so that the window scrolls as it
// does for the bar's own steps: a turn across, or a turn with Shift held as desktop spreadsheets
// have it, turns the horizontal bar. A window without such a bar lets the wheel go on to its parent.
void CanvasWidget::wheelEvent(QWheelEvent* event) {
    QPoint turn = event->angleDelta();
    Qt::KeyboardModifiers keys = event->modifiers();
    if ((keys & Qt::ShiftModifier) && turn.x() == 0) {
        turn = QPoint(turn.y(), 0);
        keys &= ~Qt::ShiftModifier;
    }
    const Qt::Orientation orientation = turn.y() == 0 && turn.x() != 0 ? Qt::Horizontal : Qt::Vertical;
    for (QScrollBar* bar : findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->orientation() != orientation || !bar->isVisible() || !bar->isEnabled()) continue;
        QWheelEvent forwarded(event->position(), event->globalPosition(), event->pixelDelta(), turn,
                              event->buttons(), keys, event->phase(), event->inverted());
        QCoreApplication::sendEvent(bar, &forwarded);
        return;
    }
    event->ignore();
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    if (m_window) m_window->OnKey(*event, true);
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* event) {
    if (m_window) m_window->OnKey(*event, false);
}

void CanvasWidget::focusInEvent(QFocusEvent*) {
    if (m_window) m_window->OnFocus(true);
}

void CanvasWidget::focusOutEvent(QFocusEvent*) {
    if (m_window) m_window->OnFocus(false);
}

bool CanvasWidget::focusNextPrevChild(bool next) {
    if (m_window && m_window->TakesTab()) return false;
    if (isWindow()) return QWidget::focusNextPrevChild(next);
    return MoveFocusInside(next);
}

// A panel inside another window moves the focus among its own controls only.
bool CanvasWidget::MoveFocusInside(bool next) {
    QWidget* start = focusWidget() ? focusWidget() : this;
    for (QWidget* w = next ? start->nextInFocusChain() : start->previousInFocusChain(); w && w != start;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!isAncestorOf(w) || !w->isVisibleTo(this) || !w->isEnabled()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}
