#pragma once
// Attaching a menu to a window (its items report to that window) and taking it off again. Which
// bar shows it is the window's frame's choice: a top level frame shows its window's menu on its
// own bar, the main frame shows the active child's menu on its bar (its own while no child with
// a menu is active), and a child frame shows no bar.
class Menu;
class QMenuBar;
class Window;

namespace kit {

void AttachMenu(Menu& menu, Window& window);
void DetachMenu(Menu& menu, Window& window);
// The menu's top level changed: the menu bars that show it are built again.
void RebuildMenuBars(Menu& menu);
// Puts the top level of a menu (null: none) on a bar; the bar is shown while it has items and
// visible is true.
void ShowOnBar(QMenuBar& bar, const Menu* menu, bool visible);
// 1 when the menu's top level has an item.
bool hasItems(const Menu& menu);
// 1 while a chosen item's command is being handled. A menu destroyed by that command (a window
// closing itself from its own menu) leaves its Qt menus to be deleted by the event loop, since
// Qt goes on using the chosen action and its pull-down after the command returns.
bool isChoosingMenuItem();

} // namespace kit
