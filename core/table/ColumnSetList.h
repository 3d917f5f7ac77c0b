#pragma once
// The views of one table: an ordered list of column sets (column lists with their own id, name,
// columns and page layout) and the id of the current one. Every table holds one; the field views
// dialog edits a copy.
//
// The ids of the sets are unique and never 0: every insertion goes through Put, which replaces a
// set with the same id, and loading keeps to the same rule.
//
// Group 1106: record 1 with the tags 1 current id and 2 fields-fixed flag (zeros not written),
// then one group 1104 per set in list order.
#include "core/table/ColumnList.h"

#include <memory>
#include <vector>

class ColumnSetList : public PersistentObject {
public:
    static constexpr int kCode = 1106;
    // Views the user adds are numbered from here; an application's own views lie below.
    static constexpr int kFirstUserViewId = 1000;

    // Empty, no current set, fields not fixed.
    ColumnSetList() = default;
    ColumnSetList(const ColumnSetList& other);
    ColumnSetList& operator=(const ColumnSetList& other);
    ~ColumnSetList() override;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    // Replaces the sets by those of the group. A stored current id that names no set falls back
    // to the first set, so that a table never loads without columns.
    [[nodiscard]] int Load(RecordFile& file) override;

    int Count() const { return static_cast<int>(m_sets.size()); }
    // The id of the current set; 0 when there is none.
    int CurrentId() const { return m_currentId; }
    // With the fields fixed, the fields definition dialog offers no change, addition or removal
    // of fields.
    int isFieldsFixed() const { return m_fieldsFixed; }
    void SetFieldsFixed(int fixed) { m_fieldsFixed = fixed ? 1 : 0; }

    // The set with that id (0: the current set), or null.
    const ColumnList* Find(int id) const;
    // A copy of the set with that id (0: the current set); an empty list with id 0 when none.
    ColumnList Get(int id) const;
    // Replaces the set with the same id or appends a copy; the first set put into a list without
    // current set becomes current. 0 for a set with id 0.
    int Put(const ColumnList& set);
    // Makes the set current; 0, and nothing changes, when there is no such set.
    int Select(int id);
    // Deletes the set; when it was the current one, the first remaining set becomes current (none
    // when the list is empty). 0 when there was no such set.
    int Remove(int id);
    // The set's name; 0 and an empty name when there is no such set.
    int GetName(int id, String& name) const;
    // The id of the set at a position from 0; 0 when there is none.
    int GetIdAt(int index) const;
    // The smallest id from 1000 on that no set uses.
    int NewId() const;
    // Stores each column of the given list into the set with the same id, as ColumnList::SetColumn
    // does (the settings of a column it has, a copy of one it lacks): the grid window keeps a
    // changed column width this way.
    void UpdateColumns(const ColumnList& columns);
    // Applies an edited column list to every set: a column marked deleted is deleted, any other
    // is added (hidden) or takes the edited name and format (ColumnList::SetColumnAndFormat).
    void ApplyColumnChanges(const ColumnList& changed);

private:
    ColumnList* FindSet(int id);
    LoadStep LoadSet(RecordFile& file);
    // After loading: the stored current id, or the first set when it names none.
    void CheckCurrent();

    std::vector<std::unique_ptr<ColumnList>> m_sets;
    int m_currentId = 0;
    int m_fieldsFixed = 0;
};
