// The record group 1107 of a table: record 1 (tag 1 key column, tag 2 protected flag), the
// example lines, the lines and the column sets. A file without a format version holds one line
// group only, the lines; a file with one holds both.
#include "core/table/TableData.h"

#include "core/files/RecordFields.h"

int TableData::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        return WriteNumberRecord(f, 1, {m_keyColumn, m_protected}) && m_examples->Save(f) && m_lines->Save(f) &&
               m_columnSets.Save(f);
    });
}

int TableData::Load(RecordFile& file) {
    if (file.Code() != kCode) return 1;
    int lineGroups = 0;
    const int loaded = LoadGroup(file, kCode, [&](RecordFile& f) {
        if (f.Code() == 1) {
            GetNumbers(f.Payload(), 1, {&m_keyColumn, &m_protected});
            m_protected = m_protected ? 1 : 0;
            if (!Column::isValidId(m_keyColumn)) m_keyColumn = 0; // a damaged record keys nothing
            return LoadStep::Next;
        }
        if (f.Code() == LineList::kCode) {
            const bool examples = f.FileVersion() != 0 && lineGroups++ == 0;
            LineList& target = examples ? *m_examples : *m_lines;
            target.Clear();
            return LoadNested(f, target);
        }
        if (f.Code() == ColumnSetList::kCode) return LoadNested(f, m_columnSets);
        return LoadStep::Next;
    }, {1, ColumnSetList::kCode});
    // A versioned table is saved with both line groups: one missing was lost to damage, and the
    // lines would be taken for the example lines.
    if (!loaded || (file.FileVersion() != 0 && lineGroups != 2)) return 0;
    // A keyed table builds its index with its lines, so that the first lookup waits for nothing.
    m_keyIndexDirty = 1;
    LoadCurrentView();
    if (m_keyColumn != 0) (void)UpdateKeyIndex(0);
    return 1;
}
