/*
 * Sorts lines by comparing 64-bit integers made from their key cells. The constructor fixes each
 * key's column, type and direction; MakeKeys fills m_items, number keys line by line and then text
 * keys a whole column at a time, and Order sorts them. MakeKeys must run before each Order, which
 * empties m_items.
 */
#include "core/sort/LineKeySort.h"

#include "core/sort/SortRows.h"
#include "core/sort/SortSpec.h"
#include "core/table/LineList.h"
#include "core/table/TableOwner.h"

#include <algorithm>

LineKeySort::LineKeySort(const LineList& lines, const SortSpec& order, const int numeric[kKeyCount])
    : m_lines(lines) {
    for (int k = 0; k < kKeyCount; ++k) {
        // Column 0 marks an unused key, which MakeKeys and isBefore skip.
        m_columns[k] = order.isKeyUsed(k) ? order.KeyColumn(k) : 0;
        m_numeric[k] = numeric[k] != 0;
        m_ascending[k] = order.isAscending(k) != 0;
    }
}

std::string_view LineKeySort::CellOf(std::uint32_t line, int key) const {
    return m_lines.At(static_cast<int>(line))->CellView(m_columns[key]);
}

long double LineKeySort::NumberOf(std::uint32_t line, int key) const {
    const long double value = SortRows::ReadNumber(CellOf(line, key));
    // Negating folds the direction into the value: descending 5 and 3 become -5 and -3, so 5 comes
    // first.
    return m_ascending[key] ? value : -value;
}

void LineKeySort::MakeKeys(BusyIndicator* progress) {
    const auto count = static_cast<std::uint32_t>(m_lines.Count());
    m_items.assign(count, Item{});
    for (std::uint32_t r = 0; r < count; ++r) {
        Item& item = m_items[r];
        item.line = r;
        for (int k = 0; k < kKeyCount; ++k) {
            if (!m_columns[k] || !m_numeric[k]) continue;
            bool inexact = false;
            item.major[k] = SortRows::NumberMajor(NumberOf(r, k), inexact);
            if (inexact) item.inexact |= 1u << k;
        }
        if (progress) progress->Step();
    }
    for (int k = 0; k < kKeyCount; ++k)
        if (m_columns[k] && !m_numeric[k]) SetTextMajors(k);
}

// Texts compare equal only when their bytes are equal, so the rank of a text among the distinct
// texts orders exactly as the comparison.
void LineKeySort::SetTextMajors(int key) {
    std::vector<std::string_view> distinct;
    std::vector<std::uint32_t> idOfLine(m_items.size());
    SortRows::NumberDistinctTexts(
        m_items.size(), [&](std::size_t r) { return CellOf(static_cast<std::uint32_t>(r), key); }, distinct,
        idOfLine);
    const std::vector<std::uint64_t> rankOfId = SortRows::NationalRanks(distinct);
    for (std::size_t r = 0; r < m_items.size(); ++r) {
        const std::uint64_t rank = rankOfId[idOfLine[r]];
        // Complementing reverses unsigned order: ranks 0 and 1 become 2^64-1 and 2^64-2, so rank 1
        // comes first.
        m_items[r].major[key] = m_ascending[key] ? rank : ~rank;
    }
}

bool LineKeySort::isBefore(const Item& a, const Item& b) const {
    for (int k = 0; k < kKeyCount; ++k) {
        if (!m_columns[k]) continue;
        if (a.major[k] != b.major[k]) return a.major[k] < b.major[k];
        // Equal majors settle a number key only when both conversions were exact. With an 80-bit
        // long double, 9007199254740993 shares its double with 9007199254740992, so the cells
        // decide.
        if ((a.inexact | b.inexact) >> k & 1u) {
            const long double x = NumberOf(a.line, k), y = NumberOf(b.line, k);
            if (x != y) return x < y;
        }
    }
    // std::sort is not stable; this tie-break keeps equal lines in table order.
    return a.line < b.line;
}

std::vector<int> LineKeySort::Order() {
    std::sort(m_items.begin(), m_items.end(), [this](const Item& a, const Item& b) { return isBefore(a, b); });
    std::vector<int> order(m_items.size());
    for (std::size_t i = 0; i < m_items.size(); ++i)
        order[i] = static_cast<int>(m_items[i].line);
    // Swapping with a temporary releases the storage, which clear() would keep.
    std::vector<Item>().swap(m_items);
    return order;
}
