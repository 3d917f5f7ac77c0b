#pragma once
// The double entry accounting's basic data dialog (template 5000): the two headers, the report
// chart files 1 and 2 (20, 21), the VAT debit and credit accounts (22, 23; codes in capitals
// without leading '.' or ','), and the VAT switch as the radio pair 24 "VAT enclosed in price"
// and 25 "VAT NOT enclosed in price"; help and the introduction button 11 show page 4000.
// Protocol as AccountingDataDialog.
#include "accounting/base/AccountingDataDialog.h"

class DoubleEntryDataDialog : public AccountingDataDialog {
public:
    explicit DoubleEntryDataDialog(Window* parent);
};
