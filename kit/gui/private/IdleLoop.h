#pragma once
// When the program's idle step runs: once after a burst of input (keys, mouse, wheel, window
// activation and closes, socket activity, posted program events) has been handled, when the
// event loop is about to wait again; and when a requested moment of the schedule falls due,
// on a single-shot timer set for that moment. Nothing runs while nothing is due, so a waiting
// program uses no processor time. While a modal run is open the step waits; it runs once after
// the run has ended.
#include "kit/gui/private/IdleSchedule.h"

#include <QObject>
#include <QTimer>
#include <cstdint>

class IdleLoop : public QObject {
public:
    IdleLoop();
    ~IdleLoop() override;

    void WakeAt(std::uint64_t moment);
    int StartRepeat(int intervalMs);
    void StopRepeat(int request);
    // Runs the step when the schedule has one due now (the timer's work; tests call it after
    // moving a replaced clock on).
    void RunDue();
    // An idle step is owed: it runs when the loop next waits.
    void MarkPending() { m_pending = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AboutToWait();
    void Arm();

    IdleSchedule m_schedule;
    QTimer m_timer;
    bool m_pending = false;
};
