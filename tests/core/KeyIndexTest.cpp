// The key index against a plain map of the same keys: lookups and walks in line order after
// random changes and rebuilds.
#include "core/table/KeyIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

namespace {

using Entries = KeyIndex::Entries;

Entries SortedByLine(const std::map<std::string, int>& reference) {
    Entries entries(reference.begin(), reference.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    return entries;
}

// Up to count entries of the full walk from the first whose line is fromLine or later.
Entries WalkOf(const Entries& all, int fromLine, int count) {
    Entries out;
    for (const auto& entry : all)
        if (entry.second >= fromLine && static_cast<int>(out.size()) < count) out.push_back(entry);
    return out;
}

// A key of the index, short or longer than the eight bytes that an entry holds itself.
std::string KeyNumbered(unsigned n) {
    return "K" + std::to_string(n) + (n % 3 ? "" : " with a long tail");
}

// A rebuild as the table makes it: lines in rising order, the first line of a key wins.
void Rebuild(KeyIndex& index, std::map<std::string, int>& reference, std::mt19937& random, int lines) {
    index.MarkAllStale();
    for (auto& entry : reference)
        entry.second = KeyIndex::kStale;
    for (int line = 0; line < lines; ++line) {
        const std::string key = KeyNumbered(random() % (lines + 5));
        const bool refreshed = index.Refresh(String(key.c_str()), line);
        auto [it, added] = reference.try_emplace(key, line);
        const bool free = added || it->second == KeyIndex::kStale;
        if (free) it->second = line;
        ASSERT_EQ(refreshed, free) << key;
    }
    index.RemoveStale();
    std::erase_if(reference, [](const auto& entry) { return entry.second == KeyIndex::kStale; });
}

TEST(KeyIndexWalk, WalksAndLookupsAgreeWithAMapAfterRandomChanges) {
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        KeyIndex index;
        std::map<std::string, int> reference;
        const int lines = 1 + static_cast<int>(random() % 300);
        Rebuild(index, reference, random, lines);
        // Single changes between rebuilds: keys moved to other lines, new keys, stale marks.
        for (int change = static_cast<int>(random() % 20); change > 0; --change) {
            const std::string key = KeyNumbered(random() % (lines + 20));
            const int line = static_cast<int>(random() % (lines + 1)) - 1;
            index.Set(String(key.c_str()), line);
            reference[key] = line;
        }
        if (round % 3 == 0) Rebuild(index, reference, random, lines);
        const Entries all = SortedByLine(reference);
        ASSERT_EQ(index.EntriesInLineOrder(), all) << "round " << round;
        for (const auto& [key, line] : reference)
            ASSERT_EQ(index.Find(String(key.c_str())), line) << key;
        EXPECT_EQ(index.Lookup(String("absent")), -2);
        for (int walk = 0; walk < 20; ++walk) {
            const int from = static_cast<int>(random() % (lines + 2));
            const int count = static_cast<int>(random() % 60);
            ASSERT_EQ(index.EntriesInLineOrder(from, count), WalkOf(all, from, count))
                << "round " << round << " from " << from << " count " << count;
        }
    }
}

} // namespace
