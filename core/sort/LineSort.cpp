#include "core/sort/LineSort.h"

#include "core/sort/SortRows.h"
#include "core/table/TableOwner.h"

#include "kit/base/NationalCollation.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// What a comparison needs of a key, laid out flat so that the sort reads contiguous memory. A
// short text is copied into the key itself, so that comparing it touches no other memory.
struct KeyView {
    static constexpr std::size_t kInlineSize = 16;

    int kind = SortKey::TextKey;
    long double value = 0;
    std::string_view text;
    char inlineText[kInlineSize] = {};
    bool isInline = false;

    std::string_view Text() const { return isInline ? std::string_view(inlineText, text.size()) : text; }
};

KeyView ViewOf(const SortKey& key) {
    const String& t = key.Text();
    KeyView view;
    view.kind = key.Kind();
    view.value = key.Value();
    view.text = t.View();
    view.isInline = view.text.size() <= KeyView::kInlineSize;
    if (view.isInline) view.text.copy(view.inlineText, view.text.size());
    return view;
}

bool isEqual(const KeyView& a, const KeyView& b) {
    if (a.kind == SortKey::NumberKey) return a.value == b.value;
    return kit::CompareNational(a.Text(), b.Text()) == 0;
}

bool isAfter(const KeyView& a, const KeyView& b) {
    if (a.kind == SortKey::NumberKey) return a.value > b.value;
    const int order = kit::CompareNational(a.Text(), b.Text());
    return a.value != 0 ? order > 0 : order < 0;
}

// The order of two entries: key by key, a line with a key before a line without it, and the
// position before the sort when every key is equal.
bool OutOfOrder(const KeyView* left, unsigned leftPresent, int leftPosition, const KeyView* right,
                unsigned rightPresent, int rightPosition) {
    for (int i = 0; i < SortEntry::kKeyCount; ++i) {
        const bool hasLeft = leftPresent >> i & 1u, hasRight = rightPresent >> i & 1u;
        if (hasLeft && hasRight) {
            if (isAfter(left[i], right[i])) return true;
            if (!isEqual(left[i], right[i])) return false;
            continue;
        }
        if (hasLeft) return false;
        if (hasRight) return true;
    }
    return leftPosition > rightPosition;
}

} // namespace

SortKey::SortKey(const String& text, int ascending) : m_kind(TextKey), m_value(ascending ? 1.0L : 0.0L), m_text(text) {}

SortKey::SortKey(long double value, int ascending) : m_kind(NumberKey), m_value(ascending ? value : value * -1.0L) {}

int SortKey::isEqual(const SortKey& other) const { return ::isEqual(ViewOf(*this), ViewOf(other)); }

int SortKey::isAfter(const SortKey& other) const { return ::isAfter(ViewOf(*this), ViewOf(other)); }

void SortEntry::SetKey(int index, int numeric, const String& text, int ascending) {
    if (index < 0 || index >= kKeyCount) return;
    auto& key = m_keys[static_cast<std::size_t>(index)];
    key = numeric ? SortKey(text.ToReal(), ascending) : SortKey(text, ascending);
    m_present |= 1u << index;
}

int SortEntry::isOutOfOrder(const SortEntry& right) const {
    KeyView left[kKeyCount], other[kKeyCount];
    for (int i = 0; i < kKeyCount; ++i) {
        left[i] = ViewOf(m_keys[static_cast<std::size_t>(i)]);
        other[i] = ViewOf(right.m_keys[static_cast<std::size_t>(i)]);
    }
    return OutOfOrder(left, m_present, m_position, other, right.m_present, right.m_position);
}

void SortEntryList::ShellSort(TableOwner* owner) {
    std::unique_ptr<BusyIndicator> counter = owner ? owner->StartCounter(3) : nullptr;
    if (counter) counter->ShowBusy(10);
    SortRows rows;
    rows.Reserve(Count());
    for (const SortEntry& entry : m_entries) {
        rows.AddRow(entry.Position());
        for (int i = 0; i < SortEntry::kKeyCount; ++i) {
            const SortKey* key = entry.Key(i);
            if (key && key->Kind() == SortKey::TextKey)
                rows.SetTextKey(i, key->Text().View(), key->Value() != 0);
            if (key && key->Kind() == SortKey::NumberKey) rows.SetNumberKey(i, key->Value());
        }
    }
    // An n log n sort; the order is total, so its result is the only sorted one, exactly the
    // one a gapped exchange sort gives.
    const std::vector<int> order = rows.Sort();
    if (counter) counter->Step();
    std::vector<SortEntry> sorted;
    sorted.reserve(m_entries.size());
    for (int row : order)
        sorted.push_back(m_entries[static_cast<std::size_t>(row)]);
    m_entries.swap(sorted);
}
