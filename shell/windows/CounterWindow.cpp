/*
 * Counts steps and lets only multiples of the interval show the window or print, the prints being
 * throttled by the clock.
 */
#include "shell/windows/CounterWindow.h"

#include "kit/base/Clock.h"

CounterWindow::CounterWindow(Window* parent, int every) : BusyWindow(parent), m_every(every > 0 ? every : 1) {
    ChangeSize(Dimension(kWidth, kHeight));
}

void CounterWindow::Step() {
    ++m_count;
    // With an interval of 50, steps 1 to 49 return before the clock is read.
    if (m_count % m_every != 0) return;
    const std::uint64_t now = kit::MonotonicMilliseconds();
    if (!isVisible())
        BusyWindow::ShowBusy(0);
    else if (now - m_printedAt < kPrintInterval)
        return;
    m_printedAt = now;
    PrintCount();
}

long CounterWindow::Expose(const ExposeEvt&) {
    if (m_count >= m_every) PrintCount();
    return 1;
}

// The count at the canvas's bottom left corner, over the bar colour.
void CounterWindow::PrintCount() {
    FillCanvas(m_barBrush);
    // Rounded down to a multiple, so an expose at step 137 with interval 50 prints 100.
    m_countText.SetNumber(m_count / m_every * m_every, 0);
    TextPrint(Point(0, CanvasSize().Height()), m_countText.Text());
}
