#pragma once
// What tests use to drive the kit without a person at the screen (on Qt's offscreen platform):
//
// - a modal handler: while one is installed, every modal dialog, message box, information box,
//   file dialog and printer set-up is handed to it instead of running a loop; it reads the
//   request, drives the dialog (DialogDriver) and answers;
// - fixed text metrics, so that layout computations are exact;
// - the pixels of a window's backing image;
// - synthetic keys, mouse events, menu choices and system closes, which take the same way
//   through the kit as the desktop's (accelerators, dialog keys, menu bars);
// - the event loop and the idle step, run on demand.
#include "kit/base/Color.h"
#include "kit/base/Geometry.h"
#include "kit/gui/DialogWindow.h"
#include "kit/gui/Event.h"

#include <functional>
#include <string>
#include <vector>

class Menu;
class Window;

namespace kit::test {

class ModalRequest {
public:
    enum Kind { DialogRun, MessageBox, InformationBox, OpenFile, SaveFile, PrintSetUp, ChooseFolder };

    ModalRequest(Kind kind, DialogWindow* dialog) : m_kind(kind), m_dialog(dialog) {}
    // Message and information boxes: caption, text and the box's style.
    ModalRequest(Kind kind, std::string caption, std::string text, int style)
        : m_kind(kind), m_caption(std::move(caption)), m_text(std::move(text)), m_style(style) {}
    // File dialogs: the filter and the initial name (as text); printer set-up: no filter and the
    // PDF file it proposes for printing to a file; a folder choice: the caption as filter and the
    // folder it proposes (answered by SetFileName with the folder, empty to cancel).
    ModalRequest(Kind kind, std::string filter, std::string initialName)
        : m_kind(kind), m_text(std::move(initialName)), m_filter(std::move(filter)) {}

    Kind GetKind() const { return m_kind; }
    DialogWindow* Dialog() const { return m_dialog; }
    const std::string& Caption() const { return m_caption; }
    const std::string& Text() const { return m_text; }
    const std::string& Filter() const { return m_filter; }
    int Style() const { return m_style; }

    // The answer of a box (a MessBox result) or printer set-up (1 or 0). Without an answer a box
    // gives its escape answer (Cancel, else No, else OK) and a set-up 0.
    void SetResult(int result) {
        m_result = result;
        m_answered = true;
    }
    int Result() const { return m_result; }
    int isAnswered() const { return m_answered; }
    // The name a file dialog gives back (internal code page); empty means cancelled.
    void SetFileName(std::string name) { m_fileName = std::move(name); }
    const std::string& FileName() const { return m_fileName; }

private:
    Kind m_kind;
    DialogWindow* m_dialog = nullptr;
    std::string m_caption;
    std::string m_text;
    std::string m_filter;
    int m_style = 0;
    int m_result = 0;
    int m_answered = 0;
    std::string m_fileName;
};

using ModalHandler = std::function<void(ModalRequest& request)>;
// An empty handler lets modal runs run their loops again.
void SetModalHandler(ModalHandler handler);

// Drives the controls of a dialog (or of any window holding controls) by id, as the user would:
// clicks, typing and list selections report their events. Each action returns 0 when the
// control is missing, hidden or disabled (the user could not reach it).
class DialogDriver {
public:
    explicit DialogDriver(Window& window) : m_window(window) {}

    int Click(int id);
    int DoubleClick(int id);
    int Type(int id, const char* text); // replaces the text of an entry field
    int Select(int id, int index);      // a list line
    int Activate(int id, int index);    // a double click on a list line
    int Focus(int id);                  // as Tab reaching the control
    // A scroll bar action: a line or page step, or (ScrollThumb) the thumb dragged to position.
    int Scroll(int id, ScrollType type, int position = 0);

