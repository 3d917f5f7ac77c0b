/*
 * Creates undo records, shares them between the list of steps and the paste source, and deletes
 * each when its last reference goes. Push makes a record and SaveLine fills it, so the calls
 * belong together in that order. The newest-step getters read the back of the list, while
 * DropOldest takes from the front. Every path that gives up a reference ends in Release.
 */
#include "sheetview/undo/UndoHistory.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"

#include <algorithm>

UndoHistory::~UndoHistory() {
    Clear();
}

// A new record starts with a count of 0, which means one reference. A deletion enters both the
// list and the paste source, so Share raises it to 1. At depth 3 with three steps, a fourth step
// first drops the oldest.
int UndoHistory::Push(int kind, SheetWindow* window, CellPos pos, int firstLine, int lineCount) {
    m_lastPushed = nullptr;
    if (m_depth == 0) return 0;
    if (kind != UndoCopiedKind && static_cast<int>(m_records.size()) >= m_depth) DropOldest();
    auto* record = new UndoRecord(kind, window, pos, firstLine, lineCount);
    m_lastPushed = record;
    if (kind != UndoCopiedKind) m_records.push_back(record);
    if (kind == UndoDeletedKind || kind == UndoCopiedKind) {
        // The former paste source survives this if it is still an undo step: its count goes from 1
        // to 0.
        Release(m_pasteSource);
        m_pasteSource = record;
        if (kind == UndoDeletedKind) record->Share();
    }
    return ++m_pushCount;
}

// Does nothing after a refused Push, a Pop or CloseRecord, or for an insertion, which has no line
// list.
void UndoHistory::SaveLine(const Line& line, int position) {
    if (!m_lastPushed || !m_lastPushed->Lines()) return;
    m_lastPushed->Lines()->Append(std::make_unique<Line>(line, position));
}

int UndoHistory::Pop() {
    m_lastPushed = nullptr;
    if (m_records.empty()) return 0;
    UndoRecord* record = m_records.back();
    m_records.pop_back();
    Release(record);
    return 1;
}

void UndoHistory::DropOldest() {
    if (m_records.empty()) return;
    UndoRecord* record = m_records.front();
    m_records.erase(m_records.begin());
    Release(record);
}

void UndoHistory::Release(UndoRecord* record) {
    if (!record) return;
    if (record->RefCount() > 0) {
        record->Unshare();
        return;
    }
    // SaveLine would otherwise append to a deleted record.
    if (record == m_lastPushed) m_lastPushed = nullptr;
    delete record;
}

void UndoHistory::SetDepth(int depth) {
    if (depth < 0 || depth > 30) return;
    m_depth = depth;
    while (static_cast<int>(m_records.size()) > m_depth)
        DropOldest();
}

// A deleted-lines record held twice is released twice: the first call lowers its count to 0, the
// second deletes it.
void UndoHistory::DropWindow(SheetWindow* window) {
    if (m_pasteSource && m_pasteSource->Window() == window) {
        UndoRecord* source = m_pasteSource;
        m_pasteSource = nullptr;
        Release(source);
    }
    std::vector<UndoRecord*> kept;
    for (UndoRecord* record : m_records) {
        if (record->Window() == window)
            Release(record);
        else
            kept.push_back(record);
    }
    m_records = std::move(kept);
}

void UndoHistory::Clear() {
    UndoRecord* source = m_pasteSource;
    m_pasteSource = nullptr;
    Release(source);
    std::vector<UndoRecord*> records = std::move(m_records);
    m_records.clear();
    for (UndoRecord* record : records)
        Release(record);
    m_lastPushed = nullptr;
}

int UndoHistory::NewestKind() const {
    return m_records.empty() ? 0 : m_records.back()->Kind();
}

SheetWindow* UndoHistory::NewestWindow() const {
    return m_records.empty() ? nullptr : m_records.back()->Window();
}

CellPos UndoHistory::NewestPosition() const {
    return m_records.empty() ? CellPos(0, 0) : m_records.back()->Position();
}

int UndoHistory::NewestFirstLine() const {
    return m_records.empty() ? 0 : m_records.back()->FirstLine();
}

LineList* UndoHistory::NewestLines() const {
    return m_records.empty() ? nullptr : m_records.back()->Lines();
}

// The lines stay available after their undo step is popped, until the paste source is replaced or
// cleared.
LineList* UndoHistory::PasteLines() const {
    return m_pasteSource ? m_pasteSource->Lines() : nullptr;
}

int UndoHistory::isPasteSourceOf(SheetWindow* window) const {
    return m_pasteSource && m_pasteSource->Window() == window ? 1 : 0;
}
