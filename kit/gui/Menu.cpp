/*
 * Builds and edits a tree of Qt menus in which each action carries the program's item id as its
 * data. Lookups by id go through Locate, which walks the tree depth first, so an edit on the outer
 * menu also reaches items inside pull-downs. Edits that add or remove items end with
 * RebuildMenuBars, and those that add text first put in the key hints. A menu appended to another
 * stays a separate object; both record the link, and the destructor undoes it.
 */
#include "kit/gui/Menu.h"

#include "kit/base/Resources.h"
#include "kit/base/VirtualKey.h"
#include "kit/gui/Accel.h"
#include "kit/gui/Event.h"
#include "kit/gui/private/KeyTranslation.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/MenuBinding.h"
#include "kit/gui/private/MenuPrivate.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QKeySequence>
#include <utility>
#include <vector>

namespace kit {

// An action without data gives 0, so 0 stands for "no id" in the lookups and key hints.
int ActionId(const QAction& action) {
    return action.data().toInt();
}

namespace {

// The action of an id and the pull-down that holds it.
std::pair<QMenu*, QAction*> Locate(QMenu& menu, int id) {
    // Separators may carry id 0, so without this test a search for 0 would hit one of them.
    if (id == 0) return {nullptr, nullptr};
    for (QAction* action : menu.actions()) {
        // A pull-down's title is compared before its contents are searched. With duplicate ids the
        // first match in this order wins.
        if (ActionId(*action) == id) return {&menu, action};
        if (QMenu* sub = action->menu()) {
            const auto found = Locate(*sub, id);
            if (found.second) return found;
        }
    }
    return {nullptr, nullptr};
}

void SetState(QAction& action, int state) {
    if (state & MenuChecked) {
        // Qt ignores setChecked on an action that is not checkable, so this has to come first.
        action.setCheckable(true);
        action.setChecked(true);
    }
    if (state & MenuDisabled) action.setEnabled(false);
}

// Turns the flat entry list into nested menus with a stack of open pull-downs. The entries SubMenu
// A, Item 1, End, Item 2 give A holding item 1, then item 2 beside A in the root.
void Build(QMenu& root, std::span<const MenuEntry> entries) {
    std::vector<QMenu*> open{&root};
    for (const MenuEntry& entry : entries) {
        QMenu& current = *open.back();
        QAction* action = nullptr;
        switch (entry.kind) {
        case MenuSubMenu: {
            QMenu* sub = current.addMenu(ToMnemonicText(entry.text));
            open.push_back(sub);
            // The id and state of the entry go to the title action, so the pull-down itself can be
            // found, disabled or deleted by id.
            action = sub->menuAction();
            break;
        }
        case MenuEnd:
            // The root never leaves the stack, so a surplus end entry is ignored and open.back()
            // stays valid.
            if (open.size() > 1) open.pop_back();
            continue;
        case MenuSeparator:
            action = current.addSeparator();
            break;
        case MenuItem:
            action = current.addAction(ToMnemonicText(entry.text));
            break;
        }
        action->setData(entry.id);
        SetState(*action, entry.state);
    }
}

// The key of an accelerator entry as the platform writes it ("Shift+F3").
QString KeyHintOf(const AccelEntry& entry) {
    int keys = 0;
    if (entry.flags & AccelShift) keys |= KeyShift;
    if (entry.flags & AccelCtrl) keys |= KeyCtrl;
    if (entry.flags & AccelAlt) keys |= KeyAlt;
    // A character entry passes its key as the character, any other entry as the virtual key.
    const QtKey key =
        (entry.flags & AccelChar) ? ToQtKey(VkNone, entry.key, keys) : ToQtKey(entry.key, 0, keys);
    // With the keypad modifier left in, Qt would write "Num+" in front of the key.
    const Qt::KeyboardModifiers modifiers = key.modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key.key)))
        .toString(QKeySequence::NativeText);
}

void ApplyKeyHints(QMenu& menu, const Accel& table) {
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu()) {
            ApplyKeyHints(*sub, table);
            continue;
        }
        const int id = ActionId(*action);
        const AccelEntry* entry = (id == 0 || action->isSeparator()) ? nullptr : table.FindCommand(id);
        if (!entry) continue;
        QString text = action->text();
        // Qt shows what follows the tab at the right edge. Cutting the old hint off first makes
        // repeated passes harmless: "Save\tF2" becomes "Save\tCtrl+S" and stays so.
        const qsizetype tab = text.indexOf(u'\t');
        if (tab >= 0) text.truncate(tab);
        action->setText(text + u'\t' + KeyHintOf(*entry));
    }
}

void RefreshKeyHints(MenuPrivate& menu) {
    if (menu.keyHints) ApplyKeyHints(*menu.root, *menu.keyHints);
}

} // namespace

QAction* FindAction(const QMenu& menu, int id) {
    // Locate changes nothing; it takes a non-const menu only because it also returns the container
    // for editing.
    return Locate(const_cast<QMenu&>(menu), id).second;
}

} // namespace kit

