#include "worksheet/RecursionGuard.h"

#include "core/table/ColumnList.h"
#include "worksheet/SheetCells.h"

CellPos RecursionEntry::MessageCell() const {
    int position = -1;
    if (m_window && m_column >= 0 && !m_window->DisplayColumns().FindPosition(m_column, position))
        position = -1;
    return CellPos(m_line, position);
}

int RecursionGuard::Enter(SheetCells* window, int line, int column, int kind) {
    RecursionEntry entry(window, line, column, kind);
    // A chain this deep is taken as a recursion too: the hooks that started it must not report
    // success over the update that is skipped here.
    if (m_depth >= kMaxDepth) return Refuse(entry);
    m_entries[m_depth + 1] = entry;
    for (int slot = 1; slot <= m_depth; ++slot)
        if (m_entries[slot] == entry) return Refuse(entry);
    ++m_depth;
    return 1;
}

int RecursionGuard::Leave() {
    if (m_depth > 0) --m_depth;
    if (!m_recursion) return 1;
    if (m_depth == 0) m_recursion = 0;
    return 0;
}

int RecursionGuard::Refuse(const RecursionEntry& entry) {
    m_remembered = entry;
    m_recursion = 1;
    return 0;
}
