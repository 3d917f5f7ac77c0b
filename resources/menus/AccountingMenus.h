#pragma once
// The application menus of the accountings: the double entry's Account 1 (5010) and Account 2
// (5020).

void RegisterAccountingMenus();
