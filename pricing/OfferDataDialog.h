#pragma once
// The basic data dialog of the offer (template 5800): the two worksheet headers, the name of the
// pricing file used as price list (entry 20) and which of its five prices the offer takes (entry
// 21), help topic 4810. The file name is taken as typed; a price number that is not a whole
// number from 1 to 5 is read back as 1 below and 5 above. Protocol as BasicDataDialog.
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/BasicDataDialog.h"

class OfferDataDialog : public BasicDataDialog {
public:
    static constexpr int kDialogId = kDlgOfferData;
    static constexpr int kHelpTopic = kHelpOfferData;
    static constexpr int kPricingFileEntry = 20;
    static constexpr int kPriceNumberEntry = 21;

    explicit OfferDataDialog(Window* parent);

    void SetPricingFile(const String& name);
    void SetPriceNumber(int number);
    String PricingFile() const { return m_pricingFile; }
    int PriceNumber() const { return m_priceNumber; }

protected:
    int ReadBack() override;

private:
    Edit m_pricingFileEntry;
    Edit m_priceNumberEntry;
    String m_pricingFile;
    int m_priceNumber = 1;
};
