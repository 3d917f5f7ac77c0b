#pragma once
// The single entry's basic data dialog (template 5600): the two headers, the VAT account (20; an
// Accounts code in capitals without leading '.') and the VAT switch as the radio pair 21 "VAT
// enclosed in price" and 22 "VAT NOT enclosed in price"; help shows page 4400, the introduction
// button (11) page 4005. Protocol as AccountingDataDialog.
#include "accounting/base/AccountingDataDialog.h"

class SingleEntryDataDialog : public AccountingDataDialog {
public:
    explicit SingleEntryDataDialog(Window* parent);
};
