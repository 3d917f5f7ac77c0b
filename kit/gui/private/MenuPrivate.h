#pragma once
// The Qt side of a menu: a QMenu that holds the menu's actions (the items of a menu bar are the
// actions of its QMenu), and the windows it is attached to.
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <memory>
#include <vector>

class Accel;
class Menu;
class Window;

// A window the menu is attached to: its items report to that window, wherever the menu shows.
struct MenuBinding {
    Window* window = nullptr;
    std::vector<QMetaObject::Connection> connections;
};

struct MenuPrivate {
    std::unique_ptr<QMenu> root = std::make_unique<QMenu>();
    std::vector<MenuBinding> bindings;
    // Menus appended as pull-downs of this one, and the menus this one is appended to.
    std::vector<Menu*> children;
    std::vector<Menu*> parents;
    int valid = 0;
    int autoUpdate = 0;
    // The accelerators whose keys the items show (Menu::SetKeyHints); null for none.
    const Accel* keyHints = nullptr;
};

namespace kit {

// The action of an item id, searched through the pull-downs; null when none.
QAction* FindAction(const QMenu& menu, int id);
int ActionId(const QAction& action);

} // namespace kit
