// Search and replace in the grid window (sort and extraction: SheetWindowSort.cpp).
//
// A search runs over a range of (line, display position) cells from a start cell that it
// includes; TableData::FindNext gives the found cell, and the window moves there (a one-cell
// selection and a new cursor place, brought into view). Search and search next store their
// request as the frame's last search whether or not they found it; replace does not.
//
// Replace pushes one undo record before the first change and saves each changed line once,
// before its first change. Which lines it has saved is kept in a set of its own: a mark on the
// line would not do, since an undo play-back can leave old marks that equal a later push.
#include "sheetview/SheetWindow.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "sheetview/GridScroller.h"
#include "sheetview/searchsort/SearchDialog.h"
#include "sheetview/undo/UndoHistory.h"
#include "sheetview/undo/UndoRecord.h"
#include "shell/MainWindow.h"

#include <memory>
#include <unordered_set>

namespace {

enum SearchResult { SearchCancelled = 0, SearchLeave = 1, SearchReplace = 2, SearchReplaceAll = 3 };

} // namespace

// The range of a new request: the selection's corners for a selected-field-only request, else
// the whole table.
void SheetWindow::SetSearchRange(SearchRequest& request) const {
    if (request.isSelectedFieldOnly()) {
        request.RangeStart() = m_selection.TopLeft();
        request.RangeEnd() = m_selection.BottomRight();
        return;
    }
    request.RangeStart() = CellPos(0, 0);
    request.RangeEnd() = CellPos(LineCount() - 1, ColumnCount() - 1);
}

void SheetWindow::MoveToFound(CellPos found) {
    m_selection.Hide();
    m_cursor.Hide();
    m_selection.Set(found, 0, 0);
    m_scroller->MakeVisible(found.GetLine(), found.GetColumn());
    m_cursor.MoveTo(found.GetLine(), found.GetColumn());
    m_cursor.Show();
}

// Finds from the request's start; moves there or posts the pattern as not found.
void SheetWindow::FindAndShow(SearchRequest& request) {
    if (m_table->FindNext(request, 0))
        MoveToFound(request.CurrentPosition());
    else
        ReportMessage(request.Pattern(), kStrTextNotFound, kNoCell);
    if (MainWindow* main = GetMainWindow()) main->SetSearchRequest(request);
}

void SheetWindow::Search() {
    String text;
    GetCellAt(m_cursor.GetLine(), m_cursor.GetColumn(), text);
    SearchDialog dialog(this, SearchRequest(m_tableId, text, 0));
    dialog.Show();
    if (dialog.Result() == SearchCancelled) return;
    SearchRequest request = dialog.GetRequest();
    SetSearchRange(request);
    request.StartPosition() = CellPos(m_cursor.GetLine(), m_cursor.GetColumn() + 1);
    FindAndShow(request);
}

void SheetWindow::SearchNext() {
    MainWindow* main = GetMainWindow();
    if (!main) return;
    SearchRequest request = main->GetSearchRequest();
    // F3 reaches here even while the menu item is disabled: without a search there is nothing to do.
    if (!request.isFind()) return;
    if (request.isSelectedFieldOnly() && request.TableId() == m_tableId) {
        const CellPos found = request.CurrentPosition();
        request.StartPosition() = CellPos(found.GetLine(), found.GetColumn() + 1);
    } else {
        request.RangeStart() = CellPos(0, 0);
        request.RangeEnd() = CellPos(LineCount() - 1, ColumnCount() - 1);
        request.StartPosition() = CellPos(m_cursor.GetLine(), m_cursor.GetColumn() + 1);
    }
    FindAndShow(request);
}

void SheetWindow::Replace() {
    String text;
    GetCellAt(m_cursor.GetLine(), m_cursor.GetColumn(), text);
    SearchDialog dialog(this, SearchRequest(m_tableId, text, 1));
    dialog.Show();
    int result = dialog.Result();
    if (result == SearchCancelled) return;
    SearchRequest request = dialog.GetRequest();
    SetSearchRange(request);
    request.StartPosition() = request.RangeStart();
    request.SetChangeStep();
    UndoHistory* undo = GetUndoHistory();
    const int saving = undo && undo->Push(UndoModifiedKind, this, CursorPos(), m_cursor.GetLine(), 0);
    std::unordered_set<int> saved;
    std::unique_ptr<BusyIndicator> counter = StartCounter(kCounterEvery);
    int found = 0;
    while (m_table->FindNext(request, 1)) {
        ++found;
        if (counter) counter->Step();
        const CellPos at = request.CurrentPosition();
        if (result != SearchReplaceAll) {
            MoveToFound(at);
            dialog.SetRequest(request);
            dialog.Show();
            result = dialog.Result();
            if (result == SearchCancelled) return;
            request = dialog.GetRequest();
        }
        if (result != SearchLeave) ReplaceFound(request, at, saving ? undo : nullptr, saved);
        request.StartPosition() = CellPos(at.GetLine(), at.GetColumn() + 1);
    }
    counter.reset();
    if (found == 0) ReportMessage(request.Pattern(), kStrTextNotFound, kNoCell);
}

// One change of a replace run; the line is saved before its first change only.
void SheetWindow::ReplaceFound(const SearchRequest& request, CellPos at, UndoHistory* undo,
                               std::unordered_set<int>& saved) {
    if (isCellProtected(at.GetLine(), at.GetColumn())) {
        ReportMessage(kStrProtectedCell, at);
        return;
    }
    if (undo && saved.insert(at.GetLine()).second)
        undo->SaveLine(*m_table->Lines().At(at.GetLine()), at.GetLine());
    SetCellAt(at.GetLine(), at.GetColumn(), request.NewText());
}
