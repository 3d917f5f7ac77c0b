#pragma once
// The recordings a command writes into a transactions table: each one dated today, built on a
// detached line through the table's checks (a refused cell stays empty, the line is still
// added), appended and posted as a new line, at once or, for a command that reads the balances
// while it writes, all together by PostAll. Together they are one undo step of inserted lines.
// While the journal lives the repaints of the recordings, Accounts and Totals are held, so that
// the postings' nested stores repaint each window once at the end instead of a cell per store.
#include "core/text/String.h"
#include "worksheet/SheetCells.h"

class Line;
class MainWindow;
class TableData;
class Worksheet;

class RecordingJournal {
public:
    enum Posting { PostEachLine, PostAtEnd };
    RecordingJournal(Worksheet& book, SheetCells* recordings, Posting posting = PostEachLine);

    // Appends a recording of the amount from the debit to the credit account (an empty account
    // leaves its side empty); its description is the label, then a blank and the text when the
    // text is not empty, cut to the column's length.
    void Add(const String& debit, const String& credit, const String& amount, const String& label,
             const String& text);
    int First() const { return m_first; }
    int Count() const;
    // PostAtEnd: runs the posting of every recording added.
    void PostAll();
    // One undo record removing exactly the recordings added; nothing when there are none.
    void PushUndo(MainWindow* main) const;

private:
    void Store(Line& line, int columnId, String value);

    Worksheet& m_book;
    SheetCells* m_recordings;
    TableData& m_table;
    String m_date;
    int m_first;
    Posting m_posting;
    RepaintHold m_holdRecordings;
    RepaintHold m_holdAccounts;
    RepaintHold m_holdTotals;
};
