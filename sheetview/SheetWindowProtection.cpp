// Commands that change how lines and columns are treated rather than their values: protection
// and text styles of lines, the table's fields and views, and the cursor cell edited in a
// dialog (page set-up: SheetWindowPageSetup.cpp).
//
// Protection and styles push one undo record of changed lines and save a line only when it
// really changes, before the change; locked lines are never unprotected (a range with one is
// refused whole). Fields and views work on copies and replace the table's sets only
// on OK; they record no undo.
//
// The cell dialog keeps one place and size for the program's run and all windows: the first
// time it opens with its top-left corner on the cursor cell, afterwards where and as large as it
// was left.
#include "sheetview/LineCountQuestion.h"
#include "sheetview/SheetWindow.h"

#include "core/table/ColumnList.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/SystemValues.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/CellValueDialog.h"
#include "sheetview/fields/FieldViewsDialog.h"
#include "sheetview/fields/FieldsDialog.h"
#include "sheetview/GridLayout.h"
#include "sheetview/undo/UndoHistory.h"
#include "sheetview/undo/UndoRecord.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <memory>

namespace {

// The cell dialog's place and size for the whole run.
struct CellDialogPlace {
    int used = 0;
    Point position;
    Dimension size;
};

CellDialogPlace& DialogPlace() {
    static CellDialogPlace place;
    return place;
}

} // namespace

void SheetWindow::ProtectLines(int state) {
    int first = 0;
    const int count = LineCountQuestion(*this).AskLineCount(
        first, state ? kStrProtectPrompt : kStrUnprotectPrompt, kHelpProtectLines, 0);
    if (count <= 0) return;
    const int last = first + count - 1;
    LineList& lines = m_table->Lines();
    if (!state)
        for (int i = first; i <= last; ++i)
            if (lines.At(i)->Protection() == Line::Locked) {
                ReportMessage(kStrLockedLines, kNoCell);
                return;
            }
    UndoHistory* undo = GetUndoHistory();
    const int saving = undo && undo->Push(UndoModifiedKind, this, CursorPos(), first, 0);
    const int from = state ? Line::Free : Line::Protected;
    std::unique_ptr<BusyIndicator> progress = StartProgress(count);
    for (int i = first; i <= last; ++i) {
        Line& line = *lines.At(i);
        if (line.Protection() == from) {
            if (saving) undo->SaveLine(line, i);
            line.SetProtection(state ? Line::Protected : Line::Free);
        }
        if (progress) progress->Step();
    }
    Refresh();
}

void SheetWindow::SetLineStyle(int style) {
    const int first = m_selection.TopLeft().GetLine();
    const int last = m_selection.BottomRight().GetLine();
    UndoHistory* undo = GetUndoHistory();
    const int saving = undo && undo->Push(UndoModifiedKind, this, CursorPos(), first, 0);
    std::unique_ptr<BusyIndicator> progress = StartProgress(last - first + 1);
    LineList& lines = m_table->Lines();
    for (int i = first; i <= last && i < LineCount(); ++i) {
        Line& line = *lines.At(i);
        if (line.FontStyle() != style) {
            if (saving) undo->SaveLine(line, i);
            line.SetFontStyle(style);
        }
        if (progress) progress->Step();
    }
    progress.reset();
    Refresh();
}

void SheetWindow::DefineFields() {
    Column column;
    DisplayColumns().GetColumnAt(m_cursor.GetColumn(), column);
    const ColumnList set = m_table->GetColumnSet(0);
    int position = 0;
    set.FindPosition(column.GetId(), position);
    const PageLayout standard = m_worksheet ? m_worksheet->GetPageLayout() : PageLayout();
    FieldsDialog dialog(this, set, standard, position);
    if (m_table->ColumnSets().isFieldsFixed()) dialog.SetFieldsFixed();
    dialog.Show();
    if (!dialog.Result()) return;
    m_selection.Hide();
    m_cursor.Hide();
    if (m_worksheet) m_worksheet->SetModified(1);
    m_table->PutColumnSet(dialog.Columns());
    m_table->ApplyColumnChanges(dialog.Columns());
    if (m_worksheet) {
        m_worksheet->FieldsRedefined(this, dialog.Columns());
        m_worksheet->StoreTableDefinition(this);
    }
    RefreshAfterDialog();
}

void SheetWindow::ChooseView() {
    const PageLayout standard = m_worksheet ? m_worksheet->GetPageLayout() : PageLayout();
    FieldViewsDialog dialog(this, m_table->ColumnSets(), standard);
    dialog.SetHelpId(kHelpViews);
    dialog.Show();
    if (!dialog.Result()) return;
    m_selection.Hide();
    m_cursor.Hide();
    if (m_worksheet) m_worksheet->SetModified(1);
    m_table->SetColumnSets(dialog.ColumnSets());
    if (m_worksheet) m_worksheet->StoreTableDefinition(this);
    RefreshAfterDialog();
    if (MainWindow* main = GetMainWindow()) main->RepaintSheetBar();
}

// A refused value shows the dialog again with the value in its stored form.
void SheetWindow::EditCellValue() {
    if (m_cursor.isProtected()) {
        ReportMessage(kStrProtectedCell, CursorPos());
        return;
    }
    FieldFormat format;
    m_table->GetFieldFormatAt(m_cursor.GetColumn(), format);
    String text = m_cursor.Value();
    format.EditText(text);
    const CellPos at = CursorPos();
    Disable();
    for (;;) {
        CellValueDialog dialog(this, text);
        PlaceCellDialog(dialog);
        dialog.SetTextLimit(format.MaxLength());
        dialog.Show();
        CellDialogPlace& place = DialogPlace();
        place.used = 1;
        place.position = dialog.GetPosition();
        place.size = dialog.GetSize();
        if (!dialog.Result()) break;
        text = dialog.Text();
        text.StripControlChars();
        format.NormalizeInput(text);
        if (CommitEdit(at, text)) break;
    }
    Enable();
    SetFocus();
}

// The first time over the cursor cell, kept on the screen; then the remembered place and size.
void SheetWindow::PlaceCellDialog(Window& dialog) {
    const CellDialogPlace& place = DialogPlace();
    if (place.used) {
        dialog.ChangeSize(place.size);
        dialog.ChangePosition(place.position);
        return;
    }
    Rectangle cell;
    if (!m_layout->CellRect(CursorPos(), cell)) return;
    Point corner = CanvasPointOnScreen(Point(cell.x, cell.y));
    const Dimension size = dialog.GetSize();
    const int screenWidth = kit::SysValue(kit::SysScreenWidth);
    const int screenHeight = kit::SysValue(kit::SysScreenHeight);
    if (screenWidth > 0) corner.x = std::clamp(corner.x, 0, std::max(0, screenWidth - size.Width()));
    if (screenHeight > 0) corner.y = std::clamp(corner.y, 0, std::max(0, screenHeight - size.Height()));
    dialog.ChangePosition(corner);
}
