#pragma once
// The guard that keeps the applications' cell hooks from re-entering themselves without end. A
// hook that stores into other cells runs the hooks of those cells in turn; when a chain of hooks
// comes back to a cell for the same purpose while that cell's hook is still running, the chain
// would never end.
//
// Protocol of a hook: it calls Enter with its window, line, column id and kind first (the
// applications use kind 0 for a stored hook and 1 for a replacing hook). When Enter gives 0 the
// hook returns 0 at once and does not leave. Otherwise it does its work and returns the result
// of Leave (the frame's override reports the recursion once, when the outermost hook leaves).
//
// A refused entry, a repeated one or one beyond the depth limit, is remembered and flagged: every
// enclosing hook then gets 0 from Leave, so none of them reports success over an update that was
// skipped. The flag is cleared when the depth is back at 0.
//
// Slot 0 is never used; the stacked entries occupy slots 1 to Depth, and the slot above the top
// receives each new entry before it is compared. At most MaxDepth entries are ever stacked.
#include "core/table/CellPos.h"

class SheetCells;

class RecursionEntry {
public:
    // No window, line -1, column -1, kind 0.
    RecursionEntry() = default;
    RecursionEntry(SheetCells* window, int line, int column, int kind)
        : m_window(window), m_line(line), m_column(column), m_kind(kind) {}

    void Set(SheetCells* window, int line, int column, int kind) {
        m_window = window;
        m_line = line;
        m_column = column;
        m_kind = kind;
    }
    SheetCells* Window() const { return m_window; }
    int Line() const { return m_line; }
    int Column() const { return m_column; }
    int Kind() const { return m_kind; }
    // The cell for a message: the line and the display position of the column in the window's
    // current view (-1 when the view does not show it or there is no window).
    CellPos MessageCell() const;

    bool operator==(const RecursionEntry& other) const {
        return m_line == other.m_line && m_column == other.m_column && m_kind == other.m_kind &&
               m_window == other.m_window;
    }

private:
    SheetCells* m_window = nullptr;
    int m_line = -1;
    int m_column = -1;
    int m_kind = 0;
};

class RecursionGuard {
public:
    static constexpr int kSlotCount = 40;
    static constexpr int kMaxDepth = kSlotCount - 2;

    RecursionGuard() = default;
    RecursionGuard(const RecursionGuard&) = delete;
    RecursionGuard& operator=(const RecursionGuard&) = delete;
    virtual ~RecursionGuard() = default;

    // 1 when the entry was pushed; 0 when it was refused (an equal entry is stacked, or MaxDepth
    // entries are): the entry is then remembered and the recursion flagged.
    [[nodiscard]] int Enter(SheetCells* window, int line, int column, int kind);
    // Pops one entry; 1 when no recursion is flagged, else 0 (the flag is cleared once the depth
    // is back at 0).
    virtual int Leave();

    int Depth() const { return m_depth; }
    int isRecursionFlagged() const { return m_recursion; }
    // The entry that was refused last; the frame reports the recursion at its cell.
    const RecursionEntry& RememberedEntry() const { return m_remembered; }

private:
    int Refuse(const RecursionEntry& entry);

    int m_recursion = 0;
    int m_depth = 0;
    RecursionEntry m_remembered;
    RecursionEntry m_entries[kSlotCount];
};
