#include "directories/LibraryWorksheet.h"

#include "directories/DirectoryColumns.h"
#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

using L = LibraryWorksheet;

constexpr int kWorksheetTitle = 6450;
constexpr int kTableTitle = 6451;
constexpr int kText = FieldFormat::Text;

constexpr DirectoryColumn kColumns[] = {
    {L::CodeField, 6452, kText, 80, 250, true, false, false},
    {L::AuthorField, 6453, kText, 80, 400, true, false, false},
    {L::TitleField, 6454, kText, 80, 450, true, false, false},
    {L::InField, 6455, kText, 80, 300, true, false, false},
    {L::EditorField, 6456, kText, 80, 350, true, false, false},
    {L::YearField, 6457, kText, 80, 150, false, false, false},
    {L::LocationField, 6458, kText, 80, 250, true, false, false},
    {DirectoryWorksheet::SelectionCodeColumn, 6403, kText, 80, 300, true, false, true},
    {DirectoryWorksheet::ListColumnField, 6404, kText, 1024, 700, true, true, false},
    {L::NotesField, 6460, kText, 1024, 500, true, false, false},
};

constexpr int kLabelFields[] = {
    L::CodeField,   1010, L::AuthorField, 1010, L::TitleField, 1010,
    L::EditorField, 1010, L::YearField,   1010,
};

constexpr ListEntrySpec kListEntries[] = {
    {L::CodeField, ""},  {1010, "; "}, {L::AuthorField, ""}, {1010, "; "}, {L::TitleField, ""},
    {1010, "; "},        {L::EditorField, ""}, {1010, "; "}, {L::YearField, ""},
};

} // namespace

LibraryWorksheet::LibraryWorksheet(MainWindow* owner) : DirectoryWorksheet(owner) {
    SetGroup(LibraryGroup);
    SetType(LibraryType);
    SetVersion(LibraryVersion);
}

std::unique_ptr<SheetMenus> LibraryWorksheet::CreateMenus() {
    return AppendMenu(MenuId, MenuTitle);
}

void LibraryWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    DefineDirectoryColumns(out, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> LibraryWorksheet::CreateMainTable() {
    return MakeMainTable(kTableTitle,
                         {
                             {PrintView, 6406, {AuthorField, TitleField, EditorField}, false},
                             {SelectionView, 6407, {AuthorField, TitleField, EditorField, SelectionCodeColumn}, false},
                             {ListView, 6405, {AuthorField, ListColumnField}, true},
                         });
}

void LibraryWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kWorksheetTitle)));
    SetLabelDefaults(Layout1(), Layout2(), kLabelFields);
    SetListDefinition(ListDefinition(), kListEntries);
}
