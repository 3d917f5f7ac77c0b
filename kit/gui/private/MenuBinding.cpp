/*
 * Keeps the signal connections between a menu's Qt actions and the windows it is attached to.
 * Attaching adds a binding and fills it, rebuilding fills the existing bindings again, and
 * detaching disconnects and removes one. After each of these the window's frame is told, so that
 * it can show the menu anew.
 */
#include "kit/gui/private/MenuBinding.h"

#include "kit/gui/Menu.h"
#include "kit/gui/private/FrameHost.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/MenuPrivate.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QMenuBar>
#include <algorithm>

namespace kit {
namespace {

// A count and not a flag, because a command may run an event loop in which another item is chosen.
int g_choosing = 0;

void Disconnect(MenuBinding& binding) {
    for (const QMetaObject::Connection& c : binding.connections)
        QObject::disconnect(c);
    binding.connections.clear();
}

// Every item of the tree reports its choice and its highlighting to the window.
void ConnectItems(const QMenu& menu, WindowPrivate* window, MenuBinding& binding) {
    for (QAction* action : menu.actions()) {
        if (const QMenu* sub = action->menu()) {
            ConnectItems(*sub, window, binding);
            continue;
        }
        if (action->isSeparator()) continue;
        binding.connections.push_back(QObject::connect(action, &QAction::triggered, [window, action] {
            // After Send only the global is touched, since the command may have destroyed the menu
            // or the window.
            ++g_choosing;
            window->Send(MenuCommandEvt(ActionId(*action), 0));
            --g_choosing;
        }));
        binding.connections.push_back(QObject::connect(action, &QAction::hovered, [window, action] {
            window->Send(MenuCommandEvt(ActionId(*action), 0, EvMenuSelect));
        }));
    }
}

void ShowOnFrame(Window& window) {
    if (FrameHost* frame = KitAccess::Of(window).Frame()) frame->MenuChanged();
}

// Connects the items and pull-downs to the window and lets its frame show the menu again.
void Fill(Menu& menu, MenuBinding& binding) {
    // Without this, filling a binding a second time would connect its items twice and send each
    // command twice.
    Disconnect(binding);
    MenuPrivate& m = KitAccess::Of(menu);
    WindowPrivate* window = &KitAccess::Of(*binding.window);
    ConnectItems(*m.root, window, binding);
    for (QAction* action : m.root->actions()) {
        if (!action->menu()) continue;
        binding.connections.push_back(QObject::connect(action->menu(), &QMenu::aboutToShow, [window, &menu] {
            // autoUpdate is read when the pull-down opens, so changing it needs no new
            // connections.
            if (KitAccess::Of(menu).autoUpdate) window->Send(MenuInitEvt(&menu));
        }));
    }
    ShowOnFrame(*binding.window);
}

} // namespace

bool isChoosingMenuItem() {
    return g_choosing > 0;
}

bool hasItems(const Menu& menu) {
    return !KitAccess::Of(menu).root->actions().isEmpty();
}

void ShowOnBar(QMenuBar& bar, const Menu* menu, bool visible) {
    if (!menu || !hasItems(*menu)) {
        if (!bar.actions().isEmpty()) bar.clear();
        bar.hide();
        return;
    }
    const QList<QAction*> actions = KitAccess::Of(*menu).root->actions();
    // The bar borrows the root menu's own actions, so equal lists mean it already shows this menu
    // and need not be rebuilt.
    if (bar.actions() != actions) {
        bar.clear();
        bar.addActions(actions);
    }
    bar.setVisible(visible);
}

void AttachMenu(Menu& menu, Window& window) {
    if (!KitAccess::Of(window).Frame()) return;
    MenuPrivate& m = KitAccess::Of(menu);
    m.bindings.push_back(MenuBinding{&window, {}});
    Fill(menu, m.bindings.back());
}

void DetachMenu(Menu& menu, Window& window) {
    MenuPrivate& m = KitAccess::Of(menu);
    const auto it = std::find_if(m.bindings.begin(), m.bindings.end(),
                                 [&window](const MenuBinding& b) { return b.window == &window; });
    if (it == m.bindings.end()) return;
    // Must come before erase: destroying a Connection object does not disconnect it, and the
    // lambdas would go on using the window pointer.
    Disconnect(*it);
    m.bindings.erase(it);
    ShowOnFrame(window);
}

void RebuildMenuBars(Menu& menu) {
    MenuPrivate& m = KitAccess::Of(menu);
    for (MenuBinding& binding : m.bindings)
        Fill(menu, binding);
    // A parent's bindings also hold connections to the items of its pull-downs, so the change is
    // carried upwards. The recursion ends only if no menu is its own ancestor.
    for (Menu* parent : m.parents)
        RebuildMenuBars(*parent);
}

} // namespace kit
