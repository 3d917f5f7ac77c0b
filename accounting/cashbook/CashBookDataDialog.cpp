#include "accounting/cashbook/CashBookDataDialog.h"

#include "accounting/cashbook/CashBookWorksheet.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"

namespace {

using CB = CashBookWorksheet;

// A CA category's code begins with '.'; the VAT account is a plain category.
constexpr DataEntryRow kEntries[] = {
    {20, CB::VatAccountField, "."},
};

constexpr DataRadioRow kRadios[] = {
    {21, 22, CB::VatIncludedField},
};

} // namespace

CashBookDataDialog::CashBookDataDialog(Window* parent)
    : AccountingDataDialog(parent, kDlgCashBookData, kHelpAccountingData, kEntries, kRadios) {
    SetIntroductionHelpId(kHelpAccountingIntroduction);
}