Menu::Menu() : m_d(std::make_unique<MenuPrivate>()) {}

Menu::Menu(ResID id) : Menu() {
    const MenuResource* resource = ResourceRegistry::Instance().Menus().Find(id);
    if (!resource) return;
    kit::Build(*m_d->root, resource->entries);
    m_d->valid = 1;
}

// Other menus and windows hold plain pointers to this one, so the links to children, parents and
// windows are all cut while the root menu still exists.
Menu::~Menu() {
    for (Menu* child : m_d->children)
        std::erase(child->m_d->parents, this);
    for (Menu* parent : m_d->parents) {
        std::erase(parent->m_d->children, this);
        parent->m_d->root->removeAction(m_d->root->menuAction());
        kit::RebuildMenuBars(*parent);
    }
    while (!m_d->bindings.empty()) {
        Window* window = m_d->bindings.back().window;
        WindowPrivate& d = KitAccess::Of(*window);
        if (d.menu == this) d.menu = nullptr;
        kit::DetachMenu(*this, *window);
    }
    // While an item is being chosen, the Qt menu may still be running further up the call stack,
    // so its deletion is left to the event loop.
    if (kit::isChoosingMenuItem()) m_d->root.release()->deleteLater();
}

int Menu::isValid() const {
    return m_d->valid;
}

void Menu::AppendItem(int id, const char* text) {
    m_d->root->addAction(kit::ToMnemonicText(text))->setData(id);
    kit::RefreshKeyHints(*m_d);
    kit::RebuildMenuBars(*this);
}

void Menu::AppendItem(Menu* subMenu, const char* text) {
    if (!subMenu) return;
    QMenu* sub = subMenu->m_d->root.get();
    sub->setTitle(kit::ToMnemonicText(text));
    // Qt does not take ownership in this call. The two lists let whichever menu is destroyed first
    // remove itself from the other.
    m_d->root->addMenu(sub);
    m_d->children.push_back(subMenu);
    subMenu->m_d->parents.push_back(this);
    kit::RefreshKeyHints(*m_d);
    kit::RebuildMenuBars(*this);
}

void Menu::AppendSeparator(int id) {
    m_d->root->addSeparator()->setData(id);
    kit::RebuildMenuBars(*this);
}

int Menu::InsertItem(int id, const char* text, int beforeId) {
    const auto [container, before] = kit::Locate(*m_d->root, beforeId);
    if (!before) return 0;
    // The pull-down that holds beforeId becomes the parent and so owns the action, which
    // DeleteItem relies on.
    auto* action = new QAction(kit::ToMnemonicText(text), container);
    action->setData(id);
    container->insertAction(before, action);
    kit::RefreshKeyHints(*m_d);
    kit::RebuildMenuBars(*this);
    return 1;
}

int Menu::InsertSeparator(int id, int beforeId) {
    const auto [container, before] = kit::Locate(*m_d->root, beforeId);
    if (!before) return 0;
    container->insertSeparator(before)->setData(id);
    kit::RebuildMenuBars(*this);
    return 1;
}

int Menu::DeleteItem(int id) {
    const auto [container, action] = kit::Locate(*m_d->root, id);
    if (!action) return 0;
    container->removeAction(action);
    // The title action of a pull-down belongs to the pull-down, not to the container, so it is
    // only taken out and not deleted.
    if (action->parent() == container) delete action;
    kit::RebuildMenuBars(*this);
    return 1;
}

int Menu::CheckItem(int id, int on) {
    QAction* action = kit::FindAction(*m_d->root, id);
    if (!action) return 0;
    // Clearing the check also makes the item non-checkable; otherwise Qt would toggle it whenever
    // the user chose it.
    action->setCheckable(on != 0);
    action->setChecked(on != 0);
    return 1;
}

int Menu::EnableItem(int id, int on) {
    QAction* action = kit::FindAction(*m_d->root, id);
    if (!action) return 0;
    action->setEnabled(on != 0);
    return 1;
}

int Menu::isItemChecked(int id) const {
    const QAction* action = kit::FindAction(*m_d->root, id);
    return action && action->isChecked();
}

int Menu::isItemEnabled(int id) const {
    const QAction* action = kit::FindAction(*m_d->root, id);
    return action && action->isEnabled();
}

int Menu::hasItem(int id) const {
    return kit::FindAction(*m_d->root, id) != nullptr;
}

void Menu::SetAutoUpdate(int mode) {
    m_d->autoUpdate = mode;
}
int Menu::AutoUpdate() const {
    return m_d->autoUpdate;
}

void Menu::SetKeyHints(const Accel* table) {
    m_d->keyHints = table;
    kit::RefreshKeyHints(*m_d);
    kit::RebuildMenuBars(*this);
}

MenuPrivate& KitAccess::Of(const Menu& menu) {
    return *menu.m_d;
}
