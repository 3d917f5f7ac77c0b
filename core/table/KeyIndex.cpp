/*
 * Finds the line of a key by hashing its bytes, probing the slots and comparing the entry a slot
 * names. Entries are the lasting data; the slots and the line order hold only entry numbers, so
 * both must follow when entries are renumbered. A rebuild calls MarkAllStale, then Refresh for
 * each line, then RemoveStale. Changes append to the line order while lines rise and otherwise
 * only flag it as unsorted, which leaves the sorting to the next walk.
 */
#include "core/table/KeyIndex.h"

#include "core/text/ByteHash.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kMinimumSlots = 16;

// Gives a power of two, which the masks need, and at least twice the entries: 8 entries fit in 16
// slots, 9 take 32.
std::size_t SlotsFor(std::size_t entries) {
    std::size_t slots = kMinimumSlots;
    while (slots < entries * 2)
        slots *= 2;
    return slots;
}

} // namespace

std::int32_t KeyIndex::FindEntry(std::string_view key, std::uint32_t hash) const {
    // Without slots the mask would wrap round and the first probe would read outside the vector.
    if (m_slots.empty()) return -1;
    const std::size_t mask = m_slots.size() - 1;
    // The loop ends because the table is at most half full, so a probe meets an empty slot sooner
    // or later.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& s = m_slots[slot];
        if (s.entry == kEmptySlot) return -1;
        if (s.hash == hash && KeyOf(m_entries[static_cast<std::size_t>(s.entry)]) == key) return s.entry;
    }
}

int KeyIndex::Find(const String& key) const {
    const std::int32_t entry = FindEntry(key.View(), HashBytes(key.View()));
    return entry < 0 ? -1 : m_entries[static_cast<std::size_t>(entry)].line;
}

int KeyIndex::Lookup(const String& key) const {
    const std::int32_t entry = FindEntry(key.View(), HashBytes(key.View()));
    return entry < 0 ? -2 : m_entries[static_cast<std::size_t>(entry)].line;
}

// Takes the first free slot without comparing keys, so the entry must not be in the table yet and
// a free slot must exist.
void KeyIndex::InsertSlot(std::int32_t entry) {
    const std::size_t mask = m_slots.size() - 1;
    const std::uint32_t hash = m_entries[static_cast<std::size_t>(entry)].hash;
    std::size_t slot = hash & mask;
    while (m_slots[slot].entry != kEmptySlot)
        slot = (slot + 1) & mask;
    m_slots[slot] = {hash, entry};
}

// Places every entry again, stale ones included, from the hash kept in it; no key is read.
void KeyIndex::Rehash(std::size_t slots) {
    m_slots.assign(slots, Slot{0, kEmptySlot});
    for (std::size_t e = 0; e < m_entries.size(); ++e)
        InsertSlot(static_cast<std::int32_t>(e));
}

void KeyIndex::Reserve(int count) {
    if (count <= 0) return;
    const auto wanted = static_cast<std::size_t>(count);
    m_entries.reserve(wanted);
    m_order.reserve(wanted);
    if (m_slots.size() < SlotsFor(wanted)) Rehash(SlotsFor(wanted));
}

std::uint64_t KeyIndex::Place(std::string_view key, std::string& keys) {
    std::uint64_t place = 0;
    if (key.size() <= kInlineLength) {
        // The bytes beyond a short key stay zero, and KeyOf reads back just the key's length. An
        // empty key may have a null pointer, which memcpy must not get.
        if (!key.empty()) std::memcpy(&place, key.data(), key.size());
        return place;
    }
    place = keys.size();
    keys.append(key);
    return place;
}

std::int32_t KeyIndex::Add(std::string_view key, std::uint32_t hash, int line) {
    // The table grows before the entry is appended: Rehash inserts all entries, so one appended
    // earlier would get a second slot from InsertSlot below.
    if (m_slots.size() < SlotsFor(m_entries.size() + 1)) Rehash(SlotsFor(m_entries.size() + 1));
    m_entries.push_back({Place(key, m_keys), static_cast<std::uint32_t>(key.size()), hash, line});
    const auto added = static_cast<std::int32_t>(m_entries.size() - 1);
    InsertSlot(added);
    if (line != kStale) AppendToOrder(added);
    return added;
}

void KeyIndex::Move(std::int32_t entry, int line) {
    Entry& e = m_entries[static_cast<std::size_t>(entry)];
    if (e.line == line) return;
    // An entry that leaves its place in the line order has the order sorted again.
    if (e.line != kStale) m_orderSorted = false;
    // The line is stored before AppendToOrder, which compares by it.
    e.line = line;
    if (line != kStale) AppendToOrder(entry);
}

void KeyIndex::Set(const String& key, int line) {
    const std::uint32_t hash = HashBytes(key.View());
    const std::int32_t found = FindEntry(key.View(), hash);
    if (found >= 0)
        Move(found, line);
    else
        Add(key.View(), hash, line);
}

