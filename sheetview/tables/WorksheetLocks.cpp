// Locking lines for good: a locked line (protection 2) can be neither changed nor unlocked, and
// carries the date and time it was locked in two stamp columns.
//
// Every line is checked against today before anything changes: a locked line must not carry a
// registration or lock date in the future, and a free line of the range must not be registered
// in the future. The first offending line is reported at its line number and the lock ends
// without a change and without an undo record.
#include "core/text/Calendar.h"
#include "core/table/TableData.h"
#include "core/table/TableOwner.h"
#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"
#include "sheetview/LineCountQuestion.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

// Stored dates ("yyyymmdd") compare in calendar order as texts; an empty date is never later.
bool isAfter(std::string_view date, std::string_view today) {
    return !date.empty() && date > today;
}

// The message of the first line that forbids the lock, or 0; line receives its number.
int FirstLockConflict(const LineList& lines, int first, int last, int registrationColumn, int lockDateColumn,
                      std::string_view today, int& line) {
    for (line = 0; line < lines.Count(); ++line) {
        const Line& current = *lines.At(line);
        const bool registeredLater = isAfter(current.CellView(registrationColumn), today);
        if (current.Protection() == Line::Locked) {
            if (registeredLater) return kStrLockedByRegistration;
            if (isAfter(current.CellView(lockDateColumn), today)) return kStrLockedByLockDate;
        } else if (line >= first && line <= last && registeredLater) {
            return kStrRegistrationTooRecent;
        }
    }
    return 0;
}

// A stamp without hooks, checked by the column's format (a column the view lacks takes the
// plain format of its kind).
void Stamp(const TableData& table, Line& line, int columnId, const String& value, int type) {
    if (columnId <= 0) return;
    FieldFormat format(type);
    table.GetFieldFormat(columnId, format);
    (void)line.CellOperation(columnId, value, format, Line::SetOperation);
}

} // namespace

int Worksheet::LockLines(SheetCells* cells, int registrationDateColumn, int lockDateColumn,
                         int lockTimeColumn) {
    // The range comes from the grid's count dialog and the lock goes into its undo history.
    SheetWindow* window = GridWindowOf(cells);
    if (!window) return 0;
    int first = 0;
    const int count = LineCountQuestion(*window).AskLineCount(first, kStrLockLinesPrompt, 0, 0);
    if (count <= 0) return 0;
    TableData& table = *window->GetTableData();
    const int last = std::min(first + count - 1, table.LineCount() - 1);
    if (first < 0 || first > last) return 0;
    if (kit::MessBox(DialogParent(), kit::ResourceString(kStrProductName), kit::ResourceString(kStrLockWarning),
                     MessBoxYesNo) != MessBoxResultYes)
        return 0;
    const String today = TodayText();
    const String now = NowText();
    int line = 0;
    const int conflict = FirstLockConflict(table.Lines(), first, last, registrationDateColumn, lockDateColumn,
                                           today.View(), line);
    if (conflict) {
        AddMessage(window, conflict, CellPos(line, -1));
        return 0;
    }
    UndoHistory* undo = window->GetUndoHistory();
    if (undo) undo->Push(UndoModifiedKind, window, window->CursorPos(), first, 0);
    const std::unique_ptr<BusyIndicator> progress = m_frame ? m_frame->NewProgress(last - first + 1) : nullptr;
    LineList& lines = table.Lines();
    for (int i = first; i <= last; ++i) {
        Line& current = *lines.At(i);
        if (progress) progress->Step();
        if (current.Protection() == Line::Locked) continue;
        if (undo) undo->SaveLine(current, i);
        current.SetProtection(Line::Locked);
        Stamp(table, current, lockDateColumn, today, FieldFormat::Date);
        Stamp(table, current, lockTimeColumn, now, FieldFormat::Time);
    }
    if (undo) undo->CloseRecord();
    window->Refresh();
    return 1;
}
