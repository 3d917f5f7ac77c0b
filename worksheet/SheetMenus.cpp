/*
 * Takes over each menu handed in, deleting the one it replaces, and on destruction drops the
 * second submenu, the first, then the bar.
 */
#include "worksheet/SheetMenus.h"

#include "kit/gui/Menu.h"

SheetMenus::SheetMenus() = default;

SheetMenus::~SheetMenus() {
    m_subMenu2.reset();
    m_subMenu1.reset();
    m_menuBar.reset();
}

void SheetMenus::SetMenuBar(std::unique_ptr<Menu> menu) {
    m_menuBar = std::move(menu);
}

void SheetMenus::SetSubMenu1(std::unique_ptr<Menu> menu) {
    m_subMenu1 = std::move(menu);
}

void SheetMenus::SetSubMenu2(std::unique_ptr<Menu> menu) {
    m_subMenu2 = std::move(menu);
}
