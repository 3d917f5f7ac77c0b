// Merging another table into this one, as the union of two worksheets does table by table.
//
// The columns are reconciled first, the cells moved afterwards. For each column of the source's
// current view, in order:
//   - a target column of the same id and value type takes its cells as they are;
//   - a target column of the same id and another type is left alone: a copy of the source column
//     (without the system and fixed-protection flags) joins with a free id and takes the cells;
//   - a target column with the same name (and no column with the same id) takes the cells when the
//     type is the same; with another type the source column joins as it is, with its own id;
//   - any other source column joins as it is.
// Every target column takes the cells of one source column at most: a second source column that
// leads to it, by id or by name, joins as a copy with a free id. A free id is the smallest of
// 128..249 that no target column (as it grows), no source column and no cell of the source uses;
// without one, that column's cells are left out.
//
// The whole map from source ids to target ids is decided before a single cell moves, and every
// copied line is rewritten through it in one pass, all of its cells at once. So a moved cell never
// lands on the cells of another column (moving the columns one after the other would overwrite
// them when two columns trade places), and every line keeps distinct tags. The source table is
// not changed: a partner worksheet that stays open keeps its data under its own columns.
#include "core/table/TableData.h"

#include <array>
#include <bitset>
#include <string>

namespace {

using TagSet = std::bitset<256>;

// The new tag of each source tag (0: the cell is left out).
struct CellMap {
    std::array<int, 256> to{};
    CellMap() {
        for (int tag = 0; tag < 256; ++tag)
            to[tag] = tag;
    }
    bool isIdentity() const {
        for (int tag = 0; tag < 256; ++tag)
            if (to[tag] != tag) return false;
        return true;
    }
};

void AddCellTags(const LineList& lines, TagSet& tags) {
    for (int i = 0; i < lines.Count(); ++i)
        lines.At(i)->Cells().ForEachSegment([&](int tag, const char*, unsigned) { tags.set(tag & 0xFF); });
}

bool isSameType(const Column& a, const Column& b) {
    return a.GetFieldFormat().Type() == b.GetFieldFormat().Type();
}

// A copy of the column under another id, as a column the user added.
Column RenumberedCopy(const Column& column, int id) {
    Column copy(column.Name(), id, column.GetFieldFormat(), column.Width());
    copy.CopySettings(column);
    copy.SetLineBreak(column.isLineBreak());
    return copy;
}

// Decides, column by column, where the source's cells go, and grows the target's view.
class ColumnPlan {
public:
    ColumnPlan(ColumnList& target, const TagSet& reserved) : m_target(target), m_reserved(reserved) {}

    void Add(const Column& column) {
        const int id = column.GetId();
        if (const Column* same = m_target.FindColumn(id)) {
            if (isSameType(*same, column) && !m_taken.test(id)) return Lead(id, id);
            return AppendCopy(column);
        }
        int named = 0;
        if (m_target.FindId(column.Name(), named) && named != 0) {
            const Column* byName = m_target.FindColumn(named);
            if (!isSameType(*byName, column)) return AppendUnchanged(column);
            if (!m_taken.test(named)) return Lead(id, named);
            return AppendCopy(column);
        }
        AppendUnchanged(column);
    }

    // The map, with the cells of no source column that a moved column would meet left out.
    CellMap Finish(const TagSet& sourceColumns) {
        for (int tag = 0; tag < 256; ++tag)
            if (!sourceColumns.test(tag) && m_destinations.test(tag)) m_map.to[tag] = 0;
        return m_map;
    }

private:
    void Lead(int sourceId, int targetId) {
        m_map.to[sourceId] = targetId;
        m_taken.set(targetId);
        m_destinations.set(targetId);
    }
    void AppendUnchanged(const Column& column) {
        if (m_target.FindColumn(column.GetId())) return AppendCopy(column);
        if (!m_target.InsertColumn(column, -1)) return AppendCopy(column);
        Lead(column.GetId(), column.GetId());
    }
    void AppendCopy(const Column& column) {
        const int id = FreeId();
        if (id < 0 || !m_target.InsertColumn(RenumberedCopy(column, id), -1)) {
            m_map.to[column.GetId()] = 0;
            return;
        }
        Lead(column.GetId(), id);
    }
    int FreeId() const {
        for (int id = ColumnList::kFirstUserId; id <= ColumnList::kLastUserId; ++id)
            if (!m_reserved.test(id) && !m_target.FindColumn(id)) return id;
        return -1;
    }

    ColumnList& m_target;
    const TagSet& m_reserved;
    CellMap m_map;
    TagSet m_taken;
    TagSet m_destinations;
};

// Appends a copy of every line of from, its cells renamed through the map.
void AppendMapped(LineList& to, const LineList& from, const CellMap& map, bool identity) {
    if (identity) {
        to.AppendCopies(from);
        return;
    }
    std::string cells;
    for (int i = 0; i < from.Count(); ++i) {
        const Line& line = *from.At(i);
        auto copy = std::make_unique<Line>(line, 0);
        cells.clear();
        line.Cells().ForEachSegment([&](int tag, const char* content, unsigned length) {
            const int newTag = map.to[tag & 0xFF];
            if (newTag == 0) return;
            cells += '\x01';
            cells += static_cast<char>(newTag + 1);
            cells.append(content, length);
        });
        copy->TakeBuiltCells(cells.data(), static_cast<unsigned>(cells.size()));
        to.Append(std::move(copy));
    }
}

} // namespace

int TableData::MergeTable(const TableData& source) {
    if (m_viewColumns.GetId() == 0) return 0;
    const ColumnList& from = source.ViewColumns();
    TagSet sourceColumns;
    for (int p = 0; p < from.Count(); ++p)
        sourceColumns.set(from.ColumnAt(p)->GetId());
    TagSet reserved = sourceColumns;
    AddCellTags(source.Lines(), reserved);
    AddCellTags(source.ExampleLines(), reserved);

    ColumnList merged = m_viewColumns;
    ColumnPlan plan(merged, reserved);
    for (int p = 0; p < from.Count(); ++p)
        plan.Add(*from.ColumnAt(p));
    const CellMap map = plan.Finish(sourceColumns);
    const bool identity = map.isIdentity();

    if (!PutColumnSet(merged)) return 0;
    ApplyColumnChanges(merged);
    AppendMapped(Lines(), source.Lines(), map, identity);
    AppendMapped(*m_examples, source.ExampleLines(), map, identity);
    SetModified(1);
    return 1;
}
