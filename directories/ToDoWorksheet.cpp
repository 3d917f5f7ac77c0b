#include "directories/ToDoWorksheet.h"

#include "directories/DirectoryColumns.h"
#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

using T = ToDoWorksheet;

constexpr int kWorksheetTitle = 6470;
constexpr int kTableTitle = 6471;
constexpr int kText = FieldFormat::Text;
constexpr int kDate = FieldFormat::Date;

constexpr DirectoryColumn kColumns[] = {
    {T::DateField, 6473, kDate, 0, 150, false, false, false},
    {T::ObjectField, 6474, kText, 80, 450, true, false, false},
    {T::ExpiringDateField, 6475, kDate, 0, 350, false, false, false},
    {T::CodeField, 6472, kText, 80, 150, false, false, false},
    {DirectoryWorksheet::SelectionCodeColumn, 6403, kText, 80, 300, true, false, true},
    {DirectoryWorksheet::ListColumnField, 6404, kText, 1024, 700, true, true, false},
    {T::NotesField, 6476, kText, 1024, 400, true, false, false},
};

constexpr ListEntrySpec kListEntries[] = {
    {T::DateField, ""}, {1010, "; "}, {T::ObjectField, ""}, {1010, "; "}, {T::ExpiringDateField, ""},
};

} // namespace

ToDoWorksheet::ToDoWorksheet(MainWindow* owner) : DirectoryWorksheet(owner) {
    SetGroup(ToDoGroup);
    SetType(ToDoType);
    SetVersion(ToDoVersion);
}

std::unique_ptr<SheetMenus> ToDoWorksheet::CreateMenus() {
    return AppendMenu(MenuId, MenuTitle);
}

void ToDoWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    DefineDirectoryColumns(out, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> ToDoWorksheet::CreateMainTable() {
    return MakeMainTable(kTableTitle,
                         {
                             {PrintView, 6406, {ObjectField, ExpiringDateField}, false},
                             {SelectionView, 6407, {ObjectField, ExpiringDateField, SelectionCodeColumn}, false},
                             {ListView, 6405, {ExpiringDateField, ListColumnField}, true},
                         });
}

void ToDoWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kWorksheetTitle)));
    SetListDefinition(ListDefinition(), kListEntries);
}
