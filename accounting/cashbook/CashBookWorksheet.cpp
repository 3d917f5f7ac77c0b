/*
 * Sets up a cash book as an AccountingWorksheet: the constructor gives the base the parameter and
 * table rows, then sets kind, help and icon. A new book gets its content from CreateTables, which
 * builds the windows for Categories and Recordings and stores the form's definition beside them.
 * The columns and views come from static functions that are defined elsewhere in the class, so the
 * window of the Recordings and the stored form are built from the same lists.
 */
#include "accounting/cashbook/CashBookWorksheet.h"

#include "accounting/cashbook/CashBookDataDialog.h"
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/base/TableWindows.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Icon.h"
#include "resources/help/HelpIds.h"
#include "resources/images/ImageIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

namespace {

using CB = CashBookWorksheet;

constexpr ParameterRow kParameters[] = {
    {10, CB::VatAccountField, ParameterText, 1},
    {11, CB::VatIncludedField, ParameterFlag, 1},
};

// The category form has no flags: a book without it still loads, and it plays no part in the
// modified state.
constexpr TableRole kTables[] = {
    {CashBookTable::Categories, 1, TableRequired | TableInModified},
    {CashBookTable::Recordings, 2, TableRequired | TableInModified | TableFocus, CashColumn::Category,
     CashBookTable::CategoryForm},
    {CashBookTable::CategoryForm, 3, 0},
};

} // namespace

// The VAT flag is set in the body because its field exists only once the base has taken
// kParameters.
CashBookWorksheet::CashBookWorksheet(MainWindow* owner) : AccountingWorksheet(owner, TableList(kTables), kParameters) {
    SetGroup(CashBookGroup());
    SetType(CashBookType());
    SetVersion(CashBookVersion());
    SetHelpId(kHelpCashBook);
    SetIcon(std::make_unique<Icon>(ResID(kIconCashBook)));
    Parameters().SetFlag(VatIncludedField, 1);
}

// Both windows must be added before ShowNewWindows, which names them by table id.
void CashBookWorksheet::CreateTables() {
    SetTitle(String(kit::ResourceString(kStrCashBookTitle)));
    AddSheetWindow(CreateCategoriesWindow());
    AddSheetWindow(CreateRecordingsWindow());
    AddStoredDefinition(*this, CashBookTable::CategoryForm, RecordingsColumns(AmountDecimals()), RecordingsViews(), 0);
    ShowNewWindows({CashBookTable::Categories, CashBookTable::Recordings}, CashBookTable::Recordings);
}

std::unique_ptr<SheetWindow> CashBookWorksheet::CreateCategoriesWindow() {
    return MakeTableWindow(*this, CashBookTable::Categories, kStrCategoriesTitle, CategoriesColumns(AmountDecimals()),
                           CategoriesViews(), CategoryColumn::Category);
}

// The last argument is 0 where Categories passes its key column: many recordings may share one
// category, so no column identifies a line.
std::unique_ptr<SheetWindow> CashBookWorksheet::CreateRecordingsWindow() {
    std::unique_ptr<SheetWindow> window = MakeTableWindow(*this, CashBookTable::Recordings, kStrCashRecordingsTitle,
                                                          RecordingsColumns(AmountDecimals()), RecordingsViews(), 0);
    window->SetShowsInfoPanel(1);
    return window;
}

std::unique_ptr<AccountingDataDialog> CashBookWorksheet::CreateDataDialog() {
    return std::make_unique<CashBookDataDialog>(GetMainWindow());
}
