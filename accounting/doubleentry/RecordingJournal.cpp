/*
 * Builds each recording as a detached Line, appends it to the table and passes it to
 * Worksheet::LineAdded, either inside Add or later from PostAll. The line count taken at
 * construction marks where the journal's own lines begin, and Count, PostAll and PushUndo work out
 * their range from it. Other code must therefore not insert or remove recordings while a journal
 * is in use.
 */
#include "accounting/doubleentry/RecordingJournal.h"

#include "accounting/base/AccountingTables.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "core/text/Calendar.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"
#include "worksheet/Worksheet.h"

RecordingJournal::RecordingJournal(Worksheet& book, SheetCells* recordings, Posting posting)
    : m_book(book), m_recordings(recordings), m_table(*recordings->GetTableData()), m_date(TodayText()),
      m_first(recordings->LineCount()), m_posting(posting), m_holdRecordings(recordings),
      m_holdAccounts(book.FindSheetWindow(AccountingTable::Accounts)),
      m_holdTotals(book.FindSheetWindow(AccountingTable::Totals)) {}

void RecordingJournal::Add(const String& debit, const String& credit, const String& amount, const String& label,
                           const String& text) {
    Line line;
    Store(line, RecordingColumn::Date, m_date);
    String description(label);
    if (!text.isEmpty()) {
        description += " ";
        description += text;
    }
    // A maximum length of 0 means no limit, so it must be tested before the comparison. With a
    // limit of 140, a label of 20 characters, the blank and a text of 130 make 151 and are cut to
    // 140.
    FieldFormat format;
    if (m_table.GetFieldFormat(RecordingColumn::Description, format) && format.MaxLength() > 0 &&
        description.Length() > static_cast<unsigned>(format.MaxLength()))
        description.SetLength(static_cast<unsigned>(format.MaxLength()));
    Store(line, RecordingColumn::Description, description);
    if (!debit.isEmpty()) Store(line, RecordingColumn::Debit, debit);
    if (!credit.isEmpty()) Store(line, RecordingColumn::Credit, credit);
    Store(line, RecordingColumn::Amount, amount);
    const int position = m_table.LineCount();
    if (!m_table.InsertLine(position, line) || m_posting == PostAtEnd) return;
    (void)m_book.LineAdded(m_recordings, position);
}

void RecordingJournal::PostAll() {
    if (m_posting != PostAtEnd) return;
    // Nothing notes that the posting has run, so this is to be called once, after the last Add.
    for (int line = m_first; line < m_table.LineCount(); ++line)
        (void)m_book.LineAdded(m_recordings, line);
}

int RecordingJournal::Count() const {
    return m_table.LineCount() - m_first;
}

void RecordingJournal::PushUndo(MainWindow* main) const {
    SheetWindow* grid = Worksheet::GridWindowOf(m_recordings);
    // The last argument is one less than the count: three recordings added to 40 lines give 40 and
    // 2.
    if (!grid || !main || Count() <= 0) return;
    (void)main->GetUndoHistory().Push(UndoInsertedKind, grid, m_recordings->CursorPos(), m_first, Count() - 1);
}

void RecordingJournal::Store(Line& line, int columnId, String value) {
    (void)m_table.SetCell(line, columnId, value, 0);
}
