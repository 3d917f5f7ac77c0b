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
            window->Send(MenuCommandEvt(ActionId(*action), 0));
        }));
        binding.connections.push_back(QObject::connect(action, &QAction::hovered, [window, action] {
            window->Send(MenuCommandEvt(ActionId(*action), 0, EvMenuSelect));
        }));
    }
}

// Puts the menu's top level on the bar and connects the items and pull-downs to the window.
void Fill(Menu& menu, MenuBinding& binding) {
    Disconnect(binding);
    QMenuBar& bar = *binding.bar;
    MenuPrivate& m = KitAccess::Of(menu);
    WindowPrivate* window = &KitAccess::Of(*binding.window);
    if (bar.actions() != m.root->actions()) {
        bar.clear();
        bar.addActions(m.root->actions());
    }
    bar.setVisible(!m.root->actions().isEmpty() && !binding.window->isMinimised());
    ConnectItems(*m.root, window, binding);
    for (QAction* action : m.root->actions()) {
        if (!action->menu()) continue;
        binding.connections.push_back(QObject::connect(action->menu(), &QMenu::aboutToShow, [window, &menu] {
            if (KitAccess::Of(menu).autoUpdate) window->Send(MenuInitEvt(&menu));
        }));
    }
}

} // namespace

void AttachMenu(Menu& menu, Window& window) {
    FrameHost* frame = KitAccess::Of(window).Frame();
    if (!frame) return;
    MenuPrivate& m = KitAccess::Of(menu);
    m.bindings.push_back(MenuBinding{&window, &frame->MenuBar(), {}});
    Fill(menu, m.bindings.back());
}

void DetachMenu(Menu& menu, Window& window) {
    MenuPrivate& m = KitAccess::Of(menu);
    const auto it = std::find_if(m.bindings.begin(), m.bindings.end(),
                                 [&window](const MenuBinding& b) { return b.window == &window; });
    if (it == m.bindings.end()) return;
    Disconnect(*it);
    if (it->bar) {
        it->bar->clear();
        it->bar->hide();
    }
    m.bindings.erase(it);
}

void RebuildMenuBars(Menu& menu) {
    MenuPrivate& m = KitAccess::Of(menu);
    for (MenuBinding& binding : m.bindings)
        if (binding.bar) Fill(menu, binding);
    for (Menu* parent : m.parents)
        RebuildMenuBars(*parent);
}

} // namespace kit
