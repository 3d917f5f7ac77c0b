// Sort and extraction in the grid window. Both move lines out of their places, so they empty the
// undo history before they change anything.
#include "sheetview/SheetWindow.h"

#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"
#include "sheetview/undo/UndoHistory.h"
#include "sheetview/searchsort/ExtractionDialog.h"
#include "sheetview/searchsort/SortDialog.h"

void SheetWindow::SortLines() {
    SortDialog dialog(this, m_table->ViewColumns(), m_cursor.GetColumn());
    dialog.Show();
    // Leaving here on a cancelled dialog keeps the selection, the cursor and the undo history as
    // they were.
    if (!dialog.Result()) return;
    m_selection.Hide();
    m_cursor.Hide();
    SortSpec order;
    dialog.GetSpec(order);
    // The history is emptied only once the order has been read from the dialog, directly before
    // the lines change places.
    if (UndoHistory* undo = GetUndoHistory()) undo->Clear();
    m_table->SortLines(order);
    RefreshAfterDialog();
}

void SheetWindow::ExtractLines() {
    // Both protection checks come before the dialog, so the user is refused before choosing a
    // criterion.
    if (m_table->isProtected()) {
        ReportMessage(kStrProtectedTable, kNoCell);
        return;
    }
    // The count is tested first because an empty table would give the range 0 to -1; with five
    // lines the range is 0 to 4.
    if (LineCount() > 0 && m_table->hasProtectedLine(0, LineCount() - 1)) {
        ReportMessage(kStrProtectedLines, kNoCell);
        return;
    }
    ExtractionDialog dialog(this, m_table->ViewColumns());
    dialog.Show();
    if (!dialog.Result()) return;
    // Any answer but Yes returns while the lines and the undo history are still untouched.
    if (kit::MessBox(this, kit::ResourceString(kStrProductName), kit::ResourceString(kStrExtractionWarning),
                     MessBoxYesNo | MessBoxIconError) != MessBoxResultYes)
        return;
    m_selection.Hide();
    m_cursor.Hide();
    if (UndoHistory* undo = GetUndoHistory()) undo->Clear();
    m_table->ExtractLines(dialog.GetCriterion());
    RefreshAfterDialog();
}
