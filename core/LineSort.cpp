/*
 * Puts entries in order by their sort keys and, where these decide nothing, by position. SetKey
 * turns a column's text into a number key or a text key, isOutOfOrder compares two entries key by
 * key, and ShellSort hands that test to the standard sort.
 */
#include "core/LineSort.h"

#include "core/TableOwner.h"

#include <algorithm>

SortKey::SortKey(const String& text, int ascending) : m_kind(TextKey), m_value(ascending ? 1.0L : 0.0L), m_text(text) {}

// Descending numbers are negated: 5 and 3 become -5 and -3, and the plain > in isAfter then puts 5
// first.
SortKey::SortKey(long double value, int ascending) : m_kind(NumberKey), m_value(ascending ? value : value * -1.0L) {}

int SortKey::isEqual(const SortKey& other) const {
    if (m_kind == NumberKey) return m_value == other.m_value;
    return m_text == other.m_text;
}

// Only this key's kind is tested, so both keys at one index must be of the same kind.
int SortKey::isAfter(const SortKey& other) const {
    if (m_kind == NumberKey) return m_value > other.m_value;
    // In a text key m_value holds the direction, 1 ascending and 0 descending.
    return m_value != 0 ? m_text > other.m_text : m_text < other.m_text;
}

void SortEntry::SetKey(int index, int numeric, const String& text, int ascending) {
    if (index < 0 || index >= KeyCount) return;
    auto& key = m_keys[static_cast<std::size_t>(index)];
    if (numeric)
        key = std::make_unique<SortKey>(text.ToReal(), ascending);
    else
        key = std::make_unique<SortKey>(text, ascending);
}

int SortEntry::isOutOfOrder(const SortEntry& right) const {
    for (int i = 0; i < KeyCount; ++i) {
        const SortKey* left = Key(i);
        const SortKey* other = right.Key(i);
        if (left && other) {
            if (left->isAfter(*other)) return 1;
            if (!left->isEqual(*other)) return 0;
            continue;
        }
        // An entry that has a key here comes before one that lacks it, whatever the direction.
        if (left) return 0;
        if (other) return 1;
    }
    return m_position > right.m_position;
}

// The sort asks whether a belongs before b, so the entries are swapped in the call: b before a
// must be out of order. Without an owner no counter is shown.
void SortEntryList::ShellSort(TableOwner* owner) {
    std::unique_ptr<BusyIndicator> counter = owner ? owner->StartCounter(3) : nullptr;
    if (counter) counter->ShowBusy(10);
    // A merge sort: n log n, stable, and with a total order its result is the only sorted one.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const auto& a, const auto& b) { return b->isOutOfOrder(*a) != 0; });
    if (counter) counter->Step();
}
