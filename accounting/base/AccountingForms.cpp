// The form scaffold of the accountings and the VAT report: a form is the ledger card of one code
// (FormRows.h), filled anew by the application (FillForm) into a transient window whose lines
// each lead back to their source line. The scaffold asks the code, opens, fills, shows
// and prints the forms, narrows a shown form to the lines of one value, answers the double clicks
// that open forms, and lists the lines whose expiring date has no payment date.
#include "accounting/base/AccountingWorksheet.h"

#include "accounting/base/FormLines.h"
#include "accounting/base/FrameProgress.h"
#include "core/table/ColumnList.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "kit/gui/PrintingDevice.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/dialogs/ValueDialog.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

namespace {

// The view of the selections window that shows the expiring dates.
constexpr int kExpiringView = 2;

// The text of the cell under the cursor of the frame's active table window as the cell shows it
// (a date in its national form, not as stored); empty without one.
String CursorText(MainWindow* frame) {
    SheetWindow* active = frame ? frame->ActiveSheet() : nullptr;
    String text;
    if (!active) return text;
    const CellPos cursor = active->CursorPos();
    (void)active->GetCellAt(cursor.GetLine(), cursor.GetColumn(), text);
    if (const Column* column = active->DisplayColumns().ColumnAt(cursor.GetColumn()))
        (void)column->GetFieldFormat().DisplayText(text, column->Format());
    return text;
}

// Recomputes the heights of every line, refreshes and shows the window.
void ShowFilled(SheetWindow* window) {
    window->CalcLineHeights(0, window->LineCount() - 1);
    window->Refresh();
    window->ShowSheet(ShowNormal);
}

void StripLeading(String& text, char c) {
    if (!text.isEmpty() && text.CharAt(0) == c) text.DeleteFirstChar();
}

} // namespace

std::span<const FormRow> AccountingWorksheet::FormRows() const {
    return {};
}

std::span<const FormClickRow> AccountingWorksheet::FormClickRows() const {
    return {};
}

void AccountingWorksheet::FillForm(const String&, int, SheetCells*) {}

const FormRow* AccountingWorksheet::FindFormRow(int formKind) const {
    for (const FormRow& row : FormRows())
        if (row.formKind == formKind) return &row;
    return nullptr;
}

String AccountingWorksheet::FormCode(const FormClickRow& row, const String& text) const {
    String code(text);
    StripLeading(code, '(');
    if (row.rule != FormCodeRule::Allocation1 && row.rule != FormCodeRule::Allocation2) return code;
    StripLeading(code, '-');
    if (!code.isEmpty()) (void)code.InsertChar(row.rule == FormCodeRule::Allocation1 ? '.' : ',', 0);
    return code;
}

SheetWindow* AccountingWorksheet::OpenFormWindow(const FormRow& row) {
    SheetWindow* form = row.derived ? OpenDerivedWindow(row.formTableId, row.sourceTableId)
                                    : OpenSheetWindow(row.formTableId);
    if (!form) return nullptr;
    // A window opened anew holds the one empty line of every table.
    form->DeleteAllLines();
    form->SetSourceTableId(row.sourceTableId);
    return form;
}

int AccountingWorksheet::ShowForm(String code, int formKind) {
    const FormRow* row = FindFormRow(formKind);
    if (!row) return 0;
    if (code.isEmpty()) {
        ValueDialog dialog(GetMainWindow(), String(kit::ResourceString(row->promptId)), CursorText(GetMainWindow()));
        dialog.SetHelpId(row->helpId);
        dialog.Show();
        if (dialog.Result() != 1) return 0;
        code = dialog.Value();
        if (code.isEmpty()) return 0;
    }
    (void)code.ToUpper();
    SheetWindow* form = OpenFormWindow(*row);
    if (!form) return 0;
    FillForm(code, formKind, form);
    ShowFilled(form);
    return 1;
}

