/*
 * Describes the address book to its directory base class, mostly through constant tables.
 * DefineColumns hands kColumns to DefineDirectoryColumns, which builds view 1, while
 * CreateMainTable names the print, selection and list views, whose columns are given by the same
 * ids. SetDefaults fills the title, both label layouts and the list-column definition, the last
 * two from kLabelFields and kListEntries. A field added to the enum therefore appears in a view, a
 * label or the list only when it is entered in the matching table as well.
 */
#include "directories/AddressesWorksheet.h"

#include "core/table/ColumnList.h"
#include "directories/DirectoryColumns.h"
#include "directories/ListColumn.h"
#include "kit/base/StringTable.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

constexpr int kText = FieldFormat::Text;
constexpr int kIfNext = kListConditionalSeparator;
// The label codes stand in one list of plain ints with the column ids, so only their values tell
// them apart: no column id used in kLabelFields may equal one of them.
constexpr int kSpace = LabelLayout::kSpaceCode;
constexpr int kReturn = LabelLayout::kReturnCode;

// View 1's order; every column is a text column.
constexpr DirectoryColumn kColumns[] = {
    {AddressesWorksheet::TitleField, kStrAddressTitle, kText, 80, 250, true, false, false},
    {AddressesWorksheet::NameField, kStrAddressName, kText, 80, 250, true, false, false},
    {AddressesWorksheet::SurnameFirmField, kStrAddressSurnameFirm, kText, 80, 450, true, false, false},
    {AddressesWorksheet::FieldField, kStrAddressField, kText, 80, 400, false, true, false},
    {AddressesWorksheet::Address1Field, kStrAddressAddress1, kText, 80, 500, true, false, false},
    {AddressesWorksheet::Address2Field, kStrAddressAddress2, kText, 80, 500, true, true, false},
    {AddressesWorksheet::StreetField, kStrAddressStreet, kText, 80, 500, true, false, false},
    {AddressesWorksheet::PoBoxField, kStrAddressPoBox, kText, 80, 150, false, false, false},
    {AddressesWorksheet::TownField, kStrAddressTown, kText, 80, 350, true, false, false},
    {AddressesWorksheet::StateField, kStrAddressState, kText, 80, 200, false, false, false},
    {AddressesWorksheet::CountryField, kStrAddressCountry, kText, 80, 200, false, false, false},
    {AddressesWorksheet::TelField, kStrAddressTel, kText, 80, 300, true, false, false},
    {AddressesWorksheet::FaxField, kStrAddressFax, kText, 80, 300, true, false, false},
    {AddressesWorksheet::CodeField, kStrAddressCode, kText, 80, 150, false, false, false},
    {DirectoryWorksheet::kSelectionCodeColumn, kStrSelectionCodeColumn, kText, 80, 300, false, false, true},
    {DirectoryWorksheet::kListColumnField, kStrListColumnTitle, kText, 1024, 700, true, true, false},
    {AddressesWorksheet::NotesField, kStrAddressNotes, kText, 1024, 500, true, true, false},
};

// Label layout 1: title; name and firm; address lines; street; PO box, town and state; country.
constexpr int kLabelFields[] = {
    AddressesWorksheet::TitleField,       kReturn, AddressesWorksheet::NameField,     kSpace,
    AddressesWorksheet::SurnameFirmField, kReturn, AddressesWorksheet::Address1Field, kReturn,
    AddressesWorksheet::Address2Field,    kReturn, AddressesWorksheet::StreetField,   kReturn,
    AddressesWorksheet::PoBoxField,       kSpace,  AddressesWorksheet::TownField,     kSpace,
    AddressesWorksheet::StateField,       kReturn, AddressesWorksheet::CountryField,  kReturn,
};

// Column entries carry an empty text, and each kIfNext entry carries the separator that stands
// before the next column. The captions "Phone" and "Fax" are part of those separators, so moving
// TelField or FaxField means moving the entry in front of it too. Title, field, state and code are
// not listed.
constexpr ListEntryRow kListEntries[] = {
    {AddressesWorksheet::NameField, ""},        {kIfNext, " "},
    {AddressesWorksheet::SurnameFirmField, ""}, {kIfNext, "; "},
    {AddressesWorksheet::Address1Field, ""},    {kIfNext, "; "},
    {AddressesWorksheet::Address2Field, ""},    {kIfNext, "; "},
    {AddressesWorksheet::StreetField, ""},      {kIfNext, "; "},
    {AddressesWorksheet::PoBoxField, ""},       {kIfNext, " "},
    {AddressesWorksheet::TownField, ""},        {kIfNext, "; "},
    {AddressesWorksheet::CountryField, ""},     {kIfNext, ", Phone: "},
    {AddressesWorksheet::TelField, ""},         {kIfNext, ", Fax: "},
    {AddressesWorksheet::FaxField, ""},         {kIfNext, "; "},
    {AddressesWorksheet::NotesField, ""},
};

} // namespace

// These are the constants that ClassGroup, ClassType and ClassVersion return for the registration,
// so a created worksheet carries the kind it was registered under.
AddressesWorksheet::AddressesWorksheet(MainWindow* owner) : DirectoryWorksheet(owner) {
    SetGroup(AddressesGroup);
    SetType(AddressesType);
    SetVersion(AddressesVersion);
}

std::unique_ptr<SheetMenus> AddressesWorksheet::CreateMenus() {
    return AppendMenu(kMenuAddresses, kStrAddressesMenuTitle);
}

// The number of decimals has no effect here, because kColumns holds no amount column.
void AddressesWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    DefineDirectoryColumns(out, kColumns, amountDecimals);
}

// The list view shows the list column although kColumns hides it: that flag concerns view 1 only.
std::unique_ptr<SheetWindow> AddressesWorksheet::CreateMainTable() {
    return MakeMainTable(
        kStrAddressesTableTitle,
        {
            {kPrintView,
             kStrPrintViewName,
             {NameField, SurnameFirmField, TownField, TelField, FaxField},
             false},
            {kSelectionView, kStrSelectionViewName, {SurnameFirmField, TownField, kSelectionCodeColumn}, false},
            {kListView, kStrListViewName, {SurnameFirmField, kListColumnField, TelField}, true},
        });
}

// SetLabelDefaults ends by copying the first layout over the second, so a setting made on Layout2
// before that call is lost.
void AddressesWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kStrAddressesWorksheetTitle)));
    SetLabelDefaults(Layout1(), Layout2(), kLabelFields);
    SetListDefinition(ListDefinition(), kListEntries);
}
