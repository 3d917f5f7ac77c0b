#include "core/sort/SortRows.h"

#include "core/text/ByteHash.h"
#include "core/text/NumberText.h"

#include "kit/base/NationalCollation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace {

using Weights = std::array<unsigned char, 256>;

// The primary weight of every byte, 1 and up, as the national comparison weighs it: two bytes
// are ordered by their first place when a following letter cannot change it ("cz" against "d0"),
// and weigh the same when it can. 0 when the weights do not fit in a byte.
bool PrimaryWeights(Weights& weights) {
    const auto less = [](int a, int b) {
        const char left[2] = {static_cast<char>(a), 'z'}, right[2] = {static_cast<char>(b), '0'};
        return kit::CompareNational(std::string_view(left, 2), std::string_view(right, 2)) < 0;
    };
    std::array<int, 256> bytes{};
    std::iota(bytes.begin(), bytes.end(), 0);
    std::sort(bytes.begin(), bytes.end(), less);
    int weight = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && less(bytes[i - 1], bytes[i])) ++weight;
        if (weight > 255) return false;
        weights[static_cast<std::size_t>(bytes[i])] = static_cast<unsigned char>(weight);
    }
    return true;
}

std::uint64_t PrefixOf(std::string_view text, const Weights& weights) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        prefix <<= 8;
        if (i < text.size()) prefix |= weights[static_cast<unsigned char>(text[i])];
    }
    return prefix;
}

// The value of a plain decimal of at most 18 digits: the digits as a whole number, divided by the
// power of ten of the decimals. Both are exact in a long double, so the one rounding of the
// division gives the correctly rounded value that the general reader gives. 0 when not plain.
bool ReadPlainDecimal(std::string_view text, long double& value) {
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0, decimals = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++count > 18) return false;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (decimals >= 0) ++decimals;
    }
    if (count == 0) return false;
    long double scale = 1;
    for (int d = decimals; d > 0; --d)
        scale *= 10;
    value = static_cast<long double>(digits) / scale;
    if (text[0] == '-') value = -value;
    return true;
}

} // namespace

long double SortRows::ReadNumber(std::string_view text) {
    long double value = 0;
    if (ReadPlainDecimal(text, value)) return value;
    std::size_t used = 0;
    return ParseDecimalPrefix(text, used);
}

void SortRows::AddRow(int position) {
    m_rows.emplace_back();
    m_rows.back().position = position;
}

void SortRows::SetTextKey(int key, std::string_view text, int ascending) {
    if (key < 0 || key >= kKeyCount || m_rows.empty()) return;
    // The weights follow the national settings of the moment, so each sort reads them anew.
    if (m_weightsState == 0) m_weightsState = PrimaryWeights(m_weights) ? 1 : -1;
    Row& row = m_rows.back();
    Key& k = row.keys[key];
    k.isText = true;
    k.value = ascending ? 1 : 0;
    k.text = text.data();
    k.length = static_cast<std::uint32_t>(text.size());
    k.prefix = m_weightsState > 0 ? PrefixOf(text, m_weights) : 0;
    row.present |= 1u << key;
}

void SortRows::SetNumberKey(int key, long double value) {
    if (key < 0 || key >= kKeyCount || m_rows.empty()) return;
    Row& row = m_rows.back();
    row.keys[key].isText = false;
    row.keys[key].value = value;
    row.present |= 1u << key;
}

void SortRows::SetNumberKey(int key, std::string_view text) {
    SetNumberKey(key, ReadNumber(text));
}

bool SortRows::isAfter(const Row& a, const Row& b, int from) {
    for (int i = from; i < kKeyCount; ++i) {
        const bool hasA = a.present >> i & 1u, hasB = b.present >> i & 1u;
        if (!hasA || !hasB) {
            if (hasA != hasB) return hasB;
            continue;
        }
        const Key &x = a.keys[i], &y = b.keys[i];
        if (!x.isText) {
            if (x.value != y.value) return x.value > y.value;
            continue;
        }
        int order = x.prefix != y.prefix ? (x.prefix < y.prefix ? -1 : 1)
                                         : kit::CompareNational(std::string_view(x.text, x.length),
                                                                std::string_view(y.text, y.length));
        if (x.value == 0) order = -order;
        if (order != 0) return order > 0;
    }
    return a.position > b.position;
}

