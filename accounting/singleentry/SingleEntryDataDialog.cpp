/*
 * Binds the dialog's controls to the VAT account and VAT switch fields through two row tables,
 * which the constructor hands to AccountingDataDialog.
 */
#include "accounting/singleentry/SingleEntryDataDialog.h"

#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"

namespace {

using SE = SingleEntryWorksheet;

// The VAT account is a plain account, never a CA category.
constexpr DataEntryRow kEntries[] = {
    {20, SE::VatAccountField, "."},
};

constexpr DataRadioRow kRadios[] = {
    {21, 22, SE::VatIncludedField},
};

} // namespace

// Both tables are compile-time constants, so they are ready when the base constructor takes them.
SingleEntryDataDialog::SingleEntryDataDialog(Window* parent)
    : AccountingDataDialog(parent, kDlgSingleEntryData, kHelpSingleEntry, kEntries, kRadios) {
    SetIntroductionHelpId(kHelpSingleEntryIntroduction);
}
