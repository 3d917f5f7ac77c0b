#pragma once
// The application menus of the accountings: the double entry's Account 1 (5010) and Account 2
// (5020), the multicurrency's MultiCurrency 1 (6110) and 2 (6120).

void RegisterAccountingMenus();
