#pragma once
// The menus of one table window: the worksheet menu bar and up to two submenus that an
// application appends to it. The window that asked Worksheet::CreateMenus owns the set and
// deletes it with itself; the submenus go before the bar that shows them.
#include <memory>

class Menu;

class SheetMenus {
public:
    // All three menus absent; the creator sets the bar.
    SheetMenus();
    SheetMenus(const SheetMenus&) = delete;
    SheetMenus& operator=(const SheetMenus&) = delete;
    ~SheetMenus();

    Menu* MenuBar() const { return m_menuBar.get(); }
    Menu* SubMenu1() const { return m_subMenu1.get(); }
    Menu* SubMenu2() const { return m_subMenu2.get(); }
    void SetMenuBar(std::unique_ptr<Menu> menu);
    void SetSubMenu1(std::unique_ptr<Menu> menu);
    void SetSubMenu2(std::unique_ptr<Menu> menu);

private:
    // Declared in this order so that the submenus are destroyed before the bar.
    std::unique_ptr<Menu> m_menuBar;
    std::unique_ptr<Menu> m_subMenu1;
    std::unique_ptr<Menu> m_subMenu2;
};
