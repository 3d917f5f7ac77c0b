#pragma once
// One step of the undo history: which grid window a line operation changed, where its cursor
// stood, which lines it concerned, and copies of the old lines. The kinds say how the undo
// command plays a record back:
// - 1 deleted lines: the saved lines are inserted again from the first line;
// - 2 inserted lines: the lines first .. first + line count are deleted (no lines are saved);
// - 3 modified lines: each saved line is written back at the line number it keeps;
// - 4 copied lines: never played back; only the paste source of the paste-lines command.
// A record is owned by the UndoHistory; its holders count tells how many extra references (the
// paste source beside the list of steps) keep it alive.
#include "core/table/CellPos.h"

#include <memory>

class LineList;
class SheetWindow;

enum UndoKind { UndoDeletedKind = 1, UndoInsertedKind = 2, UndoModifiedKind = 3, UndoCopiedKind = 4 };

class UndoRecord {
public:
    // Kinds 1, 3 and 4 get an empty list for their saved lines; kind 2 none.
    UndoRecord(int kind, SheetWindow* window, CellPos pos, int firstLine, int lineCount);
    UndoRecord(const UndoRecord&) = delete;
    UndoRecord& operator=(const UndoRecord&) = delete;
    ~UndoRecord();

    int Kind() const { return m_kind; }
    SheetWindow* Window() const { return m_window; }
    CellPos Position() const { return m_position; }
    int FirstLine() const { return m_firstLine; }
    // For an insertion: the number of inserted lines minus one.
    int LineCount() const { return m_lineCount; }
    // The saved copies; null for an insertion.
    LineList* Lines() const { return m_lines.get(); }
    int RefCount() const { return m_holders; }
    void Share() { ++m_holders; }
    void Unshare() { --m_holders; }

private:
    int m_kind;
    SheetWindow* m_window;
    CellPos m_position;
    int m_firstLine;
    int m_lineCount;
    std::unique_ptr<LineList> m_lines;
    int m_holders = 0;
};