    int hasControl(int id) const;
    int isVisible(int id) const;
    int isEnabled(int id) const;
    int isChecked(int id) const;
    // 1 for the dialog's default push button, drawn with the style's default emphasis.
    int isDefault(int id) const;
    // An entry's text, or the text a control was given ('~' included).
    std::string Text(int id) const;
    int Count(int id) const;
    std::string Item(int id, int index) const;
    int Current(int id) const;
    // A scroll bar's range and thumb position; an empty range and 0 when there is no such bar.
    Range ScrollRange(int id) const;
    int ThumbPosition(int id) const;
    // The length in pixels of a scroll bar's thumb as drawn, and of the track it moves in.
    int ThumbLength(int id) const;
    int TrackLength(int id) const;

private:
    Window& m_window;
};

// The static texts of a window holding controls (a dialog built from its template) that their
// controls show cut, in the font they are drawn in: a one-line text wider than its control, or a
// word-wrapping one whose lines need more height than it has. Each as given ('~' included).
std::vector<std::string> CutStaticTexts(const Window& window);

// The pairs of controls of a window built from a template whose places overlap (group boxes
// aside), each as "text / text" in the texts the controls were given.
std::vector<std::string> OverlappingControls(const Window& window);

// The labels left showing beside a control that is hidden (the control a label's mnemonic
// leads to), each as given ('~' included).
std::vector<std::string> LabelsOfHiddenControls(const Window& window);

void UseFixedTextMetrics(int characterWidth, int textHeight);
void UseFontTextMetrics();

// A pixel of a window's backing image (black outside it).
Color PixelAt(const Window& window, Point point);

// A key to the window's focused control, or its canvas: down 1 presses, 0 releases. character
// is used when virtualKey is VkNone; keys are KeyState bits.
void SendKey(Window& window, int virtualKey, int character, int keys, int down);
// Press and release.
void PressKey(Window& window, int virtualKey, int keys = 0);
void TypeCharacter(Window& window, int character, int keys = 0);
// kind: EvMouseButtonDn, EvMouseButtonUp, EvMouseButtonDblClk, EvMouseMove; point in canvas
// pixels; for a move, button is the button held (or MouseNoButton).
void SendMouse(Window& window, EventKind kind, Point point, int button, int keys = 0);
// A turn of the mouse wheel over a point of the canvas, in notches: above 0 towards the end of the
// content (down, or right with across 1), below 0 back; keys are KeyState bits.
void SendWheel(Window& window, Point point, int notches, int across = 0, int keys = 0);

// The text of a menu item as the menu shows it, in UTF-8 ("&Open...\tCtrl+F12").
std::string MenuItemText(const Menu& menu, int id);
// The ids of the items of the pull-down at a position of the menu's top level, in their order
// (separators included).
std::vector<int> PullDownIds(const Menu& menu, int index);
// Chooses an item of the window's menu bar; 0 when it has none of that id.
int ChooseMenuItem(Window& window, int id);
// Opens the pull-down at a position of the window's menu bar (MenuInit first); 0 when none.
int OpenMenu(Window& window, int index);
// The system menu's Close on a window.
void SystemClose(Window& window);

// The parts of a window's frame that a click can land on.
enum FramePart { FrameCaption, FrameBorder, FrameCanvas, FrameMenuTitle };
// A left click as the desktop delivers it, through the window system, so that Qt gives the
// click focus as it does for a real press (a click sent straight to a widget skips that): on
// the middle of a child's caption, on its left border, on the middle of a window's canvas, or
// on the first title of the bar that shows the window's menu (the main frame's, for a child).
// A pull-down that the click opened is closed again. 0 when that part is not shown.
int ClickFrame(Window& window, FramePart part);
// A child window's caption as its title bar draws it (cut with "…" where it does not fit before
// the buttons), and the buttons shown, left to right ("minimise", "maximise" or "restore",
// "close"). Empty for a window that is not a child of a main frame.
std::string ShownCaption(const Window& child);
std::vector<std::string> TitleButtons(const Window& child);
// 0 when the desktop is told that the user cannot resize the window (its size is the program's).
int CanUserResize(const Window& window);
// 1 when the desktop is asked to draw a title bar and border around the window's top level.
int HasWindowFrame(const Window& window);
// 1 when the desktop may offer to minimise or maximise the window's top level.
int OffersMinimiseOrMaximise(const Window& window);
// The place of the window's top level on the screen, without the desktop's frame.
Rectangle ScreenPlace(const Window& window);
// The titles of each menu bar shown in the top level window that holds the window, top to
// bottom ("&File|&Windows").
std::vector<std::string> ShownMenuBars(Window& window);

void ProcessEvents(int milliseconds);
// One idle step now, as the loop runs it (not while a modal run is open).
void RunIdleTimer();
// The idle step if a moment asked for with App::WakeIdleAt or App::StartIdleRepeat is due by
// kit::MonotonicMilliseconds(): a test replaces that clock, moves it on and calls this.
void RunDueIdleSteps();

// 1 while the window holds the mouse capture (Window::MouseTrap).
int HoldsMouseCapture(const Window& window);

// Puts a text on the clipboard as another program would: unmarked, uncut (DexClipboard.cpp).
void PutForeignClipboardText(const std::u16string& text);

} // namespace kit::test
