#include "directories/DocumentStoreWorksheet.h"

#include "core/Line.h"
#include "core/TableData.h"
#include "directories/DirectoryColumns.h"
#include "kit/base/StringTable.h"
#include "kit/gui/DexClipboard.h"
#include "sheetview/DialogTexts.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

using D = DocumentStoreWorksheet;

constexpr int kWorksheetTitle = 6435;
constexpr int kTableTitle = 6436;
constexpr int kText = FieldFormat::Text;
constexpr int kDate = FieldFormat::Date;

constexpr DirectoryColumn kColumns[] = {
    {D::DocNumberField, 6437, kText, 80, 250, true, false, false},
    {D::ClientNameField, 6438, kText, 80, 250, true, false, false},
    {D::DocNameField, 6439, kText, 80, 450, true, false, false},
    {D::DateField, 6440, kDate, 0, 150, false, false, false},
    {D::PlaceField, 6441, kText, 80, 300, true, false, false},
    {D::StoreNumberField, 6442, kText, 80, 300, true, false, false},
    {D::CodeField, 6443, kText, 80, 250, false, false, false},
    {DirectoryWorksheet::SelectionCodeColumn, 6403, kText, 80, 300, true, false, true},
    {DirectoryWorksheet::ListColumnField, 6404, kText, 1024, 700, true, true, false},
    {D::NotesField, 6444, kText, 1024, 500, true, false, false},
};

constexpr int kLabelFields[] = {
    D::DocNameField, 1010, D::DocNumberField,   1000, D::ClientNameField, 1010,
    D::PlaceField,   1010, D::StoreNumberField, 1010,
};

constexpr ListEntrySpec kListEntries[] = {
    {D::DocNameField, ""},    {1010, "; "}, {D::DocNumberField, ""}, {1010, "; "},
    {D::ClientNameField, ""}, {1010, "; "}, {D::PlaceField, ""},     {1010, "; "},
    {D::StoreNumberField, ""},
};

constexpr int kCopiedFields[] = {D::DocNumberField, D::ClientNameField, D::DocNameField,
                                 D::DateField,      D::PlaceField,      D::StoreNumberField};

} // namespace

DocumentStoreWorksheet::DocumentStoreWorksheet(MainWindow* owner) : DirectoryWorksheet(owner) {
    SetGroup(DocumentStoreGroup);
    SetType(DocumentStoreType);
    SetVersion(DocumentStoreVersion);
}

std::unique_ptr<SheetMenus> DocumentStoreWorksheet::CreateMenus() {
    return AppendMenu(MenuId, MenuTitle);
}

void DocumentStoreWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    DefineDirectoryColumns(out, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> DocumentStoreWorksheet::CreateMainTable() {
    return MakeMainTable(kTableTitle,
                         {
                             {PrintView, 6406, {ClientNameField, DocNameField, DateField}, false},
                             {SelectionView, 6407, {ClientNameField, DocNameField, SelectionCodeColumn}, false},
                             {ListView, 6405, {ClientNameField, ListColumnField}, true},
                         });
}

void DocumentStoreWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kWorksheetTitle)));
    SetLabelDefaults(Layout1(), Layout2(), kLabelFields);
    SetListDefinition(ListDefinition(), kListEntries);
}

String DocumentStoreWorksheet::RowText(const Line& line) {
    String text;
    String cell;
    for (const int id : kCopiedFields) {
        cell.Clear();
        line.GetCell(id, cell);
        if (cell.isEmpty()) continue;
        text += "\t";
        text += cell;
        text += "\r\n";
    }
    return text;
}

int DocumentStoreWorksheet::CopyRowToClipboard() {
    SheetWindow* window = CommandWindow();
    if (!window) return 0;
    const CellPos cursor = window->CursorPos();
    const Line* line = window->GetTableData()->Lines().At(cursor.GetLine());
    const String text = line ? RowText(*line) : String();
    if (text.isEmpty()) {
        AddMessage(window, EmptyRowMessage, cursor);
        return 0;
    }
    DexClipboard::Clear();
    return DexClipboard::Insert(TextOf(text));
}
