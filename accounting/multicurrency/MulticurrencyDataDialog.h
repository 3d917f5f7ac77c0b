#pragma once
// The multicurrency accounting's basic data dialog (template 6100): the two headers, the report
// chart files 1 and 2 (20, 21), the VAT debit and credit accounts (22, 23; codes in capitals
// without leading '.' or ','), the VAT switch as the radio pair 24 and 25, the basic currency
// (26) and the exchange income and loss accounts (27, 28), all three in capitals. Help page 4610,
// the introduction button 11 page 4605. Protocol as AccountingDataDialog.
#include "accounting/base/AccountingDataDialog.h"

class MulticurrencyDataDialog : public AccountingDataDialog {
public:
    explicit MulticurrencyDataDialog(Window* parent);
};
