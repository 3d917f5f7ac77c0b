/*
 * Keeps a table's column sets in order, each in its own allocation, with one id marking the
 * current set. Lookups by id run through Find, a linear search in which id 0 stands for the
 * current set; Put, Select, Remove, GetName and UpdateColumns therefore turn 0 away first, so that
 * they never reach the current set by accident. Put, Remove and Load leave the current id naming a
 * set in the list, or 0 when the list is empty.
 */
#include "core/table/ColumnSetList.h"

#include "core/files/RecordFields.h"

#include <utility>

ColumnSetList::ColumnSetList(const ColumnSetList& other) { *this = other; }

ColumnSetList& ColumnSetList::operator=(const ColumnSetList& other) {
    // Without this test, assigning a list to itself would clear the very sets it is about to copy.
    if (this == &other) return *this;
    m_sets.clear();
    m_sets.reserve(other.m_sets.size());
    for (const auto& set : other.m_sets) m_sets.push_back(std::make_unique<ColumnList>(*set));
    m_currentId = other.m_currentId;
    m_fieldsFixed = other.m_fieldsFixed;
    return *this;
}

ColumnSetList::~ColumnSetList() = default;

const ColumnList* ColumnSetList::Find(int id) const {
    const int wanted = id ? id : m_currentId;
    if (!wanted) return nullptr;
    for (const auto& set : m_sets)
        if (set->GetId() == wanted) return set.get();
    return nullptr;
}

// The cast is sound because this method is not const and the sets are held through pointers to
// non-const lists.
ColumnList* ColumnSetList::FindSet(int id) { return const_cast<ColumnList*>(std::as_const(*this).Find(id)); }

ColumnList ColumnSetList::Get(int id) const {
    const ColumnList* set = Find(id);
    return set ? *set : ColumnList();
}

int ColumnSetList::Put(const ColumnList& set) {
    const int id = set.GetId();
    if (!id) return 0;
    if (!m_currentId) m_currentId = id;
    ColumnList* present = FindSet(id);
    if (present) {
        *present = set;
    } else {
        m_sets.push_back(std::make_unique<ColumnList>(set));
    }
    return 1;
}

int ColumnSetList::Select(int id) {
    if (!id || !Find(id)) return 0;
    m_currentId = id;
    return 1;
}

int ColumnSetList::Remove(int id) {
    if (!id) return 0;
    const auto removed = std::erase_if(m_sets, [id](const std::unique_ptr<ColumnList>& set) { return set->GetId() == id; });
    if (!removed) return 0;
    // With sets 1, 2 and 1000 and 2 current, removing 2 makes 1 current; removing 1 or 1000 leaves
    // 2 current.
    if (id == m_currentId) m_currentId = m_sets.empty() ? 0 : m_sets.front()->GetId();
    return 1;
}

int ColumnSetList::GetName(int id, String& name) const {
    const ColumnList* set = id ? Find(id) : nullptr;
    if (!set) {
        name.Clear();
        return 0;
    }
    name = set->Name();
    return 1;
}

int ColumnSetList::GetIdAt(int index) const {
    return index >= 0 && index < Count() ? m_sets[index]->GetId() : 0;
}

int ColumnSetList::NewId() const {
    // Gaps are filled: with 1000 and 1002 in use, the search stops at 1001.
    int id = kFirstUserViewId;
    while (Find(id)) ++id;
    return id;
}

void ColumnSetList::UpdateColumns(const ColumnList& columns) {
    ColumnList* set = columns.GetId() ? FindSet(columns.GetId()) : nullptr;
    if (!set) return;
    for (int i = 0; i < columns.Count(); ++i) (void)set->SetColumn(*columns.ColumnAt(i));
}

void ColumnSetList::ApplyColumnChanges(const ColumnList& changed) {
    for (int i = 0; i < changed.Count(); ++i) {
        const Column& column = *changed.ColumnAt(i);
        for (auto& set : m_sets) {
            // A deleted column may be absent from some sets, so the result is ignored and the loop
            // goes on to the next set.
            if (column.isDeleted()) {
                (void)set->DeleteColumn(column.GetId());
            } else {
                (void)set->SetColumnAndFormat(column);
            }
        }
    }
}

// ---- record group --------------------------------------------------------------------------

int ColumnSetList::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        // The order of the two numbers matches their tags, 1 and 2, and must stay the same as the
        // order of the targets in Load.
        if (!WriteNumberRecord(f, 1, {m_currentId, m_fieldsFixed})) return 0;
        for (auto& set : m_sets)
            if (!set->Save(f)) return 0;
        return 1;
    });
}

// A set with id 0 could never be selected and is left out; a second set with an id takes the
// place of the first, as Put does.
LoadStep ColumnSetList::LoadSet(RecordFile& file) {
    auto set = std::make_unique<ColumnList>();
    if (!set->Load(file)) return LoadStep::Fail;
    if (!set->GetId()) return LoadStep::Stay;
    ColumnList* present = FindSet(set->GetId());
    if (present) {
        *present = *set;
    } else {
        m_sets.push_back(std::move(set));
    }
    return LoadStep::Stay;
}

void ColumnSetList::CheckCurrent() {
    if (m_currentId && Find(m_currentId)) return;
    m_currentId = m_sets.empty() ? 0 : m_sets.front()->GetId();
}

int ColumnSetList::Load(RecordFile& file) {
    if (file.Code() != kCode) return 1;
    m_sets.clear();
    m_currentId = 0;
    const int done = LoadGroup(file, kCode, [this](RecordFile& f) {
        if (f.Code() == ColumnList::kCode) return LoadSet(f);
        if (f.Code() != 1) return LoadStep::Next;
        GetNumbers(f.Payload(), 1, {&m_currentId, &m_fieldsFixed});
        m_fieldsFixed = m_fieldsFixed ? 1 : 0;
        return LoadStep::Next;
    }, {1});
    // Has to wait until the group is read, since Save writes the current id ahead of the sets it
    // refers to; it also runs when loading failed partway.
    CheckCurrent();
    return done;
}
