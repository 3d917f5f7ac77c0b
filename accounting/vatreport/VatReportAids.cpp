// The VAT report's input aids in the Records: the information panel of the record under the
// cursor, the codes and example lines listed while a Code or a Doc. is typed, F6 on an Amount
// (net made gross) or on a Doc. (the examples of the code), and the examples window.
#include "accounting/vatreport/VatReportWorksheet.h"

#include "accounting/vatreport/VatReportTables.h"
#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindow.h"
#include "shell/windows/InfoPanel.h"
#include "worksheet/SheetCells.h"

#include <cmath>

namespace {

namespace R = VatRecordColumn;

// Slot 0 the code, 1 its description, 2 an amount right-aligned with thousands separators.
constexpr PanelCellLayout kPanelCells[] = {{0, 10, 0, 0}, {11, 50, 0, 0}, {62, 15, 1, 1}};
constexpr PanelRow kPanelRows[] = {
    {1, R::Code, 0, 0, VatTable::Codes, {VatCodeColumn::Description, VatCodeColumn::Amount}, 0},
};
constexpr PanelPlan kPanel = {VatTable::Records, kPanelCells, kPanelRows};

// A suggested example: Doc. padded to 8, Description, Code and % Sale cut or padded to 40, 10
// and 10, then the Amount as stored.
constexpr ExampleField kExampleLayout[] = {{R::Doc, 8}, {R::Description, 40}, {R::Code, 10}, {R::Rate, 10}, {R::Amount, 0}};

String Capitals(String text) {
    (void)text.ToUpper();
    return text;
}

} // namespace

const PanelPlan* VatReportWorksheet::PanelRows() const {
    return &kPanel;
}

void VatReportWorksheet::PanelRowZero(InfoPanel& panel, SheetCells* window, CellPos position) {
    ShowPanelCell(panel, 0, 1, kPanelCells[1], String(kit::ResourceString(kStrVatBalanceLabel)), 0);
    ShowPanelCell(panel, 0, 2, kPanelCells[2], VatBalance(), 0);
    const Column* column = window->DisplayColumns().ColumnAt(position.GetColumn());
    if (column && column->GetId() == R::Amount)
        ShowPanelCell(panel, 3, 1, kPanelCells[1], String(kit::ResourceString(kStrVatGrossHint)), 0);
}

void VatReportWorksheet::CellEdited(SheetCells* window, int, int columnId, const String& text) {
    if (!window || window->TableId() != VatTable::Records) return;
    if (columnId == R::Code) {
        if (SheetCells* codes = FindSheetWindow(VatTable::Codes))
            SuggestKeys(codes, VatCodeColumn::Description, Capitals(text), 0, nullptr);
    } else if (columnId == R::Doc) {
        SuggestExamples(window, Capitals(text), kExampleLayout, kSuggestionCap);
    }
}

int VatReportWorksheet::CellAction(SheetCells* window, int line, int columnId, String& text) {
    if (!window || window->TableId() != VatTable::Records) return 0;
    if (columnId == R::Amount) return GrossFromNet(window, line, text);
    if (columnId == R::Doc) return CopyExampleLines(window, line, text, R::Doc, R::Date);
    return 0;
}

int VatReportWorksheet::GrossFromNet(SheetCells* window, int line, const String& text) {
    String rate;
    (void)window->GetCell(line, R::Rate, rate);
    const long double net = text.ToReal();
    const long double gross = net + net * std::fabs(rate.ToReal()) / 100.0L;
    MainWindow* frame = GetMainWindow();
    SheetWindow* grid = GridWindowOf(window);
    const Line* before = std::as_const(*window->GetTableData()).Lines().At(line);
    if (frame && grid && before && frame->GetUndoHistory().Push(UndoModifiedKind, grid, window->CursorPos(), line, 0))
        frame->GetUndoHistory().SaveLine(*before, line);
    (void)window->SetCell(line, R::Amount, AmountText(gross), SheetCells::kOperationSet);
    return 1;
}

void VatReportWorksheet::ShowTransactionExamples() {
    ShowTableExamples(VatTable::Records);
}