int KeyIndex::Refresh(std::string_view key, int line) { return Refresh(key, HashBytes(key), line); }

int KeyIndex::Refresh(std::string_view key, std::uint32_t hash, int line) {
    const std::int32_t found = FindEntry(key, hash);
    if (found < 0) {
        Add(key, hash, line);
        return 1;
    }
    if (m_entries[static_cast<std::size_t>(found)].line != kStale) return 0;
    Move(found, line);
    return 1;
}

// Entries and slots stay, so Refresh finds the old keys again. The emptied order counts as sorted
// and can be filled by appending.
void KeyIndex::MarkAllStale() {
    for (Entry& entry : m_entries)
        entry.line = kStale;
    m_order.clear();
    m_orderSorted = true;
}

void KeyIndex::RemoveStale() {
    // A rebuild that refreshed every entry leaves nothing to remove: the entries are not copied.
    if (std::none_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.line == kStale; })) return;
    // Old entry number to new one: with entry 1 of three stale it holds 0, -1, 1, and a line order
    // of 2, 0 becomes 1, 0.
    std::vector<std::int32_t> renumbered(m_entries.size(), -1);
    std::string keys;
    std::vector<Entry> kept;
    kept.reserve(m_entries.size());
    for (std::size_t e = 0; e < m_entries.size(); ++e) {
        Entry entry = m_entries[e];
        if (entry.line == kStale) continue;
        // Long keys are copied from m_keys into the new block, so m_keys must stay untouched until
        // the swap.
        entry.place = Place(KeyOf(entry), keys);
        renumbered[e] = static_cast<std::int32_t>(kept.size());
        kept.push_back(entry);
    }
    if (kept.size() == m_entries.size()) return;
    m_keys.swap(keys);
    m_entries.swap(kept);
    Rehash(SlotsFor(m_entries.size()));
    // An unsorted order may hold outdated numbers; SortOrder rebuilds it from the entries.
    if (!m_orderSorted) return;
    for (std::int32_t& entry : m_order)
        entry = renumbered[static_cast<std::size_t>(entry)];
}

void KeyIndex::Clear() {
    m_keys.clear();
    m_entries.clear();
    m_slots.clear();
    m_order.clear();
    m_orderSorted = true;
}

bool KeyIndex::isBefore(std::int32_t a, std::int32_t b) const {
    const Entry& x = m_entries[static_cast<std::size_t>(a)];
    const Entry& y = m_entries[static_cast<std::size_t>(b)];
    return x.line != y.line ? x.line < y.line : KeyOf(x) < KeyOf(y);
}

void KeyIndex::AppendToOrder(std::int32_t entry) {
    if (!m_orderSorted) return;
    if (!m_order.empty() && !isBefore(m_order.back(), entry)) {
        m_orderSorted = false;
        return;
    }
    m_order.push_back(entry);
}

void KeyIndex::SortOrder() const {
    m_order.clear();
    for (std::size_t e = 0; e < m_entries.size(); ++e)
        if (m_entries[e].line != kStale) m_order.push_back(static_cast<std::int32_t>(e));
    std::sort(m_order.begin(), m_order.end(),
              [this](std::int32_t a, std::int32_t b) { return isBefore(a, b); });
    m_orderSorted = true;
}

KeyIndex::Entries KeyIndex::EntriesInLineOrder(int fromLine, int count) const {
    Entries out;
    if (count <= 0) return out;
    if (!m_orderSorted) SortOrder();
    // Stale entries are not in m_order, so they are gathered here and sorted by key, as their
    // lines are equal. They use up the count first: with a count of 5 and 2 stale entries, at most
    // 3 others follow.
    if (fromLine <= kStale) {
        std::vector<std::int32_t> stale;
        for (std::size_t e = 0; e < m_entries.size(); ++e)
            if (m_entries[e].line == kStale) stale.push_back(static_cast<std::int32_t>(e));
        std::sort(stale.begin(), stale.end(),
                  [this](std::int32_t a, std::int32_t b) { return isBefore(a, b); });
        for (std::size_t i = 0; i < stale.size() && static_cast<int>(out.size()) < count; ++i)
            out.emplace_back(std::string(KeyOf(m_entries[static_cast<std::size_t>(stale[i])])), kStale);
    }
    auto from =
        std::lower_bound(m_order.begin(), m_order.end(), fromLine, [this](std::int32_t entry, int line) {
            return m_entries[static_cast<std::size_t>(entry)].line < line;
        });
    for (; from != m_order.end() && static_cast<int>(out.size()) < count; ++from) {
        const Entry& entry = m_entries[static_cast<std::size_t>(*from)];
        out.emplace_back(std::string(KeyOf(entry)), entry.line);
    }
    return out;
}
