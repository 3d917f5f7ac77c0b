// The line commands of the grid window: go to a line, insert and add empty lines, delete lines,
// copy lines into the paste source, copy lines to and from the examples, and the page break.
// Each command that changes lines records one undo record before the change; copying lines only
// replaces the paste source and keeps every undo step. Table protection stops the commands that
// add or remove lines (message 3019) but not copy lines, go to line or the page break.
#include "sheetview/SheetWindow.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/ValueDialog.h"
#include "sheetview/LineCountQuestion.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"
#include "worksheet/Worksheet.h"

#include <cmath>
#include <memory>

namespace {

// Runs the line commands in a common order: refuse or ask first, then change the lines, then
// refresh. A count of 0 or less from the question ends a command before anything is touched.
// Progress is optional: without a main window this returns null, which StepProgress accepts, so
// the loops need no check of their own. Lines are numbered from 0 here, and a range is passed on
// as its first line and a count.
std::unique_ptr<ProgressWindow> StartLineProgress(MainWindow* main, int total) {
    return main ? std::make_unique<ProgressWindow>(main, total) : nullptr;
}

void StepProgress(ProgressWindow* progress) {
    if (progress) progress->Step();
}

// A copy of a line for its new place: free, whatever it was.
Line FreeCopy(const Line& line) {
    Line copy(line, 0);
    copy.SetProtection(Line::Free);
    return copy;
}

} // namespace

void SheetWindow::GoToLine() {
    ValueDialog dialog(this, LineCountQuestion::PromptText(kStrGoToPrompt));
    dialog.SetHelpId(kHelpGoToLine);
    dialog.Show();
    if (!dialog.Result()) return;
    const long double line = std::trunc(dialog.NumberValue());
    if (line < 1 || line > LineCount()) return;
    GoToCell(static_cast<int>(line) - 1, m_cursor.GetColumn());
}

void SheetWindow::InsertLines(int after, int ask) {
    if (m_table->isProtected()) {
        ReportMessage(kStrProtectedTable, kNoCell);
        return;
    }
    int first = m_selection.TopLeft().GetLine();
    int count = 1;
    const int prompt = after ? kStrAddLinesPrompt : kStrInsertLinesPrompt;
    if (ask)
        count = LineCountQuestion(*this).AskLineCount(first, prompt, kHelpInsertLines, -1);
    else if (m_selection.isWholeLines())
        count = m_selection.LineCount();
    if (count <= 0) return;
    // Adding goes below the whole selection: if it ends at index 6, the new lines start at 7.
    const int position = after ? m_selection.BottomRight().GetLine() + 1 : first;
    if (!m_table->InsertLines(position, count)) return;
    // Recorded only once the insertion has succeeded, so a refused one leaves no undo step. The
    // record takes the first line and the number of lines after it: 3 lines at 7 give 7 and 2.
    if (UndoHistory* undo = GetUndoHistory())
        undo->Push(UndoInsertedKind, this, CursorPos(), position, count - 1);
    Refresh();
}

// The worksheet sees every line at its own number while all are in place; then they go at once.
void SheetWindow::DeleteLines() {
    if (m_table->isProtected()) {
        ReportMessage(kStrProtectedTable, kNoCell);
        return;
    }
    int first = 0;
    const int count =
        LineCountQuestion(*this).AskLineCount(first, kStrDeleteLinesPrompt, kHelpDeleteLines, 0);
    if (count <= 0) return;
    const int last = first + count - 1;
    // One protected line refuses the whole range, before anything is saved or removed.
    if (m_table->hasProtectedLine(first, last)) {
        ReportMessage(kStrProtectedLines, kNoCell);
        return;
    }
    RemoveLines(first, count);
    Refresh();
}

void SheetWindow::RemoveLines(int first, int count) {
    // Two steps for each line: one in the saving pass, one in the announcing pass.
    std::unique_ptr<ProgressWindow> progress = StartLineProgress(GetMainWindow(), 2 * count);
    UndoHistory* undo = GetUndoHistory();
    // Without a history, or when the record is refused, saving is 0 and the lines are deleted
    // without being kept for undo.
    const int saving = undo && undo->Push(UndoDeletedKind, this, CursorPos(), first, 0);
    // A reference to the live list, not a copy, so the lines must be saved before Delete below.
    const LineList& lines = m_table->Lines();
    for (int i = first; i < first + count; ++i) {
        if (saving) undo->SaveLine(*lines.At(i), 0);
        StepProgress(progress.get());
    }
    for (int i = first; i < first + count; ++i) {
        LineDeleting(i);
        StepProgress(progress.get());
    }
    m_table->Lines().Delete(first, count);
    if (undo) undo->CloseRecord();
}

