#pragma once
// The program's memory of line operations on tables. Before a command changes, deletes or
// inserts lines it pushes a record (which window, where, which lines) and then saves a copy of
// every old line into it (SaveLine, in order). The undo command plays back the newest record and
// pops it. The record of the last delete-lines or copy-lines command is also the paste source of
// the paste-lines command; a copy-lines record is only that, never an undo step.
//
// Ownership: a record is held by the list of undo steps, by the paste-source reference, or by
// both (holders 1). Release drops one holder, and deletes the record when none is left. Memory
// stays bounded: at most depth steps plus one paste source; a record that goes frees its lines at
// once.
//
// A copy-lines record (kind 4) becomes the paste source without taking an undo step and without
// dropping one at full depth; CloseRecord ends it for further saved lines.
#include "core/table/CellPos.h"
#include "sheetview/undo/UndoRecord.h"

#include <vector>

class Line;
class LineList;
class SheetWindow;

class UndoHistory {
public:
    UndoHistory() = default;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;
    ~UndoHistory();

    // The new push count, or 0 when the depth is 0 and nothing was recorded.
    int Push(int kind, SheetWindow* window, CellPos pos, int firstLine, int lineCount);
    // Appends a copy of line, to be written back at position, to the record pushed last.
    void SaveLine(const Line& line, int position);
    // Removes the newest undo step; 0 when there is none. The record pushed last is forgotten.
    int Pop();
    // Forgets the record pushed last: later SaveLine calls save nothing. The steps stay.
    void CloseRecord() { m_lastPushed = nullptr; }
    void DropOldest();
    void Release(UndoRecord* record);
    // 0..30; other values are ignored. The oldest steps beyond the depth are dropped.
    void SetDepth(int depth);
    int Depth() const { return m_depth; }
    // Forgets every record of a window that is being destroyed.
    void DropWindow(SheetWindow* window);
    void Clear();

    UndoRecord* Newest() const { return m_records.empty() ? nullptr : m_records.back(); }
    int CanUndo() const { return m_records.empty() ? 0 : 1; }
    int NewestKind() const;
    SheetWindow* NewestWindow() const;
    CellPos NewestPosition() const;
    int NewestFirstLine() const;
    LineList* NewestLines() const;
    int StepCount() const { return static_cast<int>(m_records.size()); }

    LineList* PasteLines() const;
    int isPasteSourceOf(SheetWindow* window) const;

private:
    int m_pushCount = 0;
    UndoRecord* m_pasteSource = nullptr;
    UndoRecord* m_lastPushed = nullptr;
    // Oldest first: the newest undo step is the back.
    std::vector<UndoRecord*> m_records;
    int m_depth = 3;
};
