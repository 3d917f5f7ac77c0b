// Sort keys and the order of sort entries; the key index's bookkeeping.
#include "core/sort/LineSort.h"
#include "core/table/KeyIndex.h"

#include "ServicesFixture.h"

#include <algorithm>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sorts lists of entries and checks the order of their original positions, then checks the
// bookkeeping of a key index. ShellSort orders a list by its entries' keys, and isOutOfOrder gives
// the verdict on a single pair. The random tests feed the same keys to the list and to a reference
// sort built on that verdict. Positions differ within a list and decide the last tie, so there is
// exactly one right order to compare with.
class LineSortTest : public ServicesTest {};

// Each pair is a key text and its direction, 1 for ascending and 0 for descending. numericFirst
// applies to the first key alone; later keys are compared as texts.
SortEntry Entry(int position, std::vector<std::pair<const char*, int>> keys, int numericFirst = 0) {
    SortEntry entry(nullptr, position);
    for (int i = 0; i < static_cast<int>(keys.size()); ++i)
        entry.SetKey(i, i == 0 ? numericFirst : 0, String(keys[i].first), keys[i].second);
    return entry;
}

std::vector<int> Positions(const SortEntryList& list) {
    std::vector<int> positions;
    for (int i = 0; i < list.Count(); ++i) positions.push_back(list.At(i).Position());
    return positions;
}

// Negating lets one ascending comparison serve both directions: 10, 2 and -5 become -10, -2 and 5,
// which is already the wanted order.
TEST_F(LineSortTest, DescendingNumbersAreStoredNegated) {
    SortEntryList list;
    const char* numbers[] = {"-5", "10", "2"};
    for (int i = 0; i < 3; ++i) list.Append(Entry(i, {{numbers[i], 0}}, 1));
    EXPECT_EQ(list.At(0).Key(0)->Value(), 5);
    list.ShellSort(nullptr);
    EXPECT_EQ(Positions(list), (std::vector<int>{1, 2, 0})); // 10, 2, -5
}

// Entries 1 and 3 have the same two keys, so nothing but the position puts 1 before 3.
TEST_F(LineSortTest, TiesFallToTheNextKeyThenToThePosition) {
    SortEntryList list;
    list.Append(Entry(0, {{"same", 0}, {"b", 1}}));
    list.Append(Entry(1, {{"same", 0}, {"a", 1}}));
    list.Append(Entry(2, {{"other", 0}, {"a", 1}}));
    list.Append(Entry(3, {{"same", 0}, {"a", 1}}));
    list.ShellSort(nullptr);
    // Descending texts: "same" before "other"; then the second key ascending; then the old order.
    EXPECT_EQ(Positions(list), (std::vector<int>{1, 3, 0, 2}));
}

TEST_F(LineSortTest, AnEmptyCellIsAKeyLikeAnyOther) {
    SortEntryList list;
    list.Append(Entry(0, {{"b", 1}}));
    list.Append(Entry(1, {{"", 1}}));
    list.ShellSort(nullptr);
    EXPECT_EQ(Positions(list), (std::vector<int>{1, 0}));
    // The entry with the key has the higher position, so its place in front can only come from
    // having the key.
    SortEntry withKey(nullptr, 5), without(nullptr, 0);
    withKey.SetKey(0, 0, String("x"), 1);
    EXPECT_FALSE(withKey.isOutOfOrder(without)); // a line with the key sorts first
    EXPECT_TRUE(without.isOutOfOrder(withKey));
    withKey.SetKey(7, 0, String("ignored"), 1);
}

// The reference: the gapped exchange sort with repeated passes that the order was first defined by.
std::vector<int> GappedExchangeSort(std::vector<const SortEntry*> entries) {
    const int n = static_cast<int>(entries.size());
    for (int gap = n / 2; gap > 0; gap /= 2) {
        // The limit keeps i + gap inside the list. For no entries or one the gap starts at 0 and
        // the loop is skipped.
        int limit = n - gap;
        for (;;) {
            int last = -1;
            for (int i = 0; i < limit; ++i) {
                if (!entries[i]->isOutOfOrder(*entries[i + gap])) continue;
                std::swap(entries[i], entries[i + gap]);
                last = i;
            }
            if (last == -1) break;
            // Pairs beyond the last swap are in order for this gap, so the next pass can stop
            // there; a pass without a swap ends the gap.
            limit = last;
        }
    }
    std::vector<int> positions;
    for (const SortEntry* e : entries) positions.push_back(e->Position());
    return positions;
}

