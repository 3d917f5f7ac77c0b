#include "directories/AddressesWorksheet.h"

#include "core/ColumnList.h"
#include "directories/ListColumn.h"
#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

constexpr int kWorksheetTitle = 6415;
constexpr int kTableTitle = 6416;
constexpr int kBasicName = 3155;

struct ColumnDefinition {
    int id;
    int titleId;
    int maxLength;
    int width;
    bool lineBreak;
    bool hidden;
    bool capitals;
};

// View 1's order; every column is a text system column.
constexpr ColumnDefinition kColumns[] = {
    {AddressesWorksheet::TitleField, 6430, 80, 250, true, false, false},
    {AddressesWorksheet::NameField, 6417, 80, 250, true, false, false},
    {AddressesWorksheet::SurnameFirmField, 6418, 80, 450, true, false, false},
    {AddressesWorksheet::FieldField, 6427, 80, 400, false, true, false},
    {AddressesWorksheet::Address1Field, 6426, 80, 500, true, false, false},
    {AddressesWorksheet::Address2Field, 6428, 80, 500, true, true, false},
    {AddressesWorksheet::StreetField, 6419, 80, 500, true, false, false},
    {AddressesWorksheet::PoBoxField, 6422, 80, 150, false, false, false},
    {AddressesWorksheet::TownField, 6420, 80, 350, true, false, false},
    {AddressesWorksheet::StateField, 6421, 80, 200, false, false, false},
    {AddressesWorksheet::CountryField, 6423, 80, 200, false, false, false},
    {AddressesWorksheet::TelField, 6424, 80, 300, true, false, false},
    {AddressesWorksheet::FaxField, 6425, 80, 300, true, false, false},
    {AddressesWorksheet::CodeField, 6431, 80, 150, false, false, false},
    {DirectoryWorksheet::SelectionCodeColumn, 6403, 80, 300, false, false, true},
    {DirectoryWorksheet::ListColumnField, 6404, 1024, 700, true, true, false},
    {AddressesWorksheet::NotesField, 6429, 1024, 500, true, true, false},
};

// Label layout 1: title; name and firm; address lines; street; PO box, town and state; country.
constexpr int kLabelFields[] = {
    AddressesWorksheet::TitleField,       1010, AddressesWorksheet::NameField,     1000,
    AddressesWorksheet::SurnameFirmField, 1010, AddressesWorksheet::Address1Field, 1010,
    AddressesWorksheet::Address2Field,    1010, AddressesWorksheet::StreetField,   1010,
    AddressesWorksheet::PoBoxField,       1000, AddressesWorksheet::TownField,     1000,
    AddressesWorksheet::StateField,       1010, AddressesWorksheet::CountryField,  1010,
};

struct ListSpec {
    int code;
    const char* text;
};

constexpr ListSpec kListEntries[] = {
    {AddressesWorksheet::NameField, ""},        {1010, " "},
    {AddressesWorksheet::SurnameFirmField, ""}, {1010, "; "},
    {AddressesWorksheet::Address1Field, ""},    {1010, "; "},
    {AddressesWorksheet::Address2Field, ""},    {1010, "; "},
    {AddressesWorksheet::StreetField, ""},      {1010, "; "},
    {AddressesWorksheet::PoBoxField, ""},       {1010, " "},
    {AddressesWorksheet::TownField, ""},        {1010, "; "},
    {AddressesWorksheet::CountryField, ""},     {1010, ", Phone: "},
    {AddressesWorksheet::TelField, ""},         {1010, ", Fax: "},
    {AddressesWorksheet::FaxField, ""},         {1010, "; "},
    {AddressesWorksheet::NotesField, ""},
};

} // namespace

AddressesWorksheet::AddressesWorksheet(MainWindow* owner) : DirectoryWorksheet(owner) {
    SetGroup(AddressesGroup);
    SetType(AddressesType);
    SetVersion(AddressesVersion);
}

std::unique_ptr<SheetMenus> AddressesWorksheet::CreateMenus() {
    return AppendMenu(MenuId, MenuTitle);
}

void AddressesWorksheet::DefineColumns(ColumnList& out, int) {
    out = ColumnList(String(kit::ResourceString(kBasicName)));
    out.SetId(BasicView);
    for (const ColumnDefinition& definition : kColumns) {
        FieldFormat format(FieldFormat::Text);
        format.SetMaxLength(definition.maxLength);
        format.SetCapitals(definition.capitals);
        Column column(kit::ResourceString(definition.titleId), definition.id, format, definition.width);
        column.SetLineBreak(definition.lineBreak);
        column.SetVisible(!definition.hidden);
        column.SetSystem(1);
        out.CreateColumn(column);
    }
}

std::unique_ptr<SheetWindow> AddressesWorksheet::CreateMainTable() {
    return MakeMainTable(
        kTableTitle,
        {
            {PrintView, 6406, {NameField, SurnameFirmField, TownField, TelField, FaxField}, false},
            {SelectionView, 6407, {SurnameFirmField, TownField, SelectionCodeColumn}, false},
            {ListView, 6405, {SurnameFirmField, ListColumnField, TelField}, true},
        });
}

void AddressesWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kWorksheetTitle)));
    Layout1().ClearFields();
    for (const int code : kLabelFields)
        Layout1().AddField(code);
    Layout2() = Layout1();
    ClearListColumn(ListDefinition());
    for (const ListSpec& entry : kListEntries)
        AppendListColumnEntry(ListDefinition(), entry.code, String(entry.text));
}
