#pragma once
// The key index of a table: a hash table from the text of the key column to the number of the
// line that holds it, so that applications find an account, a code or an article by its key
// without scanning the table.
//
// Two keys are the same key exactly when the national comparison calls them equal, which is when
// their bytes are equal; the hash is therefore taken over the bytes. The table grows with its
// entries. A rebuild marks every entry stale, refreshes or adds the entries of the lines in order,
// and removes what stayed stale, so that entries of keys that stay are reused.
#include "core/String.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <functional>
#include <utility>
#include <vector>

class KeyIndex {
public:
    static constexpr int Stale = -1;

    KeyIndex() = default;

    // The line of the key, or -1.
    int Find(const String& key) const;
    // The line of the key including stale entries (-1 for those), or -2 when the key is absent.
    int Lookup(const String& key) const;
    void Set(const String& key, int line);
    void MarkAllStale();
    void RemoveStale();
    void Clear() { m_lines.clear(); }
    int Count() const { return static_cast<int>(m_lines.size()); }

    // The entries in line order, so that a walk gives the same order in every run.
    std::vector<std::pair<std::string, int>> EntriesInLineOrder() const;

private:
    // Looks keys up by their bytes without making a copy of them.
    struct ByteHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    std::unordered_map<std::string, int, ByteHash, std::equal_to<>> m_lines;
};
