/*
 * Sets up a task list on top of DirectoryWorksheet by supplying its identity, menu, columns, views
 * and default list definition. The two constant tables hold the column and list data, and the
 * overrides pass them to the shared directory code. Field numbers tie the parts together: the
 * columns, the views and the list entries all refer to the same Field values.
 */
#include "directories/ToDoWorksheet.h"

#include "directories/DirectoryColumns.h"
#include "directories/ListColumn.h"
#include "kit/base/StringTable.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

constexpr int kIfNext = kListConditionalSeparator;

using T = ToDoWorksheet;

constexpr int kText = FieldFormat::Text;
constexpr int kDate = FieldFormat::Date;

// The rows do not follow the field numbers: NotesField is 3 but comes last. A row's position must
// therefore not be taken for its id.
constexpr DirectoryColumn kColumns[] = {
    {T::DateField, kStrTaskDate, kDate, 0, 150, false, false, false},
    {T::ObjectField, kStrTaskObject, kText, 80, 450, true, false, false},
    {T::ExpiringDateField, kStrTaskExpiringDate, kDate, 0, 350, false, false, false},
    {T::CodeField, kStrTaskCode, kText, 80, 150, false, false, false},
    {DirectoryWorksheet::kSelectionCodeColumn, kStrSelectionCodeColumn, kText, 80, 300, true, false, true},
    {DirectoryWorksheet::kListColumnField, kStrListColumnTitle, kText, 1024, 700, true, true, false},
    {T::NotesField, kStrTaskNotes, kText, 1024, 400, true, false, false},
};

// With both dates filled and no object, the first "; " is dropped with the empty object and the
// second joins the dates. A definition stores field numbers as digits, so renumbering Field would
// make stored definitions name other columns.
constexpr ListEntryRow kListEntries[] = {
    {T::DateField, ""}, {kIfNext, "; "}, {T::ObjectField, ""}, {kIfNext, "; "}, {T::ExpiringDateField, ""},
};

} // namespace

ToDoWorksheet::ToDoWorksheet(MainWindow* owner) : DirectoryWorksheet(owner) {
    // These are the same constants that ClassGroup, ClassType and ClassVersion return, so the
    // object and its class report one identity.
    SetGroup(ToDoGroup);
    SetType(ToDoType);
    SetVersion(ToDoVersion);
}

std::unique_ptr<SheetMenus> ToDoWorksheet::CreateMenus() {
    return AppendMenu(kMenuToDo, kStrToDoMenuTitle);
}

void ToDoWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    DefineDirectoryColumns(out, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> ToDoWorksheet::CreateMainTable() {
    // Each id used in these views also has a row in kColumns; a new view field needs one there
    // too.
    return MakeMainTable(kStrToDoTableTitle,
                         {
                             {kPrintView, kStrPrintViewName, {ObjectField, ExpiringDateField}, false},
                             {kSelectionView,
                              kStrSelectionViewName,
                              {ObjectField, ExpiringDateField, kSelectionCodeColumn},
                              false},
                             {kListView, kStrListViewName, {ExpiringDateField, kListColumnField}, true},
                         });
}

void ToDoWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kStrToDoWorksheetTitle)));
    SetListDefinition(ListDefinition(), kListEntries);
}
