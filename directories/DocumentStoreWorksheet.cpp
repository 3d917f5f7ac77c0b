/*
 * Describes the document store as constant tables and feeds them to the shared directory code,
 * adding a row copy of its own. The columns, label fields, list entries and copied fields all
 * refer to the same Field ids, so a changed id affects each of them. DefineColumns and SetDefaults
 * pass their tables to helper functions, while CreateMainTable gives the views to MakeMainTable,
 * which calls DefineColumns in turn. CopyRowToClipboard finds the cursor line and leaves the
 * formatting to RowText.
 */
#include "directories/DocumentStoreWorksheet.h"

#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "directories/DirectoryColumns.h"
#include "directories/ListColumn.h"
#include "kit/base/StringTable.h"
#include "kit/gui/DexClipboard.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

constexpr int kIfNext = kListConditionalSeparator;

// These codes stand among column ids in kLabelFields, so no column may use either value as its id.
constexpr int kSpace = LabelLayout::kSpaceCode;
constexpr int kReturn = LabelLayout::kReturnCode;

using D = DocumentStoreWorksheet;

constexpr int kText = FieldFormat::Text;
constexpr int kDate = FieldFormat::Date;

// Order and id are independent: Notes has id 8 but stands last, behind columns 50 and 51.
constexpr DirectoryColumn kColumns[] = {
    {D::DocNumberField, kStrDocumentNumber, kText, 80, 250, true, false, false},
    {D::ClientNameField, kStrDocumentClientName, kText, 80, 250, true, false, false},
    {D::DocNameField, kStrDocumentName, kText, 80, 450, true, false, false},
    {D::DateField, kStrDocumentDate, kDate, 0, 150, false, false, false},
    {D::PlaceField, kStrDocumentPlace, kText, 80, 300, true, false, false},
    {D::StoreNumberField, kStrDocumentStoreNumber, kText, 80, 300, true, false, false},
    {D::CodeField, kStrDocumentCode, kText, 80, 250, false, false, false},
    {DirectoryWorksheet::kSelectionCodeColumn, kStrSelectionCodeColumn, kText, 80, 300, true, false, true},
    {DirectoryWorksheet::kListColumnField, kStrListColumnTitle, kText, 1024, 700, true, true, false},
    {D::NotesField, kStrDocumentNotes, kText, 1024, 500, true, false, false},
};

// Gives four label lines: document name; number, space and client name; place; store number.
constexpr int kLabelFields[] = {
    D::DocNameField, kReturn, D::DocNumberField,   kSpace,  D::ClientNameField, kReturn,
    D::PlaceField,   kReturn, D::StoreNumberField, kReturn,
};

// Five fields with a separator row between neighbours and none after the last. Date, code and
// notes do not enter column 51.
constexpr ListEntryRow kListEntries[] = {
    {D::DocNameField, ""}, {kIfNext, "; "},          {D::DocNumberField, ""},
    {kIfNext, "; "},       {D::ClientNameField, ""}, {kIfNext, "; "},
    {D::PlaceField, ""},   {kIfNext, "; "},          {D::StoreNumberField, ""},
};

// The order here is the order of the copied text. The code, the notes and columns 50 and 51 are
// left out.
constexpr int kCopiedFields[] = {D::DocNumberField, D::ClientNameField, D::DocNameField,
                                 D::DateField,      D::PlaceField,      D::StoreNumberField};

} // namespace

DocumentStoreWorksheet::DocumentStoreWorksheet(MainWindow* owner) : DirectoryWorksheet(owner) {
    SetGroup(DocumentStoreGroup);
    SetType(DocumentStoreType);
    SetVersion(DocumentStoreVersion);
}

std::unique_ptr<SheetMenus> DocumentStoreWorksheet::CreateMenus() {
    return AppendMenu(kMenuDocumentStore, kStrDocumentStoreMenuTitle);
}

void DocumentStoreWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    DefineDirectoryColumns(out, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> DocumentStoreWorksheet::CreateMainTable() {
    // Views 2 and 3 are not reordered, so the order of ids in their lists has no effect. In view 4
    // it decides: client name goes to position 0, column 51 to position 1.
    return MakeMainTable(
        kStrDocumentStoreTableTitle,
        {
            {kPrintView, kStrPrintViewName, {ClientNameField, DocNameField, DateField}, false},
            {kSelectionView,
             kStrSelectionViewName,
             {ClientNameField, DocNameField, kSelectionCodeColumn},
             false},
            {kListView, kStrListViewName, {ClientNameField, kListColumnField}, true},
        });
}

void DocumentStoreWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kStrDocumentStoreWorksheetTitle)));
    SetLabelDefaults(Layout1(), Layout2(), kLabelFields);
    SetListDefinition(ListDefinition(), kListEntries);
}

String DocumentStoreWorksheet::RowText(const Line& line) {
    String text;
    String cell;
    for (const int id : kCopiedFields) {
        // The string is reused, so it is emptied to keep the previous field's text from being
        // carried over.
        cell.Clear();
        line.GetCell(id, cell);
        // An empty field leaves no blank line: number "12", no client and name "Lease" give TAB 12
        // CR LF TAB Lease CR LF.
        if (cell.isEmpty()) continue;
        text += "\t";
        text += cell;
        text += "\r\n";
    }
    return text;
}

int DocumentStoreWorksheet::CopyRowToClipboard() {
    SheetCells* window = CommandWindow();
    if (!window) return 0;
    const CellPos cursor = window->CursorPos();
    const Line* line = window->GetTableData()->Lines().At(cursor.GetLine());
    // A cursor without a line is treated like an empty line: both end in the message below.
    const String text = line ? RowText(*line) : String();
    if (text.isEmpty()) {
        AddMessage(window, kStrEmptyRow, cursor);
        return 0;
    }
    // Cleared only once there is text to insert. If the insertion fails, the old contents are
    // already gone and the failure is returned.
    DexClipboard::Clear();
    return DexClipboard::Insert(TextOf(text));
}
