/*
 * Describes the double entry data dialog by two tables that tie control ids to parameter fields,
 * and hands both to the base class.
 */
#include "accounting/doubleentry/DoubleEntryDataDialog.h"

#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"

namespace {

using F = DoubleEntryFamily;

// MarkCode puts these characters in front of cost allocation codes, so a VAT account's code must
// not start with one.
constexpr const char* kCodeMarkers = ".,";

constexpr DataEntryRow kEntries[] = {
    {20, F::ReportFile1Field, nullptr},
    {21, F::ReportFile2Field, nullptr},
    {22, F::VatDebitAccountField, kCodeMarkers},
    {23, F::VatCreditAccountField, kCodeMarkers},
};

constexpr DataRadioRow kRadios[] = {
    {24, 25, F::VatIncludedField},
};

} // namespace

DoubleEntryDataDialog::DoubleEntryDataDialog(Window* parent)
    : AccountingDataDialog(parent, kDlgDoubleEntryData, kHelpDoubleEntry, kEntries, kRadios) {
    SetIntroductionHelpId(kHelpDoubleEntry);
}
