#pragma once
// The key index of a table: a hash table from the text of the key column to the number of the
// line that holds it, so that applications find an account, a code or an article by its key
// without scanning the table.
//
// Two keys are the same key exactly when the national comparison calls them equal, which is when
// their bytes are equal; the hash is therefore taken over the bytes. A rebuild marks every entry
// stale, refreshes or adds the entries of the lines in order, and removes what stayed stale, so
// that entries of keys that stay are reused.
//
// The keys lie one after the other in one block of bytes, the entries in one array and the hash
// table holds entry numbers with open addressing, so that building the index allocates a few
// large blocks instead of one per key. Beside the hash table the index keeps its entries in line
// order; a rebuild, which sets the lines in rising order, keeps that order as it goes, and any
// other change has it sorted again at the next walk. A walk of the first k entries from a line
// therefore costs a binary search and k steps, however large the table.
#include "core/text/String.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class KeyIndex {
public:
    static constexpr int kStale = -1;
    using Entries = std::vector<std::pair<std::string, int>>;

    KeyIndex() = default;

    // The line of the key, or -1.
    int Find(const String& key) const;
    // The line of the key including stale entries (-1 for those), or -2 when the key is absent.
    int Lookup(const String& key) const;
    void Set(const String& key, int line);
    // One step of a rebuild: a key that is absent or stale gets the line and gives 1; a key that
    // another line already holds in this rebuild keeps that line and gives 0.
    int Refresh(const String& key, int line) { return Refresh(key.View(), line); }
    int Refresh(std::string_view key, int line);
    // Refresh with the key's hash (HashBytes) taken before; PrefetchSlot asks for the memory that
    // the refresh of a hash reads first, so that a rebuild may have the slots of a batch of keys
    // on their way while it refreshes the keys before.
    int Refresh(std::string_view key, std::uint32_t hash, int line);
    void PrefetchSlot(std::uint32_t hash) const {
        if (!m_slots.empty()) __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
    }
    void MarkAllStale();
    void RemoveStale();
    void Clear();
    int Count() const { return static_cast<int>(m_entries.size()); }
    // Makes room for count keys, so that adding them does not grow the table on the way.
    void Reserve(int count);

    // Up to count entries whose lines are fromLine or later, in line order (entries of one line
    // by their keys' bytes); fromLine Stale includes the stale entries, which come first.
    Entries EntriesInLineOrder(int fromLine, int count) const;
    // Every entry in line order, so that a walk gives the same order in every run.
    Entries EntriesInLineOrder() const { return EntriesInLineOrder(kStale, Count()); }
    // Visits the entries that are not stale and whose lines are fromLine or later, in line
    // order, without copying their keys: visit(std::string_view key, int line) returns false to
    // end the walk. The index must not change during the walk.
    template <class Visit> void VisitInLineOrder(int fromLine, Visit visit) const;

private:
    // A key of up to eight bytes lies in its entry, so that a lookup of a short code reads the
    // slot and the entry only; a longer key lies in m_keys.
    static constexpr std::uint32_t kInlineLength = 8;
    struct Entry {
        std::uint64_t place; // the key's bytes, or their offset in m_keys for a longer key
        std::uint32_t length;
        std::uint32_t hash;
        int line;
    };
    // The hash beside the entry number, so that a probe past other keys does not read their entries.
    struct Slot {
        std::uint32_t hash;
        std::int32_t entry;
    };
    static constexpr std::int32_t kEmptySlot = -1;

    std::string_view KeyOf(const Entry& entry) const {
        if (entry.length <= kInlineLength)
            return std::string_view(reinterpret_cast<const char*>(&entry.place), entry.length);
        return std::string_view(m_keys).substr(static_cast<std::size_t>(entry.place), entry.length);
    }
    // The place of the key's bytes: in the entry or appended to keys.
    static std::uint64_t Place(std::string_view key, std::string& keys);
    // The entry number of the key, or -1.
    std::int32_t FindEntry(std::string_view key, std::uint32_t hash) const;
    std::int32_t Add(std::string_view key, std::uint32_t hash, int line);
    void Move(std::int32_t entry, int line);
    void InsertSlot(std::int32_t entry);
    void Rehash(std::size_t slots);
    bool isBefore(std::int32_t a, std::int32_t b) const;
    // Puts the entry into the line order when it follows the last one; else the order is sorted
    // again before the next walk.
    void AppendToOrder(std::int32_t entry);
    void SortOrder() const;

    std::string m_keys;
    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots; // a power of two, at most half full
    // The entries that are not stale, in line order, while m_orderSorted is set.
    mutable std::vector<std::int32_t> m_order;
    mutable bool m_orderSorted = true;
};

template <class Visit> void KeyIndex::VisitInLineOrder(int fromLine, Visit visit) const {
    if (!m_orderSorted) SortOrder();
    auto from = std::lower_bound(m_order.begin(), m_order.end(), fromLine, [this](std::int32_t entry, int line) {
        return m_entries[static_cast<std::size_t>(entry)].line < line;
    });
    for (; from != m_order.end(); ++from) {
        const Entry& entry = m_entries[static_cast<std::size_t>(*from)];
        if (!visit(KeyOf(entry), entry.line)) return;
    }
}
