/*
 * Keeps one surface's font entries in a vector searched by style code; StyleEntry makes a missing
 * one on first use.
 */
#include "sheetview/paint/FontTable.h"

#include "sheetview/paint/FontEntry.h"

FontTable::FontTable() = default;

FontTable::~FontTable() {
    Clear();
}

FontEntry* FontTable::Find(int style) const {
    for (const auto& entry : m_entries)
        if (entry->StyleCode() == style) return entry.get();
    return nullptr;
}

FontEntry* FontTable::Add(Window* surface, int style, const String& faceName) {
    // The old entry is deleted here, so pointers to it or its font from an earlier lookup must no
    // longer be used.
    Remove(style);
    m_entries.insert(m_entries.begin(), std::make_unique<FontEntry>(surface, style, faceName));
    return m_entries.front().get();
}

int FontTable::Remove(int style) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if ((*it)->StyleCode() != style) continue;
        m_entries.erase(it);
        return 1;
    }
    return 0;
}

int FontTable::Clear() {
    m_entries.clear();
    return 1;
}

FontEntry* FontTable::StyleEntry(Window* surface, int style, const String& faceName) {
    // Codes such as -1 or 12 become 0 before the search, so they share style 0's entry.
    if (!isValidStyle(style)) style = 0;
    if (FontEntry* entry = Find(style)) return entry;
    return Add(surface, style, faceName);
}
