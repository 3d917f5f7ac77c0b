#pragma once
// A menu bar or pull-down menu, from the program's resources or built item by item. Items are
// found by id, also inside pull-downs. A menu attached to a window (Window::ChangeMenu) shows as
// its menu bar: a chosen item reaches the window as MenuCommand, and with automatic update on
// each pull-down sends MenuInit to the window before it opens.
//
// Item texts are in the internal code page; '~' marks the mnemonic and a 0x08 byte separates
// the key hint shown at the right edge.
#include "kit/base/ResID.h"

#include <memory>

class Accel;
struct MenuPrivate;

class Menu {
public:
    Menu();
    // A resource that does not exist gives an empty menu.
    explicit Menu(ResID id);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu();

    // 1 when built from an existing resource.
    int isValid() const;

    void AppendItem(int id, const char* text);
    // Appends a pull-down under a title; the sub-menu stays the caller's.
    void AppendItem(Menu* subMenu, const char* text);
    void AppendSeparator(int id = 0);
    // Insert before the item beforeId (in whichever pull-down it is); 0 when there is none.
    int InsertItem(int id, const char* text, int beforeId);
    int InsertSeparator(int id, int beforeId);
    // 1 when an item (or separator) of that id was deleted.
    int DeleteItem(int id);
    int CheckItem(int id, int on);
    int EnableItem(int id, int on);
    int isItemChecked(int id) const;
    int isItemEnabled(int id) const;
    int hasItem(int id) const;

    // Any value but 0 sends MenuInit before a pull-down opens.
    void SetAutoUpdate(int mode);
    int AutoUpdate() const;

    // Shows, at the right edge of every item of this menu and its pull-downs whose command the
    // table gives, that key in the platform's own words ("Shift+F3"), also for items added
    // later; other items keep the hint of their text. The table must outlive the menu; null
    // stops it for items added from then on.
    void SetKeyHints(const Accel* table);

private:
    friend struct KitAccess;
    std::unique_ptr<MenuPrivate> m_d;
};
