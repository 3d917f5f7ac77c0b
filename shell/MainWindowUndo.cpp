// The undo command: plays back the newest record of the undo history on its grid window and
// removes it. The line hooks run around every line written back, so that an application takes a
// line's old contribution out of its totals and adds the new one; a position that no longer has
// a line gets no hook.
#include "shell/MainWindow.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/ProgressWindow.h"

void MainWindow::Undo() {
    if (!m_undoHistory.CanUndo()) return;
    switch (m_undoHistory.NewestKind()) {
    case UndoDeletedKind:
        UndoDeletedLines();
        break;
    case UndoInsertedKind:
        UndoInsertedLines();
        break;
    case UndoModifiedKind:
        UndoModifiedLines();
        break;
    case UndoCopiedKind:
        m_undoHistory.Pop();
        break;
    default:
        break;
    }
}

// The saved lines go back from the last to the first at the same position, so that the block
// comes back in its old order.
void MainWindow::UndoDeletedLines() {
    SheetWindow* window = m_undoHistory.NewestWindow();
    LineList* lines = m_undoHistory.NewestLines();
    TableData* table = window ? window->GetTableData() : nullptr;
    if (!table || !lines) return;
    const int position = m_undoHistory.NewestFirstLine();
    ProgressWindow progress(this, lines->Count());
    for (int i = lines->Count() - 1; i >= 0; --i) {
        const Line* line = lines->At(i);
        if (line && table->InsertLine(position, *line)) window->LineAdded(position);
        progress.Step();
    }
    FinishUndo(window, progress);
}

// An insertion record keeps the number of inserted lines minus one.
void MainWindow::UndoInsertedLines() {
    SheetWindow* window = m_undoHistory.NewestWindow();
    TableData* table = window ? window->GetTableData() : nullptr;
    if (!table) return;
    const int first = m_undoHistory.NewestFirstLine();
    const int count = m_undoHistory.Newest()->LineCount() + 1;
    ProgressWindow progress(this, count - 1);
    for (int i = 0; i < count && first < table->LineCount(); ++i) {
        window->LineDeleting(first);
        table->Lines().Delete(first);
        progress.Step();
    }
    table->SetModified(1);
    FinishUndo(window, progress);
}

void MainWindow::UndoModifiedLines() {
    SheetWindow* window = m_undoHistory.NewestWindow();
    LineList* lines = m_undoHistory.NewestLines();
    TableData* table = window ? window->GetTableData() : nullptr;
    if (!table || !lines) return;
    ProgressWindow progress(this, lines->Count());
    for (int i = lines->Count() - 1; i >= 0; --i) {
        progress.Step();
        const Line* saved = lines->At(i);
        const int position = saved ? saved->Position() : -1;
        if (position < 0 || position >= table->LineCount()) continue;
        window->LineDeleting(position);
        table->PutLine(position, *saved);
        window->LineAdded(position);
    }
    FinishUndo(window, progress);
}

// The cursor goes back to the cell of the command, the record goes, the window is redrawn.
void MainWindow::FinishUndo(SheetWindow* window, ProgressWindow& progress) {
    progress.Hide();
    const CellPos position = m_undoHistory.NewestPosition();
    window->GoToCell(position.GetLine(), position.GetColumn());
    m_undoHistory.Pop();
    window->Refresh();
}
