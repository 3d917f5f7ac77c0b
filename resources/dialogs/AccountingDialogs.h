#pragma once
// The dialog templates of the accountings: the double entry's basic data (5000).

void RegisterAccountingDialogs();
