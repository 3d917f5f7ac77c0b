/*
 * Builds and destroys a record here, where LineList is a complete type, as the header's unique_ptr
 * needs to delete it.
 */
#include "sheetview/undo/UndoRecord.h"

#include "core/table/LineList.h"

UndoRecord::UndoRecord(int kind, SheetWindow* window, CellPos pos, int firstLine, int lineCount)
    : m_kind(kind), m_window(window), m_position(pos), m_firstLine(firstLine), m_lineCount(lineCount) {
    if (kind != UndoInsertedKind) m_lines = std::make_unique<LineList>();
}

UndoRecord::~UndoRecord() = default;
