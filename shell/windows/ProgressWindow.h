#pragma once
// A busy window with a bar that fills from the top down as a long operation advances toward a
// known total (ProgressBar has the arithmetic). It repaints only when the position crosses a
// multiple of the step, at most once per pixel row, so an operation may step it for every line.
// A total of 0 never shows the window; a total below 5 shows it without a bar. ShowBusy with a
// new total on a live window starts a fresh, empty bar.
#include "core/table/TableOwner.h"
#include "shell/windows/BusyWindow.h"
#include "shell/windows/ProgressBar.h"

class ProgressWindow : public BusyWindow, public BusyIndicator {
public:
    // Sized 40 by 140, then shown for the total.
    ProgressWindow(Window* parent, int total);

    void ShowBusy(int total) override;
    void SetPosition(int position);
    // One position further.
    void Step() override;
    void Hide() override { HideBusy(); }

    const ProgressBar& Bar() const { return m_bar; }

protected:
    long Expose(const ExposeEvt& event) override;

private:
    void PaintBar();

    ProgressBar m_bar;
};
