/*
 * Describes the dialog in two tables, which tie the entries and the VAT radio pair to the
 * worksheet fields they edit, and hands both to the base class with the template and help ids.
 */
#include "accounting/multicurrency/MulticurrencyDataDialog.h"

#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"

namespace {

using M = MulticurrencyWorksheet;

constexpr const char* kCodeMarkers = ".,";
constexpr const char* kCapitals = ""; // in capitals, no marker removed

constexpr DataEntryRow kEntries[] = {
    {20, M::ReportFile1Field, nullptr},
    {21, M::ReportFile2Field, nullptr},
    {22, M::VatDebitAccountField, kCodeMarkers},
    {23, M::VatCreditAccountField, kCodeMarkers},
    {26, M::BasicCurrencyField, kCapitals},
    {27, M::ExchangeIncomeAccountField, kCapitals},
    {28, M::ExchangeLossAccountField, kCapitals},
};

constexpr DataRadioRow kRadios[] = {
    {24, 25, M::VatIncludedField},
};

} // namespace

MulticurrencyDataDialog::MulticurrencyDataDialog(Window* parent)
    : AccountingDataDialog(parent, kDlgMulticurrencyData, kHelpAccountingData, kEntries, kRadios) {
    // The base constructor takes one help id, the dialog's own, so the introduction's is set
    // separately.
    SetIntroductionHelpId(kHelpAccountingIntroduction);
}
