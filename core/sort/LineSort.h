#pragma once
// The line sort: one entry per line with up to three typed keys. Entries are ordered key by key;
// a number key compares by value (descending keys are stored negated, so every number key sorts
// ascending), a text key by the national order in its direction. A line with a key sorts before
// a line without it, and entries equal in every key keep their order from before the sort, so the
// order is total and the sort stable.
#include "core/text/String.h"

#include <array>
#include <vector>

class Line;
class TableOwner;

class SortKey {
public:
    enum Kind { TextKey = 0, NumberKey = 1 };

    SortKey() : SortKey(String(), 1) {}
    SortKey(const String& text, int ascending);
    SortKey(long double value, int ascending);

    int Kind() const { return m_kind; }
    long double Value() const { return m_value; }
    const String& Text() const { return m_text; }

    int isEqual(const SortKey& other) const;
    // 1 when this key must come after the other.
    int isAfter(const SortKey& other) const;

private:
    int m_kind;
    long double m_value; // a number key's value, a text key's direction (1 ascending, 0 descending)
    String m_text;
};

class SortEntry {
public:
    static constexpr int kKeyCount = 3;

    SortEntry(Line* line, int position) : m_line(line), m_position(position) {}

    // Replaces key index (0 to 2) by a number key (the text's value, empty being 0) or a text key.
    void SetKey(int index, int numeric, const String& text, int ascending);
    // The key, or null where the sort uses none.
    const SortKey* Key(int index) const {
        return index >= 0 && index < kKeyCount && (m_present >> index & 1u) ? &m_keys[static_cast<std::size_t>(index)]
                                                                             : nullptr;
    }
    // 1 when this entry must come after right.
    int isOutOfOrder(const SortEntry& right) const;

    Line* GetLine() const { return m_line; }
    int Position() const { return m_position; }

private:
    Line* m_line;
    int m_position;
    // The keys are held in the entry, so that a comparison reads one piece of memory.
    std::array<SortKey, kKeyCount> m_keys;
    unsigned m_present = 0;
};

class SortEntryList {
public:
    void Reserve(int count) { m_entries.reserve(static_cast<std::size_t>(count)); }
    void Append(const SortEntry& entry) { m_entries.push_back(entry); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    const SortEntry& At(int index) const { return m_entries[static_cast<std::size_t>(index)]; }

    // Sorts the entries into the order of SortEntry::isOutOfOrder, showing a counter on the
    // owner's main window while it works. The order is total, so it is exactly the order that a
    // gapped exchange sort over the same entries gives.
    void ShellSort(TableOwner* owner);

private:
    std::vector<SortEntry> m_entries;
};
