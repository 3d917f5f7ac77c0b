/*
 * Finds, sets and drops the line numbers of keys in one hash map. After MarkAllStale an entry
 * stays in the map with line -1 until Set renumbers it or RemoveStale erases it; Find reports such
 * an entry like an absent key, while Lookup tells the two apart.
 */
#include "core/KeyIndex.h"

#include <algorithm>

int KeyIndex::Find(const String& key) const {
    const auto it = m_lines.find(key.View());
    return it == m_lines.end() ? -1 : it->second;
}

int KeyIndex::Lookup(const String& key) const {
    const auto it = m_lines.find(key.View());
    return it == m_lines.end() ? -2 : it->second;
}

void KeyIndex::Set(const String& key, int line) {
    // A known key is only renumbered, so of two lines with the same key the one set last wins.
    const auto it = m_lines.find(key.View());
    if (it != m_lines.end()) {
        it->second = line;
        return;
    }
    m_lines.emplace(std::string(key.View()), line);
}

void KeyIndex::MarkAllStale() {
    for (auto& entry : m_lines) entry.second = Stale;
}

void KeyIndex::RemoveStale() {
    std::erase_if(m_lines, [](const auto& entry) { return entry.second == Stale; });
}

std::vector<std::pair<std::string, int>> KeyIndex::EntriesInLineOrder() const {
    std::vector<std::pair<std::string, int>> entries(m_lines.begin(), m_lines.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // Entries that share a line number, such as several stale ones at -1, fall back to key
        // order, since the map's own order is unspecified.
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    return entries;
}
