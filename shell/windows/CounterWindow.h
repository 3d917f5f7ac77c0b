#pragma once
// A busy window that counts the steps of a long operation whose total is not known, and shows
// the count every `every` steps: it appears (with the wait pointer) at the first multiple and
// prints the running count over the bar colour, at most every 40 ms, drawing nothing between two
// prints.
#include "core/text/String.h"
#include "core/table/TableOwner.h"
#include "shell/windows/BusyWindow.h"

#include <cstdint>

class CounterWindow : public BusyWindow, public BusyIndicator {
public:
    // Sized 40 by 140, not shown; an interval below 1 counts as 1.
    CounterWindow(Window* parent, int every);

    void ShowBusy(int total) override { BusyWindow::ShowBusy(total); }
    void Step() override;
    void Hide() override { HideBusy(); }

    int Count() const { return m_count; }

protected:
    long Expose(const ExposeEvt& event) override;

private:
    void PrintCount();

    // A print costs more than a step of the fastest operations; the eye needs no more than 25
    // a second.
    static constexpr std::uint64_t kPrintInterval = 40;

    int m_count = 0;
    std::uint64_t m_printedAt = 0;
    int m_every = 1;
    String m_countText;
};