int AccountingWorksheet::PrintAllForms(int formKind) {
    const FormRow* row = FindFormRow(formKind);
    SheetCells* master = row ? FindSheetWindow(row->masterTableId) : nullptr;
    if (!master) return 0;
    if (kit::MessBox(GetMainWindow(), kit::ResourceString(row->printCaptionId),
                     kit::ResourceString(row->printQuestionId), MessBoxYesNo | MessBoxIconQuestion) != MessBoxResultYes)
        return 0;
    // Forms that go to PDF files go, one file each, into the folder the user chooses for them.
    PrintingDevice* device = GetMainWindow() ? GetMainWindow()->GetPrintingDevice() : nullptr;
    if (device && !device->ChooseFolder(GetMainWindow(), kit::ResourceString(row->printCaptionId))) return 0;
    int printed = 0;
    for (int line = 0; line < master->LineCount(); ++line) {
        String code;
        (void)master->GetCell(line, row->masterKeyColumn, code);
        if (code.isEmpty()) continue;
        SheetWindow* form = OpenFormWindow(*row);
        if (!form) break;
        FillForm(code, formKind, form);
        form->CalcLineHeights(0, form->LineCount() - 1);
        form->Refresh();
        if (!form->isVisible()) form->ShowSheet(ShowNormal);
        if (!form->Print(Range(1, -1), 0)) break;
        ++printed;
    }
    return printed;
}

void AccountingWorksheet::FilterForm(int formKind, int columnId, const String& value) {
    const FormRow* row = FindFormRow(formKind);
    SheetCells* form = row ? FindSheetWindow(row->formTableId) : nullptr;
    if (!form) return;
    FrameProgress progress(GetMainWindow(), form->LineCount());
    LineList& lines = form->Lines();
    (void)lines.DeleteIf([&](const Line& line) {
        progress.Step();
        String text;
        line.GetCell(columnId, text);
        return text != value;
    });
    const FormLines amounts(*form->GetTableData(), row->amounts);
    long double carry = 0.0L;
    for (int i = 0; i < lines.Count(); ++i)
        carry = amounts.CarryOn(*lines.At(i), carry);
    form->Refresh();
    if (SheetWindow* window = GridWindowOf(form)) window->ShowSheet(ShowNormal);
}

int AccountingWorksheet::CopyExpiringLines(const LineList& source, LineList& target, int expiringColumn,
                                           int paidColumn, MainWindow* frame) {
    FrameProgress progress(frame, source.Count());
    int copied = 0;
    for (int i = 0; i < source.Count(); ++i) {
        progress.Step();
        const Line& line = *source.At(i);
        if (line.CellView(expiringColumn).empty() || !line.CellView(paidColumn).empty()) continue;
        auto copy = std::make_unique<Line>(line, 0);
        copy->SetSourceLine(i);
        copy->SetProtection(Line::Protected);
        target.Append(std::move(copy));
        ++copied;
    }
    return copied;
}

void AccountingWorksheet::ShowExpiringDates(int tableId, int expiringColumn, int paidColumn) {
    SheetWindow* source = FindGridWindow(tableId);
    SheetWindow* selections = source ? OpenDerivedWindow(kSelectionsTableId, tableId) : nullptr;
    if (!selections) return;
    String title(kit::ResourceString(kStrSelectionsTitle));
    title += String("(");
    title += source->Title();
    title += String(")");
    selections->SetTitle(title);
    (void)CopyExpiringLines(source->GetTableData()->Lines(), selections->GetTableData()->Lines(), expiringColumn,
                            paidColumn, GetMainWindow());
    SortSpec order;
    order.SetKey(0, expiringColumn, 1);
    (void)selections->GetTableData()->SortLines(order);
    (void)selections->SelectColumnSet(kExpiringView);
    selections->Refresh();
    selections->ShowSheet(ShowNormal);
}

void AccountingWorksheet::CellDoubleClicked(SheetCells* window, int line, int columnId) {
    if (!window) return;
    String text;
    (void)window->GetCell(line, columnId, text);
    for (const FormClickRow& row : FormClickRows()) {
        if (row.tableId != window->TableId() || row.columnId != columnId) continue;
        (void)ShowForm(FormCode(row, text), row.formKind);
        return;
    }
    if (columnId > 0) {
        for (const FormRow& row : FormRows()) {
            if (row.formTableId != window->TableId()) continue;
            FilterForm(row.formKind, columnId, text);
            return;
        }
    }
    Worksheet::CellDoubleClicked(window, line, columnId);
}
