/*
 * Writes a table definition as one record group and reads it back, holding a loaded key column to
 * the same check as one set by a caller.
 */
#include "core/table/ViewSet.h"

namespace {

enum Tag { NameTag = 1, TableIdTag = 10, InfoPanelTag = 20, KeyColumnTag = 30 };

bool isKeyColumnId(int id) { return id == 0 || Column::isValidId(id); }

} // namespace

int ViewSet::SetKeyColumn(int columnId) {
    if (!isKeyColumnId(columnId)) return 0;
    m_keyColumn = columnId;
    return 1;
}

int ViewSet::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        TaggedText& record = f.RecordBuffer();
        // The buffer comes from the file object, so tags left from an earlier record must go
        // first.
        record.Clear();
        (void)record.SetTag(NameTag, m_name);
        (void)record.SetTagNumber(TableIdTag, m_tableId);
        (void)record.SetTagNumber(InfoPanelTag, m_showsInfoPanel);
        (void)record.SetTagNumber(KeyColumnTag, m_keyColumn);
        return f.WriteRecord(record, 1) && m_placement.Save(f) && m_columnSets.Save(f);
    });
}

int ViewSet::Load(RecordFile& file) {
    return LoadGroup(file, kCode, [this](RecordFile& f) {
        if (f.Code() == WindowPlacement::kCode) return LoadNested(f, m_placement);
        // Every code but 1 and the placement's lands here, so a new record kind needs its own test
        // above.
        if (f.Code() != 1) return LoadNested(f, m_columnSets);
        const TaggedText& record = f.Payload();
        record.GetTag(NameTag, m_name);
        m_tableId = record.GetTagInt(TableIdTag);
        m_showsInfoPanel = record.GetTagInt(InfoPanelTag) ? 1 : 0;
        // A refused id leaves the member unchanged; without the reset, a reused object would keep
        // its earlier key.
        if (!SetKeyColumn(record.GetTagInt(KeyColumnTag))) m_keyColumn = 0;
        return LoadStep::Next;
    }, {1, WindowPlacement::kCode, ColumnSetList::kCode});
}
