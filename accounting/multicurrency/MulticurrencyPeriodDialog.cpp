/*
 * Gives the family's period dialog the multicurrency template and help id, nothing more.
 */
#include "accounting/multicurrency/MulticurrencyPeriodDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"

MulticurrencyPeriodDialog::MulticurrencyPeriodDialog(Window* parent)
    : DoubleEntryPeriodDialog(parent, kDlgMulticurrencyPeriod, kHelpBalancePeriod) {}
