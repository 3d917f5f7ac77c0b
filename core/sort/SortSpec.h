#pragma once
// Which columns a line sort uses, and in which direction: four keys, of which the sort uses the
// first three (the fourth is carried along). A key is a column id; a key of 0 or less is unused.
class SortSpec {
public:
    static constexpr int kKeyCount = 4;
    // The keys the line sort takes part in.
    static constexpr int kSortedKeyCount = 3;

    // Every key unused and ascending.
    SortSpec() = default;

    // Keys are numbered from 0; an index out of range reads as an unused key and is not set.
    int KeyColumn(int index) const { return isIndex(index) ? m_keys[index] : 0; }
    int isKeyUsed(int index) const { return KeyColumn(index) > 0; }
    int isAscending(int index) const { return isIndex(index) ? m_ascending[index] : 1; }
    void SetKey(int index, int columnId, int ascending) {
        if (!isIndex(index)) return;
        m_keys[index] = columnId;
        m_ascending[index] = ascending ? 1 : 0;
    }

private:
    static bool isIndex(int index) { return index >= 0 && index < kKeyCount; }

    int m_keys[kKeyCount] = {0, 0, 0, 0};
    int m_ascending[kKeyCount] = {1, 1, 1, 1};
};
