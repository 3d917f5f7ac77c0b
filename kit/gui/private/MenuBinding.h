#pragma once
// Showing a menu as a window's menu bar, and taking it off again.
class Menu;
class Window;

namespace kit {

void AttachMenu(Menu& menu, Window& window);
void DetachMenu(Menu& menu, Window& window);
// The menu's top level changed: the menu bars that show it are built again.
void RebuildMenuBars(Menu& menu);

} // namespace kit
