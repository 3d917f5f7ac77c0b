#pragma once
// A child application window inside the main frame's canvas, with its own caption, icon, menu
// bar, sizing border and minimise, maximise and close buttons. Its close button is the system
// menu's Close: the window sees it in Dispatch (Event::isSystemClose) and, by default, is asked
// QueryClose, told Close and hidden.
//
// Menu commands that the window does not handle go on to the main frame (Window::MenuCommand),
// and so do help requests.
#include "kit/gui/AppWindow.h"

class ChildAppWindow : public AppWindow {
public:
    // With a parent that is no ShellWindow the window is a top level one.
    explicit ChildAppWindow(Window* parent);
    ~ChildAppWindow() override;
};
