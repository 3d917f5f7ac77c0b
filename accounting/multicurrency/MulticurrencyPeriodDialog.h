#pragma once
// The period of the multicurrency accounting's balance period command: the family's period
// dialog on the multicurrency's own template (6101 "Compute period balance"), with the beginning
// date (entry 10), the ending date (entry 11) and help panel 4015. The dates are checked and
// given back as the family's dialog does.
#include "accounting/doubleentry/DoubleEntryPeriodDialog.h"

class MulticurrencyPeriodDialog : public DoubleEntryPeriodDialog {
public:
    explicit MulticurrencyPeriodDialog(Window* parent);
};
