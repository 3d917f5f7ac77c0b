/*
 * Builds a frame with two child windows and two dialogs from static tables, which
 * RegisterExampleResources has to put into the registry before a window asks for them by number.
 * Commands from either menu or the accelerator end in ExampleFrame::MenuCommand, since the child
 * overrides no command handler. Asking for a name runs a dialog to its end and hands the result to
 * the child, which stores and draws it. The busy dialog stays open in a member while the frame is
 * disabled.
 */
#include "tests/gui/example/ExampleFrame.h"

#include "kit/base/Resources.h"
#include "kit/base/VirtualKey.h"
#include "kit/gui/App.h"
#include "kit/gui/Brush.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/DialogWindow.h"
#include "kit/gui/DrawObject.h"
#include "kit/gui/Edit.h"
#include "kit/gui/Pen.h"
#include "kit/gui/PrintingDevice.h"

#include <cctype>

namespace example {
namespace {

// Both menus and the accelerator share these numbers, so one case in MenuCommand answers a command
// wherever it was chosen.
enum Command {
    CommandGreet = 9801,
    CommandQuit = 9802,
    CommandCascade = 9803,
    CommandSideBySide = 9804,
    CommandPrinterSetUp = 9807,
    CommandBusy = 9808
};
enum Resource {
    ExampleMenu = 9800,
    FrameMenu = 9805,
    ExampleAccel = 9810,
    GreetingDialog = 9820,
    BusyDialog = 9821
};

// A MenuSubMenu row opens a level that the next MenuEnd closes, so the order of rows is the
// structure.
constexpr MenuEntry kMenu[] = {
    {MenuSubMenu, 0, "~File"},
    {MenuItem, CommandGreet, "~Greeting...\bCtrl + G"},
    {MenuItem, CommandPrinterSetUp, "~Printer set-up..."},
    {MenuSeparator},
    {MenuItem, CommandQuit, "~Quit"},
    {MenuEnd},
    {MenuSubMenu, 0, "~Windows"},
    {MenuItem, CommandCascade, "Dispose in ~cascade"},
    {MenuItem, CommandSideBySide, "Dispose ~side by side"},
    {MenuEnd},
};

// The frame's own menu, shown while no child with a menu is active.
constexpr MenuEntry kFrameMenu[] = {
    {MenuSubMenu, 0, "~File"},
    {MenuItem, CommandPrinterSetUp, "~Printer set-up..."},
    {MenuItem, CommandBusy, "~Busy"},
    {MenuItem, CommandQuit, "~Quit"},
    {MenuEnd},
    {MenuSubMenu, 0, "~Windows"},
    {MenuItem, CommandCascade, "Dispose in ~cascade"},
    {MenuItem, CommandSideBySide, "Dispose ~side by side"},
    {MenuEnd},
};

// The menu text shows Ctrl + G as a label; this row binds the key, so a change has to be made in
// both.
constexpr AccelEntry kAccel[] = {{'G', AccelChar | AccelCtrl, CommandGreet}};

// The first number ties a row to the code: 11 and 12 to the members of GreetingDialogWindow, 1 and
// 2 to its ButtonClick. Cancel ends at 94 + 46 = 140, level with the field's 40 + 100.
constexpr DialogControl kGreetingControls[] = {
    {65535, StaticTextControl, "~Name", StyleNone, {6, 8, 30, 8}},
    {11, EntryFieldControl, "", StyleNone, {40, 6, 100, 12}},
    {12, CheckBoxControl, "~Shout", StyleNone, {40, 24, 60, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {40, 42, 46, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {94, 42, 46, 14}},
};

constexpr DialogControl kBusyControls[] = {
    {65535, StaticTextControl, "The frame is disabled.", StyleNone, {6, 6, 110, 8}},
    {2, PushButtonControl, "~Cancel", StyleDefault, {36, 20, 46, 14}},
};

constexpr MenuResource kMenus[] = {{ExampleMenu, kMenu}, {FrameMenu, kFrameMenu}};
constexpr AccelResource kAccels[] = {{ExampleAccel, kAccel}};
constexpr DialogResource kDialogs[] = {
    {GreetingDialog, "Greeting", DialogFrame, {150, 64}, kGreetingControls},
    {BusyDialog, "Busy", DialogFrame, {120, 40}, kBusyControls}};

// Asks for a name; the check box is a plain one, switched by the dialog itself.
class GreetingDialogWindow : public DialogWindow {
public:
    explicit GreetingDialogWindow(Window* parent) : DialogWindow(parent, GreetingDialog, 1) {}

    std::string Name() const {
        char buffer[64];
        m_name.GetText(buffer, sizeof buffer);
        std::string name = buffer;
        // The cast to unsigned char matters for bytes over 127, such as accented letters: where
        // char is signed they are negative, which toupper does not accept.
        if (m_shout.GetCheck())
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    }

protected:
    long ButtonClick(const ControlEvt& event) override {
        if (event.GetControl() == &m_shout)
            m_shout.SetCheck(!m_shout.GetCheck());
        else if (event.GetControlID() == 1)
            EndDlg(1);
        else if (event.GetControlID() == 2)
            EndDlg(0);
        return 1;
    }

private:
    Edit m_name{this, 11};
    CheckBox m_shout{this, 12};
};

// Shown modeless while the frame is disabled, as a progress dialog while the program prints:
// its Cancel button enables the frame again.
class BusyDialogWindow : public DialogWindow {
public:
    explicit BusyDialogWindow(Window* frame) : DialogWindow(frame, BusyDialog, 0), m_frame(*frame) {}

protected:
    long ButtonClick(const ControlEvt& event) override {
        if (event.GetControlID() != 2) return 0;
        m_frame.Enable();
        EndDlg(0);
        return 1;
    }

private:
    // A reference, so the frame has to outlive this dialog; its destructor drops m_busy first.
    Window& m_frame;
};

} // namespace

void RegisterExampleResources() {
    ResourceRegistry::Instance().Menus().Add(kMenus);
    ResourceRegistry::Instance().Accelerators().Add(kAccels);
    ResourceRegistry::Instance().Dialogs().Add(kDialogs);
}

GreetingWindow::GreetingWindow(Window* parent)
    : ChildAppWindow(parent), m_menu(ExampleMenu), m_accel(ExampleAccel) {
    ChangeMenu(&m_menu);
    ChangeAccel(&m_accel);
    SetCaption(m_greeting.c_str());
}

// Expose draws from m_greeting, so the text is stored before the repaint is asked for. An empty
// name gives "Hello, ".
void GreetingWindow::Greet(const std::string& name) {
    m_greeting = "Hello, " + name;
    SetCaption(m_greeting.c_str());
    RePaint();
}

long GreetingWindow::Expose(const ExposeEvt&) {
    const Rectangle canvas = CanvasRect();
    Pen grid{Color(StdLightGray)};
    Pen* previousPen = ChangePen(&grid);
    // A canvas 100 wide gets lines at 0, 40 and 80, an empty one none.
    for (int x = 0; x < canvas.Width(); x += 40)
        DrawLine(Point(x, 0), Point(x, canvas.Height() - 1));
    for (int y = 0; y < canvas.Height(); y += 20)
        DrawLine(Point(0, y), Point(canvas.Width() - 1, y));
    // The grid pen is a local object, so the former pen goes back before it ends.
    ChangePen(previousPen);
    TextObject text(Point(44, 38), m_greeting.c_str());
    text.SetColor(Color(StdBlue));
    Draw(text);
    return 1;
}

ExampleFrame::ExampleFrame() : m_menu(FrameMenu) {
    SetCaption("Example");
    ChangeMenu(&m_menu);
    ChangeSize(Dimension(640, 480));
    m_child = std::make_unique<GreetingWindow>(this);
    m_child->ChangeSize(Dimension(360, 240));
    m_notes = std::make_unique<ChildAppWindow>(this);
    m_notes->SetCaption("Notes without a menu of their own, with a caption longer than the window");
    m_notes->ChangePosition(Point(380, 120));
    m_notes->ChangeSize(Dimension(220, 160));
    m_notes->Show();
    m_child->Show();
}

// The dialog and the children go while their parent is still whole. The menu is taken off before
// m_menu is destroyed, because ChangeMenu was given its address.
ExampleFrame::~ExampleFrame() {
    m_busy.reset();
    m_notes.reset();
    m_child.reset();
    ChangeMenu(nullptr);
}

void ExampleFrame::AskName() {
    GreetingDialogWindow dialog(this);
    dialog.Show();
    // A result other than 1, as from Cancel, leaves the greeting as it was.
    if (dialog.Result() == 1) m_child->Greet(dialog.Name());
}

long ExampleFrame::MenuCommand(const MenuCommandEvt& event) {
    switch (event.GetItemID()) {
    case CommandGreet:
        AskName();
        return 1;
    case CommandQuit:
        App::Quit();
        return 1;
    case CommandBusy:
        // Held in a member because this function returns with the dialog still open; a later Busy
        // command replaces and destroys it.
        m_busy = std::make_unique<BusyDialogWindow>(this);
        Disable();
        m_busy->Show();
        return 1;
    case CommandPrinterSetUp: {
        PrintingDevice device;
        device.SetUp(this);
        return 1;
    }
    case CommandCascade:
        Arrange(ArrangeStyleCascade);
        return 1;
    case CommandSideBySide:
        Arrange(ArrangeStyleSideBySide);
        return 1;
    default:
        return 0;
    }
}

} // namespace example
