#pragma once
// The order of a table's lines by the keys of a sort order, in memory bounded by a few numbers
// per line: each key of each line is turned once into a number that orders like it (a text into
// the rank of its text among the column's distinct texts, a number into its value as a double),
// and the sort moves these numbers with the line's number. The keys' texts are read from the
// lines in place and never copied; where a double cannot tell two values apart, the values are
// read from the lines again.
//
// The order is the one of SortEntry::isOutOfOrder for keys made from the same cells: key by key,
// a text key in national order in its direction, a number key by value (a descending key
// negated), and by the line's number when every key is equal.
#include <cstdint>
#include <string_view>
#include <vector>

class BusyIndicator;
class LineList;
class SortSpec;

class LineKeySort {
public:
    static constexpr int kKeyCount = 3;

    // numeric[k] is 1 for a key that compares as a number. The lines must not change until
    // Order has given the order.
    LineKeySort(const LineList& lines, const SortSpec& order, const int numeric[kKeyCount]);

    // Makes the keys, stepping the progress once per line.
    void MakeKeys(BusyIndicator* progress);
    // The lines' numbers in sorted order.
    std::vector<int> Order();

private:
    struct Item {
        std::uint64_t major[kKeyCount];
        std::uint32_t line;
        std::uint32_t inexact; // a bit per key whose number may be equal for unequal values
    };
    std::string_view CellOf(std::uint32_t line, int key) const;
    long double NumberOf(std::uint32_t line, int key) const;
    void SetTextMajors(int key);
    // 1 when item a comes before b.
    bool isBefore(const Item& a, const Item& b) const;

    const LineList& m_lines;
    int m_columns[kKeyCount] = {};
    bool m_numeric[kKeyCount] = {};
    bool m_ascending[kKeyCount] = {};
    std::vector<Item> m_items;
};
