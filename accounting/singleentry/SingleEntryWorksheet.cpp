/*
 * Sets up a single entry book for the shared accounting base class, mostly through constant rows.
 * The constructor hands over the parameter and table rows and sets the kind, but makes no table.
 * CreateTables then builds the two charts and the transactions at one number of decimals, stores
 * the form's definition and shows the windows.
 */
#include "accounting/singleentry/SingleEntryWorksheet.h"

#include "accounting/base/TableWindows.h"
#include "accounting/singleentry/SingleEntryDataDialog.h"
#include "accounting/singleentry/SingleEntryTables.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Icon.h"
#include "resources/help/HelpIds.h"
#include "resources/images/ImageIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

namespace {

using SE = SingleEntryWorksheet;
using namespace SingleEntryTable;

// The Difference is kept by the postings and rebuilt by Shift+F9, never read by them.
constexpr ParameterRow kParameters[] = {
    {1, SE::DifferenceField, ParameterText, 0},
    {10, SE::VatAccountField, ParameterText, 1},
    {11, SE::VatIncludedField, ParameterFlag, 1},
};

// The form has no flags: loading does not require it, and changes to it do not mark the book
// modified.
constexpr TableRole kTables[] = {
    {Accounts, 1, TableRequired | TableInModified},
    {Categories, 2, TableRequired | TableInModified},
    {Transactions, 3, TableRequired | TableInModified | TableFocus, TransactionColumn::Category, Form},
    {Form, 4, 0},
};

} // namespace

SingleEntryWorksheet::SingleEntryWorksheet(MainWindow* owner)
    : AccountingWorksheet(owner, TableList(kTables), kParameters) {
    SetGroup(SingleEntryGroup());
    SetType(SingleEntryType());
    SetVersion(SingleEntryVersion());
    SetHelpId(kHelpSingleEntry);
    SetIcon(std::make_unique<Icon>(ResID(kIconSingleEntry)));
    // With the flag at 1, an amount of 110.00 holding 10.00 of VAT posts 110.00 to the account and
    // 100.00 to the category; at 0 it would post 120.00 and 110.00.
    Parameters().SetFlag(VatIncludedField, 1);
}

void SingleEntryWorksheet::CreateTables() {
    SetTitle(String(kit::ResourceString(kStrSingleEntryTitle)));
    const int decimals = AmountDecimals();
    AddSheetWindow(
        MakeTableWindow(*this, Accounts, kStrSingleAccountsTitle, ChartColumns(0, decimals), ChartViews(), ChartLine::Code));
    AddSheetWindow(MakeTableWindow(*this, Categories, kStrSingleCategoriesTitle, ChartColumns(1, decimals), ChartViews(),
                                   ChartLine::Code));
    std::unique_ptr<SheetWindow> transactions = MakeTableWindow(
        *this, Transactions, kStrSingleTransactionsTitle, TransactionsColumns(decimals), TransactionsViews(), 0);
    // This has to come before the move below, which leaves the pointer null.
    transactions->SetShowsInfoPanel(1);
    AddSheetWindow(std::move(transactions));
    AddStoredDefinition(*this, Form, FormColumns(decimals), {}, 0);
    ShowNewWindows({Accounts, Categories, Transactions}, Transactions);
}

std::unique_ptr<AccountingDataDialog> SingleEntryWorksheet::CreateDataDialog() {
    return std::make_unique<SingleEntryDataDialog>(GetMainWindow());
}
