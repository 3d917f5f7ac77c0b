#pragma once
// A child application window inside the main frame's canvas, with its own caption, icon, sizing
// border and minimise, maximise and close buttons. Its menu (Window::ChangeMenu) shows in the
// main frame's menu bar while the window is active; a press anywhere in it activates it. Its
// close button is the system menu's Close: the window sees it in Dispatch
// (Event::isSystemClose) and, by default, is asked QueryClose, told Close and hidden.
//
// Menu commands and menu inits that the window does not handle go on to the main frame
// (Window::MenuCommand, Window::MenuInit), and so do help requests.
#include "kit/gui/AppWindow.h"

class ChildAppWindow : public AppWindow {
public:
    // With a parent that is no ShellWindow the window is a top level one.
    explicit ChildAppWindow(Window* parent);
    ~ChildAppWindow() override;
};
