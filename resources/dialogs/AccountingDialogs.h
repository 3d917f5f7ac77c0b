#pragma once
// The dialog templates of the accountings: the basic data of the double entry (5000), of the
// cash book (6000), of the multicurrency (6100) and of the single entry (5600), and the balance
// periods of the double entry (5001) and of the multicurrency (6101).

void RegisterAccountingDialogs();
