#pragma once
// The dialog templates of the accountings: the basic data of the double entry (5000) and of the
// cash book (6000), and the double entry's balance period (5001).

void RegisterAccountingDialogs();
