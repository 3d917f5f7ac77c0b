#pragma once
// The cash book's basic data dialog (template 6000): the two headers, the VAT account (20; a
// Categories code in capitals without leading '.') and the VAT switch as the radio pair 21 "VAT
// in price enclosed" and 22 "VAT NOT enclosed in price"; help shows page 4610. The introduction
// page 4605 has no button on this template. Protocol as AccountingDataDialog.
#include "accounting/base/AccountingDataDialog.h"

class CashBookDataDialog : public AccountingDataDialog {
public:
    explicit CashBookDataDialog(Window* parent);
};
