/*
 * Carries the price list's file name and price number between the caller and two entry fields: the
 * setters fill member and entry together, and ReadBack copies the entries into the members that
 * the getters return.
 */
#include "pricing/OfferDataDialog.h"

#include "pricing/OfferWorksheet.h"
#include "sheetview/dialogs/DialogTexts.h"

#include <algorithm>

OfferDataDialog::OfferDataDialog(Window* parent)
    : BasicDataDialog(parent, kDialogId), m_pricingFileEntry(this, kPricingFileEntry),
      m_priceNumberEntry(this, kPriceNumberEntry) {
    SetHelpId(kHelpTopic);
}

void OfferDataDialog::SetPricingFile(const String& name) {
    m_pricingFile = name;
    m_pricingFileEntry.SetText(TextOf(name));
}

void OfferDataDialog::SetPriceNumber(int number) {
    m_priceNumber = number;
    String text;
    text.SetNumber(number, 0);
    m_priceNumberEntry.SetText(TextOf(text));
}

int OfferDataDialog::ReadBack() {
    // When the base class refuses its own fields, both members keep their previous values.
    if (!BasicDataDialog::ReadBack()) return 0;
    m_pricingFile = ControlText(m_pricingFileEntry);
    // Only typed input is clamped; SetPriceNumber keeps its number as given.
    m_priceNumber = std::clamp(ControlText(m_priceNumberEntry).ToInt(), OfferWorksheet::kFirstPriceNumber,
                               OfferWorksheet::kLastPriceNumber);
    return 1;
}
