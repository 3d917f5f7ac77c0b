#pragma once
// A small program on the kit: a main frame with a menu, a child window with its own menu that
// draws a grid and a greeting, a child without a menu (the frame's own shows while it is
// active), and a dialog that asks for the name to greet. It shows how the pieces fit: menus
// and accelerators give commands, the child leaves the commands it does not handle to the
// frame, and the dialog switches its own check box.
#include "kit/gui/Accel.h"
#include "kit/gui/ChildAppWindow.h"
#include "kit/gui/DialogWindow.h"
#include "kit/gui/Menu.h"
#include "kit/gui/ShellWindow.h"

#include <memory>
#include <string>

namespace example {

void RegisterExampleResources();

class GreetingWindow : public ChildAppWindow {
public:
    explicit GreetingWindow(Window* parent);
    void Greet(const std::string& name);
    const std::string& Greeting() const { return m_greeting; }

protected:
    long Expose(const ExposeEvt& event) override;

private:
    Menu m_menu;
    Accel m_accel;
    std::string m_greeting = "Hello";
};

class ExampleFrame : public ShellWindow {
public:
    ExampleFrame();
    ~ExampleFrame() override;
    GreetingWindow& Child() { return *m_child; }

protected:
    long MenuCommand(const MenuCommandEvt& event) override;

private:
    void AskName();

    Menu m_menu;
    std::unique_ptr<GreetingWindow> m_child;
    std::unique_ptr<ChildAppWindow> m_notes;
    std::unique_ptr<DialogWindow> m_busy;
};

} // namespace example