TEST_F(LineSortTest, GivesExactlyTheOrderOfTheGappedExchangeSort) {
    std::mt19937 random(11);
    const char* texts[] = {"", "a", "A", "b", "\xE4", "z", "10", "9"};
    for (int round = 0; round < 30; ++round) {
        SortEntryList list;
        std::vector<std::unique_ptr<SortEntry>> copies;
        // From 0 to 199 entries, so empty and single-entry lists can occur too.
        const int n = static_cast<int>(random() % 200);
        const int ascending[3] = {int(random() % 2), int(random() % 2), int(random() % 2)};
        for (int i = 0; i < n; ++i) {
            // Just seven values, -3 to 3, so that many entries tie and the later keys have to
            // decide.
            const std::string number = std::to_string(int(random() % 7) - 3);
            const char* third = texts[random() % 8];
            // The entry is built twice from the same keys, so that sorting the list cannot touch
            // the reference.
            SortEntry a(nullptr, i);
            auto b = std::make_unique<SortEntry>(nullptr, i);
            for (SortEntry* e : {&a, b.get()}) {
                e->SetKey(0, 1, String(number.c_str()), ascending[0]);
                // 7 and 8 share no factor, so eight entries in a row take eight different texts;
                // the round shifts the start.
                e->SetKey(1, 0, String(texts[(i * 7 + round) % 8]), ascending[1]);
                e->SetKey(2, 0, String(third), ascending[2]);
            }
            list.Append(a);
            copies.push_back(std::move(b));
        }
        std::vector<const SortEntry*> reference;
        for (auto& c : copies) reference.push_back(c.get());
        list.ShellSort(nullptr);
        ASSERT_EQ(Positions(list), GappedExchangeSort(reference)) << "round " << round;
    }
}

// A random text of letters with and without accents in both cases, digits, blanks and signs,
// often sharing a long start with others, so that the sort keys' prefixes are often equal.
std::string RandomText(std::mt19937& random) {
    // The literal is split before 09 because a hex escape takes in every hex digit that follows
    // it.
    static const std::string alphabet = "aAbBzZ\xE4\xC4\xE9\xC9\xDF\xE5\xF8\xFE" "09 -.,_\x01";
    static const char* starts[] = {"", "Account ", "account ", "Acc\xF6unt "};
    std::string text = starts[random() % 4];
    for (int n = static_cast<int>(random() % 6); n > 0; --n)
        text += alphabet[random() % alphabet.size()];
    return text;
}

// The keys made once per line must order the entries as the comparison of their texts does, in
// every national alphabet.
TEST_F(LineSortTest, SortKeysGiveTheOrderOfTheComparison) {
    std::mt19937 random(17);
    for (const char* country : {"49", "45", "46"}) {
        // Set before the entries are made, so that the list and its reference work under the same
        // alphabet.
        SetProfile("iCountry", country);
        for (int round = 0; round < 10; ++round) {
            SortEntryList list;
            std::vector<SortEntry> reference;
            const int ascending[2] = {int(random() % 2), int(random() % 2)};
            for (int i = 0; i < 300; ++i) {
                SortEntry entry(nullptr, i);
                entry.SetKey(0, 0, String(RandomText(random).c_str()), ascending[0]);
                entry.SetKey(1, 0, String(RandomText(random).c_str()), ascending[1]);
                list.Append(entry);
                reference.push_back(entry);
            }
            // The arguments are swapped: if b may not stand before a, then a comes first, which is
            // the less-than that std::sort needs.
            std::sort(reference.begin(), reference.end(),
                      [](const SortEntry& a, const SortEntry& b) { return b.isOutOfOrder(a); });
            list.ShellSort(nullptr);
            std::vector<int> expected;
            for (const SortEntry& e : reference)
                expected.push_back(e.Position());
            ASSERT_EQ(Positions(list), expected) << "country " << country << " round " << round;
        }
    }
}

TEST_F(LineSortTest, KeyIndexKeepsOneLinePerKey) {
    KeyIndex index;
    index.Set(String("A"), 0);
    index.Set(String("B"), 1);
    EXPECT_EQ(index.Find(String("A")), 0);
    EXPECT_EQ(index.Find(String("a")), -1); // keys differ by case
    index.MarkAllStale();
    index.Set(String("B"), 4);
    EXPECT_EQ(index.Lookup(String("A")), KeyIndex::kStale);
    EXPECT_EQ(index.Lookup(String("C")), -2);
    index.RemoveStale();
    EXPECT_EQ(index.Count(), 1);
    EXPECT_EQ(index.Find(String("B")), 4);
    index.Set(String("Z"), 2);
    const auto entries = index.EntriesInLineOrder();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "Z");
}

} // namespace
