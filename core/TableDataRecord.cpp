// The record group 1107 of a table: record 1 (tag 1 key column, tag 2 protected flag), the
// example lines, the lines and the column sets. A file without a format version holds one line
// group only, the lines.
#include "core/TableData.h"

int TableData::Save(RecordFile& file) {
    return SaveGroup(file, Code, [this](RecordFile& f) {
        TaggedText& record = f.RecordBuffer();
        record.Clear();
        (void)record.SetTagNumber(1, m_keyColumn);
        (void)record.SetTagNumber(2, m_protected);
        return f.WriteRecord(record, 1) && m_examples->Save(f) && m_lines->Save(f) && m_columnSets.Save(f);
    });
}

int TableData::Load(RecordFile& file) {
    if (file.Code() != Code) return 1;
    int lineGroups = 0;
    const int loaded = LoadGroup(file, Code, [&](RecordFile& f) {
        if (f.Code() == 1) {
            m_keyColumn = f.Payload().GetTagInt(1);
            m_protected = f.Payload().GetTagInt(2) ? 1 : 0;
            return LoadStep::Next;
        }
        if (f.Code() == LineList::Code) {
            const bool examples = f.FileVersion() != 0 && lineGroups++ == 0;
            LineList& target = examples ? *m_examples : *m_lines;
            target.Clear();
            return LoadNested(f, target);
        }
        if (f.Code() == ColumnSetList::Code) return LoadNested(f, m_columnSets);
        return LoadStep::Next;
    });
    if (!loaded) return 0;
    RefreshKeyIndex(1);
    LoadCurrentView();
    return 1;
}
