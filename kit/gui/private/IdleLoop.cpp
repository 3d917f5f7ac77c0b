/*
 * Turns Qt's event traffic and the schedule into calls of the idle callback. The event filter only
 * sets m_pending, and the dispatcher's aboutToBlock signal later spends it; scheduled moments come
 * through one timer that Arm sets to the earliest of them. The application object must exist
 * before an IdleLoop is made, since the constructor installs the filter on it.
 */
#include "kit/gui/private/IdleLoop.h"

#include "kit/base/Clock.h"
#include "kit/gui/private/Modal.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace {

// The events that may change what the program's idle step has to do.
bool isWork(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Close:
    case QEvent::SockAct:
        return true;
    default:
        // Events the program defines itself fall in this range; others not listed, such as paint
        // and timer events, do not count.
        return type >= QEvent::User && type <= QEvent::MaxUser;
    }
}

} // namespace

IdleLoop::IdleLoop() {
    m_timer.setSingleShot(true);
    // Qt's default coarse timer may be off by about five per cent, which is too much for long
    // waits.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { RunDue(); });
    QCoreApplication::instance()->installEventFilter(this);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { AboutToWait(); });
}

IdleLoop::~IdleLoop() {
    // The application object may already be gone when this one is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void IdleLoop::WakeAt(std::uint64_t moment) {
    m_schedule.WakeAt(moment);
    Arm();
}

int IdleLoop::StartRepeat(int intervalMs) {
    const int request = m_schedule.StartRepeat(intervalMs, kit::MonotonicMilliseconds());
    Arm();
    return request;
}

void IdleLoop::StopRepeat(int request) {
    if (m_schedule.StopRepeat(request)) Arm();
}

void IdleLoop::RunDue() {
    // TakeDue uses up the due moments even during a modal run, so the flag must remember them;
    // several ticks missed that way merge into one step.
    if (m_schedule.TakeDue(kit::MonotonicMilliseconds())) {
        if (kit::isModalRunOpen())
            m_pending = true;
        else
            kit::RunIdleCallback();
    }
    // The timer is single-shot, and the step may have asked for new moments, so it is set again
    // after the callback.
    Arm();
}

// The step owed to a burst runs once the loop has nothing left to handle. The step's own
// repaints are no input, so it does not call itself again.
void IdleLoop::AboutToWait() {
    if (!m_pending || kit::isModalRunOpen()) return;
    // Cleared before the callback, so that work reported during the step earns another step
    // instead of being lost.
    m_pending = false;
    kit::RunIdleCallback();
}

void IdleLoop::Arm() {
    const std::optional<std::uint64_t> due = m_schedule.NextDue();
    if (!due) {
        m_timer.stop();
        return;
    }
    const std::uint64_t now = kit::MonotonicMilliseconds();
    // The values are unsigned: for a moment at 1000 when it is now 1500, a plain subtraction would
    // wrap to a huge wait instead of 0.
    const std::uint64_t wait = *due > now ? *due - now : 0;
    // The cap of a day, 86,400,000 ms, fits an int. For a later moment the timer fires early,
    // RunDue finds nothing due and Arm sets it again.
    m_timer.start(static_cast<int>(std::min<std::uint64_t>(wait, 24u * 3600 * 1000)));
}

bool IdleLoop::eventFilter(QObject*, QEvent* event) {
    if (isWork(event->type())) m_pending = true;
    // The filter only watches; returning false lets the event go on to its receiver.
    return false;
}