int SortRows::UniformKeys() const {
    if (m_rows.empty()) return 0;
    const Row& first = m_rows[0];
    for (int k = 0; k < kKeyCount; ++k) {
        const Key& model = first.keys[k];
        const bool uniform = std::all_of(m_rows.begin(), m_rows.end(), [&](const Row& row) {
            const Key& key = row.keys[k];
            return (row.present >> k & 1u) == (first.present >> k & 1u) && key.isText == model.isText &&
                   (!key.isText || key.value == model.value);
        });
        if (!uniform) return k;
    }
    return kKeyCount;
}

std::vector<std::uint64_t> SortRows::NationalRanks(const std::vector<std::string_view>& texts) {
    Weights weights{};
    const bool prefixes = PrimaryWeights(weights);
    std::vector<std::uint64_t> prefix(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        prefix[i] = prefixes ? PrefixOf(texts[i], weights) : 0;
    std::vector<std::uint32_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return prefix[a] != prefix[b] ? prefix[a] < prefix[b] : kit::CompareNational(texts[a], texts[b]) < 0;
    });
    std::vector<std::uint64_t> rankOf(texts.size());
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        rankOf[order[rank]] = rank;
    return rankOf;
}

std::uint64_t SortRows::NumberMajor(long double value, bool& inexact) {
    double d = static_cast<double>(value);
    if (d == 0) d = 0; // -0 and 0 are one value
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    inexact = static_cast<long double>(d) != value;
    return bits >> 63 ? ~bits : bits | (1ULL << 63);
}

// Texts compare equal only when their bytes are equal, so the rank of a text among the distinct
// texts orders exactly as the comparison.
void SortRows::SetTextMajors(int key, std::vector<Item>& items) const {
    std::vector<std::string_view> distinct;
    std::vector<std::uint32_t> idOfRow(m_rows.size());
    NumberDistinctTexts(
        m_rows.size(),
        [&](std::size_t r) {
            const Key& k = m_rows[r].keys[key];
            return std::string_view(k.text, k.length);
        },
        distinct, idOfRow);
    const std::vector<std::uint64_t> rankOfId = NationalRanks(distinct);
    const bool ascending = m_rows[0].keys[key].value != 0;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const std::uint64_t rank = rankOfId[idOfRow[r]];
        items[r].major[key] = ascending ? rank : ~rank;
    }
}

// A double orders like the long double it was rounded from, except that two values may round to
// one double: such rows are marked, and compared by their values.
void SortRows::SetNumberMajors(int key, std::vector<Item>& items) const {
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        bool inexact = false;
        items[r].major[key] = NumberMajor(m_rows[r].keys[key].value, inexact);
        if (inexact) items[r].inexact |= 1u << key;
    }
}

std::vector<int> SortRows::Sort() const {
    const int uniform = UniformKeys();
    std::vector<Item> items(m_rows.size());
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        items[r] = {{0, 0, 0}, static_cast<std::uint32_t>(r), 0};
    int ranked = 0;
    for (; ranked < uniform && (m_rows[0].present >> ranked & 1u); ++ranked) {
        if (m_rows[0].keys[ranked].isText)
            SetTextMajors(ranked, items);
        else
            SetNumberMajors(ranked, items);
    }
    std::sort(items.begin(), items.end(), [this, ranked](const Item& a, const Item& b) {
        for (int k = 0; k < ranked; ++k) {
            if (a.major[k] != b.major[k]) return a.major[k] < b.major[k];
            if ((a.inexact | b.inexact) >> k & 1u) return isAfter(m_rows[b.row], m_rows[a.row], k);
        }
        if (ranked == kKeyCount) return m_rows[a.row].position < m_rows[b.row].position;
        return isAfter(m_rows[b.row], m_rows[a.row], ranked);
    });
    std::vector<int> order(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        order[i] = static_cast<int>(items[i].row);
    return order;
}
