// The input aids that the accountings and the VAT report share: the information panel of the
// line under the cursor, and the keys and example lines listed while a code is typed.
//
// The suggestions run at every keystroke, so a key that does not match costs a comparison of its
// bytes and nothing else: the index is walked in place, in the order of the lines, and only a
// listed line is built.
#include "accounting/base/AccountingWorksheet.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "shell/MainWindow.h"
#include "shell/windows/InfoPanel.h"
#include "worksheet/SheetCells.h"

namespace {

// Listed keys are padded to this width so that the texts behind them line up.
constexpr unsigned kKeyWidth = 11;

// The length is passed along because a view need not end in a zero byte.
String Text(std::string_view view) {
    String text;
    text.Assign(view.data(), static_cast<unsigned>(view.size()));
    return text;
}

// The text cut or padded with blanks to the width; 0 keeps it whole.
void AppendField(String& line, String field, int width, int cut) {
    // With width 5 and cut 1, "ABCDEFG" becomes "ABCDE"; with cut 0 this step leaves the longer
    // text as it is and only padding is asked for.
    if (width > 0) {
        if (cut && field.Length() > static_cast<unsigned>(width)) field.SetLength(static_cast<unsigned>(width));
        field.PadBlanks(static_cast<unsigned>(width), 1);
    }
    line += field;
}

// The code a row looks up: the cell with its marker.
String PanelCode(SheetCells* window, int line, const PanelRow& row) {
    String code;
    (void)window->GetCell(line, row.columnId, code);
    if (!row.marker) return code;
    // With the marker '.', a cell "-4100" becomes ".4100" if the row replaces the minus and
    // ".-4100" if not, while "4100" becomes ".4100" either way. An empty cell gives the marker
    // alone.
    if (row.replacesMinus && !code.isEmpty() && code.CharAt(0) == '-')
        (void)code.SetCharAt(row.marker, 0);
    else
        (void)code.InsertChar(row.marker, 0);
    return code;
}

} // namespace

InfoPanel* AccountingWorksheet::Panel() const {
    MainWindow* frame = GetMainWindow();
    return frame ? frame->GetInfoPanel() : nullptr;
}

// As long as this gives null, CursorMoved returns before it touches the panel.
const PanelPlan* AccountingWorksheet::PanelRows() const {
    return nullptr;
}

// CursorMoved calls this after the plan's rows and before the repaint, so whatever is set here
// appears together with them.
void AccountingWorksheet::PanelRowZero(InfoPanel&, SheetCells*, CellPos) {}

void AccountingWorksheet::ShowPanelCell(InfoPanel& panel, int row, int slot, const PanelCellLayout& layout,
                                        const String& text, int redWhenNegative) {
    InfoPanelCell cell(text, layout.right);
    cell.SetX(layout.x);
    cell.SetWidth(layout.width);
    if (layout.amount) {
        cell.FormatAmount();
        // Set after the formatting, so that 0 is the color number the cell ends with; the other
        // rows keep what FormatAmount chose.
        if (!redWhenNegative) cell.SetColorNumber(0);
    }
    panel.SetCell(row, slot, cell);
}

void AccountingWorksheet::CursorMoved(SheetCells* window, CellPos position) {
    const PanelPlan* plan = PanelRows();
    InfoPanel* panel = Panel();
    if (!plan || !panel || !window || window->TableId() != plan->tableId || plan->cells.empty()) return;
    // Every table is looked up before the panel is cleared: if one is missing, the panel keeps its
    // former content. The loop below also relies on this when it uses the found table without a
    // test.
    for (const PanelRow& row : plan->rows)
        if (!FindSheetWindow(row.tableId)) return;
    if (plan->furtherTableId && !FindSheetWindow(plan->furtherTableId)) return;
    panel->SetListMode(0);
    panel->Clear();
    for (const PanelRow& row : plan->rows) {
        const String code = PanelCode(window, position.GetLine(), row);
        SheetCells* table = FindSheetWindow(row.tableId);
        const int found = table->FindLineByKey(code);
        // The panel was cleared above, so a code that its table does not know leaves its row
        // blank.
        if (found < 0) continue;
        ShowPanelCell(*panel, row.row, 0, plan->cells[0], code, row.redWhenNegative);
        // Slot 0 holds the code, and slot n shows the column in cells[n - 1], so slot 3 reads
        // cells[2]. The loop is bounded both by the plan's layouts and by the row's array, and a
        // column of 0 ends the row early.
        for (std::size_t slot = 1; slot < plan->cells.size() && slot <= PanelRow::kMaxCells; ++slot) {
            const int column = row.cells[slot - 1];
            if (!column) break;
            String text;
            (void)table->GetCell(found, column, text);
            ShowPanelCell(*panel, row.row, static_cast<int>(slot), plan->cells[slot], text, row.redWhenNegative);
        }
    }
    PanelRowZero(*panel, window, position);
    panel->RePaint();
}

void AccountingWorksheet::SuggestKeys(SheetCells* window, int textColumn, const String& prefix, int cap,
                                      int (*filter)(std::string_view key)) {
    InfoPanel* panel = Panel();
    if (!panel || !window) return;
    panel->SetListMode(1);
    panel->Clear();
    const TableData* table = window->GetTableData();
    const KeyIndex* index = table->GetKeyIndex();
    // The list was already cleared, so a table without a key index shows an empty list and not the
    // suggestions of the table before it.
    if (!index) return;
    const LineList& lines = table->Lines();
    const std::string_view wanted = prefix.View();
    int listed = 0;
    index->VisitInLineOrder(0, [&](std::string_view key, int line) {
        // Returning true goes on with the next key, and a skipped key does not count toward the
        // cap. An empty prefix matches every key.
        if (!key.starts_with(wanted) || (filter && !filter(key))) return true;
        String text = Text(key);
        text.PadBlanks(kKeyWidth, 1);
        if (const Line* found = lines.At(line)) text += Text(found->CellView(textColumn));
        panel->AddListLine(text);
        // With a cap of 3, the third listed line makes this false and ends the walk; a cap of 0 or
        // less lists all matches.
        return cap <= 0 || ++listed < cap;
    });
}

void AccountingWorksheet::SuggestExamples(SheetCells* window, const String& prefix,
                                          std::span<const ExampleField> layout, int cap, int skipEmpty) {
    InfoPanel* panel = Panel();
    if (!panel || !window || layout.empty()) return;
    panel->SetListMode(1);
    panel->Clear();
    const LineList& examples = std::as_const(*window->GetTableData()).ExampleLines();
    int listed = 0;
    for (int i = 0; i < examples.Count() && (cap <= 0 || listed < cap); ++i) {
        const Line& example = *examples.At(i);
        String matched = Text(example.CellView(layout.front().columnId));
        matched.ToUpper();
        // The cell was turned into capitals but the prefix is compared as it comes, so the caller
        // has to pass capitals. An empty prefix also matches examples whose first field is empty,
        // which skipEmpty keeps out.
        if ((skipEmpty && matched.isEmpty()) || !matched.View().starts_with(prefix.View())) continue;
        String text;
        AppendField(text, matched, layout.front().width, 0);
        for (const ExampleField& field : layout.subspan(1))
            AppendField(text, Text(example.CellView(field.columnId)), field.width, 1);
        panel->AddListLine(text);
        ++listed;
    }
}
