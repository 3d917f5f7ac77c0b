#pragma once
// The progress window of a long accounting command: one step per line, shown in the frame when
// there is one (a worksheet without a frame, as in the tests, shows nothing).
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"

#include <memory>

class RecalculationProgress {
public:
    RecalculationProgress(MainWindow* frame, int total) {
        if (frame) m_window = std::make_unique<ProgressWindow>(frame, total);
    }
    void Step() {
        if (m_window) m_window->Step();
    }

private:
    std::unique_ptr<ProgressWindow> m_window;
};
