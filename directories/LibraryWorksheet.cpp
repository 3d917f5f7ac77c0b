/*
 * Describes the library as constant tables of book columns, label fields and list entries, which
 * the shared directory code turns into a worksheet. CreateMainTable passes its views to
 * MakeMainTable, which calls back into DefineColumns, so the visible ids must occur in kColumns.
 * SetDefaults fills the title, both label layouts and the list definition held by the base class.
 * The row copy is not overridden, so that command does nothing here and returns 0.
 */
#include "directories/LibraryWorksheet.h"

#include "directories/DirectoryColumns.h"
#include "directories/ListColumn.h"
#include "kit/base/StringTable.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

constexpr int kIfNext = kListConditionalSeparator;

constexpr int kReturn = LabelLayout::kReturnCode;

using L = LibraryWorksheet;

constexpr int kText = FieldFormat::Text;

// The year is a text column, so an entry such as "1998-99" is possible. Notes has id 9 and stands
// last, behind columns 50 and 51.
constexpr DirectoryColumn kColumns[] = {
    {L::CodeField, kStrBookCode, kText, 80, 250, true, false, false},
    {L::AuthorField, kStrBookAuthor, kText, 80, 400, true, false, false},
    {L::TitleField, kStrBookTitle, kText, 80, 450, true, false, false},
    {L::InField, kStrBookIn, kText, 80, 300, true, false, false},
    {L::EditorField, kStrBookEditor, kText, 80, 350, true, false, false},
    {L::YearField, kStrBookYear, kText, 80, 150, false, false, false},
    {L::LocationField, kStrBookLocation, kText, 80, 250, true, false, false},
    {DirectoryWorksheet::kSelectionCodeColumn, kStrSelectionCodeColumn, kText, 80, 300, true, false, true},
    {DirectoryWorksheet::kListColumnField, kStrListColumnTitle, kText, 1024, 700, true, true, false},
    {L::NotesField, kStrBookNotes, kText, 1024, 500, true, false, false},
};

// Each of the five fields is followed by a return, so each has a label line of its own. Collection
// and location are not printed by default.
constexpr int kLabelFields[] = {
    L::CodeField, kReturn,        L::AuthorField, kReturn,      L::TitleField,
    kReturn,      L::EditorField, kReturn,        L::YearField, kReturn,
};

// The same five fields in the same order as on the labels, with four separator rows between them.
constexpr ListEntryRow kListEntries[] = {
    {L::CodeField, ""}, {kIfNext, "; "},      {L::AuthorField, ""}, {kIfNext, "; "},    {L::TitleField, ""},
    {kIfNext, "; "},    {L::EditorField, ""}, {kIfNext, "; "},      {L::YearField, ""},
};

} // namespace

LibraryWorksheet::LibraryWorksheet(MainWindow* owner) : DirectoryWorksheet(owner) {
    // These replace the kind set by the base constructor; type 130 is also what ClassType reports.
    SetGroup(LibraryGroup);
    SetType(LibraryType);
    SetVersion(LibraryVersion);
}

std::unique_ptr<SheetMenus> LibraryWorksheet::CreateMenus() {
    return AppendMenu(kMenuLibrary, kStrLibraryMenuTitle);
}

void LibraryWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    DefineDirectoryColumns(out, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> LibraryWorksheet::CreateMainTable() {
    // View 3 is view 2 plus column 50. View 4 moves its two columns, so the basic order 1, 2, 3,
    // 4, 5, 6, 7, 50, 51, 9 becomes 2, 51, 1, 3, 4, 5, 6, 7, 50, 9.
    return MakeMainTable(kStrLibraryTableTitle,
                         {
                             {kPrintView, kStrPrintViewName, {AuthorField, TitleField, EditorField}, false},
                             {kSelectionView,
                              kStrSelectionViewName,
                              {AuthorField, TitleField, EditorField, kSelectionCodeColumn},
                              false},
                             {kListView, kStrListViewName, {AuthorField, kListColumnField}, true},
                         });
}

void LibraryWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kStrLibraryWorksheetTitle)));
    // Both layouts start from the same fields but are separate objects, so printing with one later
    // changes only that one.
    SetLabelDefaults(Layout1(), Layout2(), kLabelFields);
    SetListDefinition(ListDefinition(), kListEntries);
}
