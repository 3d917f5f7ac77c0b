/*
 * Binds the numeric ids of the VAT report to their English and Italian texts and hands the whole
 * table to the kit's string registry in a single call.
 */
#include "resources/strings/VatReportStrings.h"

#include "kit/base/StringTable.h"

namespace {

// The id identifies an entry, not its text: "Code" stands under 6715, 6741, 6754 and 6776, so each
// can be reworded alone. The ids rise from 6709 to 6785 with gaps.
const kit::StringEntry kVatReportStrings[] = {
    {6709, "VAT Summary"},
    // VAT Code.
    {6710, "VAT Code"},
    {6712, "Description"},
    {6713, "Net Amount"},
    {6714, "% VAT"},
    {6715, "Code"},
    {6721, "Amount "},
    {6722, "%Vat Real"},
    {6723, "Amount VAT"},
    // Records.
    {6725, "Records"},
    {6726, "Records"},
    {6727, "Date"},
    {6728, "Doc."},
    {6729, "Description"},
    {6730, "Custumer's Code"},
    {6731, "Custumer Name"},
    {6732, "Payment Date"},
    {6733, "Amount"},
    {6734, "Net Amount"},
    {6739, "Amount Vat"},
    {6740, "% Sale"},
    {6741, "Code"},
    {6742, "Tot.Vat"},
    {6743, "Acct. 1"},
    {6744, "Acct. 2"},
    // Totals VAT.
    {6750, "Totals VAT"},
    {6751, "Description"},
    {6752, "Net Amount"},
    {6753, "% VAT"},
    {6754, "Code"},
    {6755, "GR"},
    {6757, "TotGR"},
    {6758, "Amount With Tax"},
    {6759, "Amount Vat"},
    // The menu, the views, the messages, the panel and the forms.
    {6765, "Vat~1"},
    {6766, "Code not found"},
    {6767, "Reports"},
    {6769, "Mv1"},
    {6776, "Code"},
    {6777, "Do you want to continue printing"},
    {6778, "Con F6 si calcola l'importo lordo dal netto"},
    {6779, "Iva dovuta - Iva precedente"},
    {6780, "Total"},
    {6781, "Records as in tax reports"},
    {6782, "Totals for the tax report"},
    {6783, "Code whithout GR"},
    {6784, "If there is a Code no TotGR is allowed "},
    {6785, "It's impossible to load the application's data"},
};

} // namespace

void RegisterVatReportStrings() {
    // The array is passed without a separate count, so a new entry needs no change here. It has
    // static storage and outlives the call.
    kit::RegisterStrings(kVatReportStrings);
}
