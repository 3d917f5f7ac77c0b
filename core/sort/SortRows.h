#pragma once
// The rows of one line sort, with their keys made once per line instead of at every comparison.
//
// A text key keeps a view of its bytes and a prefix of eight bytes: the national primary weights
// of its first characters (a weight is one byte above 0, a shorter text is padded with 0), read
// as one big-endian number. Two prefixes that differ decide the order exactly as the national
// comparison does, since the comparison looks at the primary weights first and a shorter text
// sorts first; only equal prefixes need the comparison itself. A number key keeps its value; a
// stored number is read from its digits without the general reader.
//
// Before the sort, each key that every row has is turned into one number per row that orders
// like the key: a text key into the rank of its text among the distinct texts of the column
// (found through a hash of the bytes, so that only the distinct texts are compared), a number key
// into its value as a double. The sort then compares these numbers and reads the rows only where
// a double could not tell two values apart.
//
// The rows are ordered key by key, a row with a key before a row without it, and by the position
// before the sort when every key is equal; the order is total, so any sort gives the one result
// that SortEntry::isOutOfOrder defines.
//
// Use: Reserve, then for each line AddRow and SetTextKey or SetNumberKey per used key; then Sort
// gives the rows' numbers (from 0, in the order they were added) in sorted order. Text views must
// stay valid until the sort is done.
#include "core/text/ByteHash.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class SortRows {
public:
    static constexpr int kKeyCount = 3;

    void Reserve(int count) { m_rows.reserve(static_cast<std::size_t>(count)); }
    void AddRow(int position);
    void SetTextKey(int key, std::string_view text, int ascending);
    void SetNumberKey(int key, long double value);
    // A number key read from a cell's stored text, empty being 0.
    void SetNumberKey(int key, std::string_view text);
    int Count() const { return static_cast<int>(m_rows.size()); }

    std::vector<int> Sort() const;

    // The value of a number text, as String::ToReal reads it, with a fast path for the stored form.
    static long double ReadNumber(std::string_view text);

    // The pieces that turn keys into numbers that order like them, shared with LineKeySort.
    // Numbers the distinct texts of count rows (textOf(row) gives a row's text) in the order of
    // their first row, with an open hash table: idOfRow (count long) receives each row's number.
    template <class TextOf>
    static void NumberDistinctTexts(std::size_t count, TextOf textOf, std::vector<std::string_view>& distinct,
                                    std::vector<std::uint32_t>& idOfRow);
    // The rank of each of the distinct texts in national order.
    static std::vector<std::uint64_t> NationalRanks(const std::vector<std::string_view>& texts);
    // A number that orders like the value (as a double); inexact is set when two values may give
    // the same number.
    static std::uint64_t NumberMajor(long double value, bool& inexact);

private:
    struct Key {
        std::uint64_t prefix = 0;
        long double value = 0; // a number key's value; for a text key 1 ascending, 0 descending
        const char* text = nullptr;
        std::uint32_t length = 0;
        bool isText = false;
    };
    struct Row {
        Key keys[kKeyCount];
        unsigned present = 0;
        int position = 0;
    };
    // What the sort moves: per key a number that orders like the key, the row and its position.
    struct Item {
        std::uint64_t major[kKeyCount];
        std::uint32_t row;
        std::uint32_t inexact; // a bit per key whose number may be equal for unequal values
    };
    // 1 when a must come after b, comparing from key `from` on.
    static bool isAfter(const Row& a, const Row& b, int from = 0);
    // The number of leading keys that every row has in one kind and direction.
    int UniformKeys() const;
    void SetTextMajors(int key, std::vector<Item>& items) const;
    void SetNumberMajors(int key, std::vector<Item>& items) const;

    std::vector<Row> m_rows;
    std::array<unsigned char, 256> m_weights{};
    int m_weightsState = 0; // 0 not read yet, 1 read, -1 no prefixes: they do not fit
};

template <class TextOf>
void SortRows::NumberDistinctTexts(std::size_t count, TextOf textOf, std::vector<std::string_view>& distinct,
                                   std::vector<std::uint32_t>& idOfRow) {
    std::size_t slots = 16;
    while (slots < count * 2)
        slots *= 2;
    std::vector<std::uint32_t> table(slots, 0); // the text's number plus one
    std::vector<std::uint32_t> hashes;
    for (std::size_t r = 0; r < count; ++r) {
        const std::string_view text = textOf(r);
        const std::uint32_t hash = HashBytes(text);
        std::size_t slot = hash & (slots - 1);
        while (table[slot] && (hashes[table[slot] - 1] != hash || distinct[table[slot] - 1] != text))
            slot = (slot + 1) & (slots - 1);
        if (!table[slot]) {
            distinct.push_back(text);
            hashes.push_back(hash);
            table[slot] = static_cast<std::uint32_t>(distinct.size());
        }
        idOfRow[r] = table[slot] - 1;
    }
}
