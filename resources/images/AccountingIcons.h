#pragma once
// The icons of the accountings: the double entry's ledger (5005), which its report charts share,
// the cash book's cash box (6005) and the multicurrency family's coins (6105).

void RegisterAccountingIcons();
