#pragma once
// The program's resources and the registry that finds them by kind and id.
//
// Resources are C++ tables (constant arrays) in resources/, registered once at start. Each kind
// has its own id space: a string, a menu and a dialog may share a number. Registering an id that
// a kind already holds replaces the earlier entry. The registry keeps pointers to the entries,
// so tables must live as long as the program (static constant arrays do).
//
// Texts are in the internal code page (write bytes 0x80 and above as escapes). In texts shown by
// controls and menus, '~' marks the mnemonic character; in menu item texts a 0x08 byte ("\b")
// separates the item text from the key hint shown at the right edge.
#include "kit/base/Color.h"
#include "kit/base/Geometry.h"

#include <map>
#include <span>

// A text of the string table.
struct StringResource {
    int id = 0;
    const char* text = "";
};

// Menus are flat lists: a MenuSubMenu entry opens a pull-down whose entries follow up to the
// matching MenuEnd entry; pull-downs nest.
enum MenuEntryKind { MenuItem, MenuSeparator, MenuSubMenu, MenuEnd };
enum MenuEntryState { MenuNormal = 0, MenuChecked = 1, MenuDisabled = 2 };

struct MenuEntry {
    MenuEntryKind kind = MenuItem;
    int id = 0; // the command id of an item; separators may carry an id too
    const char* text = "";
    int state = MenuNormal;
};

struct MenuResource {
    int id = 0;
    std::span<const MenuEntry> entries;
};

// An accelerator entry turns a key into a command. The key is a VirtualKey, or with AccelChar a
// character (digits and letters; a letter matches in either case). For characters the Shift
// state is not compared, since it is part of the character. With AccelLone the command is given
// only when the key is pressed and released with no other key in between.
enum AccelFlags { AccelChar = 0x01, AccelShift = 0x02, AccelCtrl = 0x04, AccelAlt = 0x08, AccelLone = 0x10 };

struct AccelEntry {
    int key = 0;
    int flags = 0;
    int command = 0;
};

struct AccelResource {
    int id = 0;
    std::span<const AccelEntry> entries;
};

// Dialog templates. Geometry is in dialog units, top-down from the dialog's canvas: a unit is a
// quarter of the average character width horizontally and an eighth of the character height
// vertically, in the dialog's font.
enum ControlKind {
    PushButtonControl,
    EntryFieldControl,
    MultiLineEntryControl,
    StaticTextControl,
    CheckBoxControl,
    RadioButtonControl,
    ListBoxControl,
    ComboBoxControl, // a drop-down list
    GroupBoxControl,
    VertScrollBarControl,
    HorizScrollBarControl
};

enum ControlStyle {
    StyleNone = 0,
    StyleDefault = 0x001,    // the default push button, clicked by Enter
    StyleHidden = 0x002,     // not visible at first
    StyleDisabled = 0x004,   // disabled at first
    StyleUnreadable = 0x008, // an entry field that does not show what is typed
    StyleWordWrap = 0x010,   // multi-line entry and static text: lines wrap at the edge
    StyleVertScroll = 0x020, // multi-line entry: a vertical scroll bar
    StyleIgnoreTab = 0x040,  // multi-line entry: Tab moves on instead of being typed
    StyleRight = 0x080,      // static text: right-aligned
    StyleCenter = 0x100      // static text: centred
};

// The id of the static labels of a template that no code touches.
inline constexpr int kStaticLabelId = 65535;

struct DialogControl {
    int id = 0; // kStaticLabelId for static labels that no code touches
    ControlKind kind = StaticTextControl;
    const char* text = "";
    int style = StyleNone;
    Rectangle place; // dialog units
};

enum DialogStyle {
    DialogFrame = 0,        // a dialog with a fixed border and a caption
    DialogSizingBorder = 1, // the user may resize it
    DialogPanel = 2         // a panel without frame inside its parent's canvas
};

struct DialogResource {
    int id = 0;
    const char* title = "";
    int style = DialogFrame;
    Dimension size; // dialog units
    std::span<const DialogControl> controls;
};

// Icons, pointers and bitmaps are small pixel maps: one text row per line of pixels, one
// character per pixel, each character looked up in the palette. Icons and pointers share one id
// space; a pointer is an icon whose hot spot matters.
struct PaletteEntry {
    char key = ' ';
    Color color;
    int transparent = 0;
};

struct ImageResource {
    int id = 0;
    Dimension size;
    std::span<const char* const> rows;
    std::span<const PaletteEntry> palette;
    Point hotSpot; // pointers only
};

// A page of the help: the panel number that shows it (0 for the index page), the topic name
// that shows it ("HelpIndex" for the index page, else empty), and its HTML text. Help pages are
// UTF-8: they go straight to the help window and never become program texts.
struct HelpPageResource {
    int id = 0;
    const char* topic = "";
    const char* html = "";
};

// The entries of one kind, by id.
template <class Resource> class ResourceTable {
public:
    void Add(std::span<const Resource> resources) {
        for (const Resource& r : resources)
            m_byId[r.id] = &r;
    }
    void Remove(int id) { m_byId.erase(id); }
    // The entry of an id, or null.
    const Resource* Find(int id) const {
        const auto it = m_byId.find(id);
        return it == m_byId.end() ? nullptr : it->second;
    }
    template <class Visit> void ForEach(Visit visit) const {
        for (const auto& [id, resource] : m_byId)
            visit(*resource);
    }

private:
    std::map<int, const Resource*> m_byId;
};

// The one registry of the process. Tables are registered at start, before any window exists,
// and only read afterwards (also from the print thread).
class ResourceRegistry {
public:
    static ResourceRegistry& Instance() {
        static ResourceRegistry registry;
        return registry;
    }

    ResourceTable<StringResource>& Strings() { return m_strings; }
    ResourceTable<MenuResource>& Menus() { return m_menus; }
    ResourceTable<AccelResource>& Accelerators() { return m_accelerators; }
    ResourceTable<DialogResource>& Dialogs() { return m_dialogs; }
    ResourceTable<ImageResource>& Icons() { return m_icons; }
    ResourceTable<ImageResource>& Bitmaps() { return m_bitmaps; }
    ResourceTable<HelpPageResource>& HelpPages() { return m_helpPages; }

private:
    ResourceTable<StringResource> m_strings;
    ResourceTable<MenuResource> m_menus;
    ResourceTable<AccelResource> m_accelerators;
    ResourceTable<DialogResource> m_dialogs;
    ResourceTable<ImageResource> m_icons;
    ResourceTable<ImageResource> m_bitmaps;
    ResourceTable<HelpPageResource> m_helpPages;
};