void SheetWindow::CopyLines() {
    int first = 0;
    const int count = LineCountQuestion(*this).AskLineCount(first, kStrCopyLinesPrompt, kHelpCopyLines, 0);
    if (count <= 0) return;
    UndoHistory* undo = GetUndoHistory();
    // The copies are kept in the undo history, so without one there is nowhere to put them.
    if (!undo) return;
    std::unique_ptr<ProgressWindow> progress = StartLineProgress(GetMainWindow(), count);
    if (!undo->Push(UndoCopiedKind, this, CursorPos(), first, 0)) return;
    const LineList& lines = m_table->Lines();
    for (int i = first; i < first + count; ++i) {
        undo->SaveLine(*lines.At(i), 0);
        StepProgress(progress.get());
    }
    undo->CloseRecord();
}

int SheetWindow::CopyLinesToExamples() {
    if (m_transient) return 0;
    if (m_table->isProtected()) {
        ReportMessage(kStrProtectedTable, kNoCell);
        return 0;
    }
    int first = 0;
    const int count = LineCountQuestion(*this).AskLineCount(first, kStrCopyLinesPrompt, 0, 0);
    if (count <= 0) return 0;
    // The worksheet call comes before the append and ReloadExamples after it, so the reload
    // follows the last added line.
    if (m_worksheet) m_worksheet->StoreExamples();
    std::unique_ptr<ProgressWindow> progress = StartLineProgress(GetMainWindow(), count);
    LineList& examples = m_table->ExampleLines();
    const LineList& lines = m_table->Lines();
    for (int i = first; i < first + count; ++i) {
        // The example list takes ownership of a separate copy, which is free even if the source
        // line is protected or locked.
        examples.Append(std::make_unique<Line>(FreeCopy(*lines.At(i))));
        StepProgress(progress.get());
    }
    if (m_worksheet) m_worksheet->ReloadExamples(this);
    SetModified(1);
    return 1;
}

int SheetWindow::CopyLinesFromExamples() {
    // Only a window that holds the examples of another table has a non-zero id here. Protection is
    // checked on that target table, while the question is about this window's lines.
    if (m_examplesOfTableId == 0 || !m_worksheet) return 0;
    SheetWindow* target = m_worksheet->FindGridWindow(m_examplesOfTableId);
    if (!target) return 0;
    if (target->GetTableData()->isProtected()) {
        ReportMessage(kStrProtectedTable, kNoCell);
        return 0;
    }
    int first = 0;
    const int count = LineCountQuestion(*this).AskLineCount(first, kStrCopyLinesPrompt, 0, 0);
    if (count <= 0) return 0;
    AppendExampleCopies(*target, first, count);
    return 1;
}

void SheetWindow::AppendExampleCopies(SheetWindow& target, int first, int count) {
    std::unique_ptr<ProgressWindow> progress = StartLineProgress(GetMainWindow(), count);
    TableData& table = *target.GetTableData();
    const int start = table.LineCount();
    int p = start;
    const LineList& lines = m_table->Lines();
    for (int i = first; i < first + count; ++i) {
        // p advances only when a line was accepted, so the added lines stay without gaps from
        // start.
        if (table.InsertLine(p, FreeCopy(*lines.At(i)))) target.LineAdded(p++);
        StepProgress(progress.get());
    }
    // With start 10 and two lines accepted, p is 12 and the record gets 10 and 1. If none was
    // accepted, nothing is recorded. The record names the target window, since its table changed.
    if (p > start)
        if (UndoHistory* undo = GetUndoHistory())
            undo->Push(UndoInsertedKind, &target, target.CursorPos(), start, p - start - 1);
    target.Refresh();
}

void SheetWindow::TogglePageBreak() {
    const int line = m_cursor.GetLine();
    Line copy;
    if (!m_table->GetLine(line, copy)) return;
    if (UndoHistory* undo = GetUndoHistory()) {
        undo->Push(UndoModifiedKind, this, CursorPos(), line, 0);
        // Saved before the flag is flipped, so the record holds the old state.
        undo->SaveLine(copy, line);
    }
    copy.SetPageBreak(!copy.isPageBreak());
    if (!m_table->PutLine(line, copy)) return;
    // The line was replaced in the table, so the cursor reads its cell again before the repaint.
    m_cursor.Reload();
    RepaintAll();
}
