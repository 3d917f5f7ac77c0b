#pragma once
// An application window: a frame with caption, icon, menu bar, a sizing border and the
// minimise, maximise and close buttons around the canvas. This one is a top level window; the
// main frame is a ShellWindow and the windows inside it are ChildAppWindows.
//
// Closing the main frame (the system menu's Close, accepted by QueryClose) ends the message
// loop; closing another application window hides it.
#include "kit/gui/Window.h"

class Icon;

class AppWindow : public Window {
public:
    AppWindow();
    ~AppWindow() override;

    // The icon of the frame (not owned); null for none.
    void SetIcon(Icon* icon);
    Icon* GetIcon() const { return m_icon; }
    // Decorations: set before the window is first shown.
    void EnableBorder(int on);
    void EnableMinBox(int on);
    void EnableMaxBox(int on);
    void EnableSysMenu(int on);

protected:
    // For derived kit windows that build their own frame.
    struct NoFrame {};
    explicit AppWindow(NoFrame) {}

private:
    Icon* m_icon = nullptr;
};
