#pragma once
// The application menus of the directory worksheets (6410, the address book's).

void RegisterDirectoryMenus();
