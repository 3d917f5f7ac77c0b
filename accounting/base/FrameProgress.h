#pragma once
// A progress window over a long pass of an application, one step per line, shown only when the
// worksheet has a frame to show it in (the rules also run without one, on the door's doubles).
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"

#include <memory>

class FrameProgress {
public:
    FrameProgress(MainWindow* frame, int total) {
        if (frame) m_window = std::make_unique<ProgressWindow>(frame, total);
    }
    void Step() {
        if (m_window) m_window->Step();
    }

private:
    std::unique_ptr<ProgressWindow> m_window;
};
