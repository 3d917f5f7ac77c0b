// The base bodies of the worksheet's virtual operations: a class that overrides none of them is
// a working document in which every hook accepts and no totals are kept.
#include "core/table/TableData.h"
#include "core/table/ViewSet.h"
#include "worksheet/SheetCells.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

int Worksheet::PrepareSubtotalLine(SheetCells*, int) {
    return 1;
}

void Worksheet::CreateTables() {}

int Worksheet::LineAdded(SheetCells*, int) {
    return 1;
}

int Worksheet::CellStored(SheetCells*, int, int) {
    return 1;
}

int Worksheet::LineDeleting(SheetCells*, int) {
    return 1;
}

int Worksheet::CellReplacing(SheetCells*, int, int) {
    return 1;
}

// Hands the table's current column sets to the view set with the same table id. Returns nullptr,
// with nothing changed, when there is no window, no table data or no such view set.
ViewSet* Worksheet::StoreTableDefinition(SheetCells* window) {
    if (!window || !window->GetTableData()) return nullptr;
    ViewSet* set = FindViewSet(window->TableId());
    if (!set) return nullptr;
    set->SetColumnSets(window->GetTableData()->ColumnSets());
    return set;
}

int Worksheet::ValidateInput(SheetCells*, int, String&) {
    return 1;
}

void Worksheet::CursorMoved(SheetCells*, CellPos) {}

void Worksheet::CellEdited(SheetCells*, int, int, const String&) {}

// The headers are copied even when the kinds differ; a result of 0 reports the difference and
// undoes nothing.
int Worksheet::CopyBasicData(Worksheet& other) {
    SetHeader1(other.Header1());
    SetHeader2(other.Header2());
    return Kind() == other.Kind() ? 1 : 0;
}

int Worksheet::EditBasicData() {
    String header1 = Header1();
    String header2 = Header2();
    // The frame gets local copies, so any result other than 1, including the 0 of a worksheet
    // without a frame, leaves the stored headers and the modified flag alone.
    const int result = m_frame ? m_frame->EditBasicData(header1, header2) : 0;
    if (result != 1) return result;
    TakeHeaders(header1, header2);
    return result;
}

void Worksheet::TakeHeaders(const String& header1, const String& header2) {
    SetModified(1);
    SetHeader1(header1);
    SetHeader2(header2);
    UpdateCaption();
}

int Worksheet::CellAction(SheetCells*, int, int, String&) {
    return 0;
}

int Worksheet::ExtraHeadingLines(int) {
    return 0;
}

// MenuCommand counts views from 1, so its eighth view command arrives here as 8. A result of 0
// means no table, and MenuCommand then returns 0 as well.
int Worksheet::TableIdOfView(int view) const {
    if (view == 8) return kSelectionsTableId;
    if (view == 9) return kExamplesTableId;
    return 0;
}

int Worksheet::isModified() const {
    return m_modified;
}

void Worksheet::FieldsRedefined(SheetCells*, const ColumnList&) {}

void Worksheet::CellDoubleClicked(SheetCells* window, int line, int columnId) {
    if (!window) return;
    if (columnId > 0) {
        String text;
        window->GetCell(line, columnId, text);
        SelectByValue(window, columnId, text);
        return;
    }
    GoToSourceLine(window, line);
}

void Worksheet::SetModified(int modified) {
    m_modified = modified ? 1 : 0;
}

// The qualified call reads the worksheet's own flag, so an override of isModified can use this
// helper without calling itself again.
int Worksheet::isModifiedWithTable(int tableId) const {
    if (Worksheet::isModified()) return 1;
    const SheetCells* window = FindSheetWindow(tableId);
    return window && window->isModified() ? 1 : 0;
}

// Setting marks only the worksheet; clearing must also reach the table's window, or
// isModifiedWithTable would still return 1.
void Worksheet::SetModifiedWithTable(int modified, int tableId) {
    Worksheet::SetModified(modified);
    if (modified) return;
    if (SheetCells* window = FindSheetWindow(tableId)) window->SetModified(0);
}

int Worksheet::PageStarting(SheetPrinter*, int) {
    return 1;
}
