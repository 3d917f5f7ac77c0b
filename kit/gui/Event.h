#pragma once
// The events that the kit hands to a window's Dispatch and from there to its handlers. Each
// event is a small value; coordinates are top-down pixels of the window's canvas, texts and
// characters are in the internal code page.
#include "kit/base/Geometry.h"
#include "kit/base/VirtualKey.h"

class Menu;
class Control;

enum EventKind {
    EvExpose,
    EvMouseButtonDn,
    EvMouseButtonUp,
    EvMouseButtonDblClk,
    EvMouseMove, // the pointer moved with no button held
    EvMouseDrag, // the pointer moved with a button held
    EvKeyDown,
    EvKeyUp,
    EvActivate,
    EvDeActivate,
    EvFocusChange,
    EvReSize,
    EvMove,
    EvSystemClose, // the Close command of the window's system menu (or its close button)
    EvMenuInit,
    EvMenuSelect,
    EvMenuCommand,
    EvVertScroll,
    EvHorizScroll,
    EvButtonClick,
    EvButtonDblClk,
    EvEditChange,
    EvListBoxClk, // a double click or Enter on a list line
    EvListBoxSel, // the user selected another list line
    EvHelpRequest
};

// How a window is shown: normal (also: restored from minimised or maximised), maximised or
// minimised.
enum ShowState { ShowNormal = 0, ShowMaximised = 1, ShowMinimised = 2 };

class Event {
public:
    explicit Event(EventKind kind) : m_kind(kind) {}
    virtual ~Event() = default;

    EventKind GetKind() const { return m_kind; }
    // 1 for the system menu's Close command.
    int isSystemClose() const { return m_kind == EvSystemClose; }

private:
    EventKind m_kind;
};

// The area to be drawn again; drawing during the handler is clipped to it.
class ExposeEvt : public Event {
public:
    explicit ExposeEvt(const Rectangle& area) : Event(EvExpose), m_area(area) {}
    const Rectangle& GetExposedArea() const { return m_area; }

private:
    Rectangle m_area;
};

enum MouseButton { MouseNoButton = 0, MouseLeft = 1, MouseRight = 2, MouseMiddle = 3 };
enum KeyState { KeyShift = 0x1, KeyCtrl = 0x2, KeyAlt = 0x4 };

class MouseEvt : public Event {
public:
    // button: the button pressed, released or double-clicked (MouseNoButton for moves);
    // buttonsDown: a bit (1 << button) for each button held; keys: KeyState bits.
    MouseEvt(EventKind kind, Point point, int button, int buttonsDown, int keys)
        : Event(kind), m_point(point), m_button(button), m_buttonsDown(buttonsDown), m_keys(keys) {}

    Point GetPoint() const { return m_point; }
    int GetButton() const { return m_button; }
    int isButtonDown(int button) const { return (m_buttonsDown >> button) & 1; }
    int isShift() const { return (m_keys & KeyShift) != 0; }
    int isCtrl() const { return (m_keys & KeyCtrl) != 0; }
    int isAlt() const { return (m_keys & KeyAlt) != 0; }

private:
    Point m_point;
    int m_button;
    int m_buttonsDown;
    int m_keys;
};

class KeyEvt : public Event {
public:
    // character: the typed character in the internal code page (0 for none; a character the
    // code page lacks is '?'); virtualKey: a VirtualKey or VkNone; keys: KeyState bits.
    KeyEvt(EventKind kind, int character, int virtualKey, int keys, int repeat)
        : Event(kind), m_character(character), m_virtualKey(virtualKey), m_keys(keys), m_repeat(repeat) {}

    int GetChar() const { return m_character; }
    int GetVirtualKey() const { return m_virtualKey; }
    int isShift() const { return (m_keys & KeyShift) != 0; }
    int isCtrl() const { return (m_keys & KeyCtrl) != 0; }
    int isAlt() const { return (m_keys & KeyAlt) != 0; }
    // Keys with Alt held are system keys: windows leave them to the kit's default handling.
    int isSysKey() const { return isAlt(); }
    // The number of presses this event stands for (1, more while a key repeats quickly).
    int GetRepeat() const { return m_repeat; }

private:
    int m_character;
    int m_virtualKey;
    int m_keys;
    int m_repeat;
};

enum ScrollType { ScrollLineForward, ScrollLineBack, ScrollPageForward, ScrollPageBack, ScrollThumb };

// A scroll bar action: its kind and the position the bar asks for. The bar itself does not move;
// the window sets its thumb when it has scrolled.
class ScrollEvt : public Event {
public:
    ScrollEvt(EventKind kind, int scrollBarId, ScrollType type, int position)
        : Event(kind), m_scrollBarId(scrollBarId), m_type(type), m_position(position) {}

    int GetScrollBarId() const { return m_scrollBarId; }
    ScrollType GetType() const { return m_type; }
    int GetPosition() const { return m_position; }

private:
    int m_scrollBarId;
    ScrollType m_type;
    int m_position;
};

// Sent before one of the pull-downs of a window's menu opens; the menu is the one attached to
// the window.
class MenuInitEvt : public Event {
public:
    explicit MenuInitEvt(Menu* menu) : Event(EvMenuInit), m_menu(menu) {}
    Menu* GetMenu() const { return m_menu; }

private:
    Menu* m_menu;
};

// A menu item chosen, an accelerator key translated, or (EvMenuSelect) an item highlighted.
class MenuCommandEvt : public Event {
public:
    MenuCommandEvt(int itemId, int fromAccelerator, EventKind kind = EvMenuCommand)
        : Event(kind), m_itemId(itemId), m_fromAccelerator(fromAccelerator) {}

    int GetItemID() const { return m_itemId; }
    int isFromAccelerator() const { return m_fromAccelerator; }

private:
    int m_itemId;
    int m_fromAccelerator;
};

// A control reports to the window that holds it: a click, a double click, an edit or a list
// event. The control is the kit object bound to the id, or null when none is bound (Esc reports
// control 2 whether or not the dialog has one).
class ControlEvt : public Event {
public:
    ControlEvt(EventKind kind, int controlId, Control* control)
        : Event(kind), m_controlId(controlId), m_control(control) {}

    int GetControlID() const { return m_controlId; }
    Control* GetControl() const { return m_control; }

private:
    int m_controlId;
    Control* m_control;
};

class FocusChangeEvt : public Event {
public:
    explicit FocusChangeEvt(int gained) : Event(EvFocusChange), m_gained(gained) {}
    int isFocusGained() const { return m_gained; }

private:
    int m_gained;
};

// F1 in a window whose help is enabled (or whose parent's is).
enum HelpRequestType { HelpRequestWindow = 2 };

class HelpRequestEvt : public Event {
public:
    explicit HelpRequestEvt(int type) : Event(EvHelpRequest), m_type(type) {}
    int GetType() const { return m_type; }

private:
    int m_type;
};
