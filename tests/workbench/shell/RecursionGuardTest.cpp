// The recursion guard of the cell hooks: which entries it refuses, and what the hooks around a
// refused one get back.
#include "worksheet/RecursionGuard.h"

#include <gtest/gtest.h>

namespace {

// No window object stands behind these two addresses. They serve as distinct identities to
// compare, so nothing under test may dereference them.
SheetCells* const kWindow = reinterpret_cast<SheetCells*>(0x1000);
SheetCells* const kOther = reinterpret_cast<SheetCells*>(0x2000);

TEST(RecursionEntryTest, ANewEntryNamesNoCell) {
    RecursionEntry entry;
    EXPECT_EQ(entry.Window(), nullptr);
    EXPECT_EQ(entry.Line(), -1);
    EXPECT_EQ(entry.Column(), -1);
}

struct EntryCase {
    const char* name;
    RecursionEntry second;
    int accepted;
};

class RepeatedEntryTest : public ::testing::TestWithParam<EntryCase> {};

// The guard starts with (kWindow, 4, 2, 0), and each accepted case changes exactly one field of
// it. A refused entry is not stacked, so the depth stays at 1 while the flag goes up.
TEST_P(RepeatedEntryTest, OnlyAnEqualEntryIsARepetition) {
    RecursionGuard guard;
    ASSERT_EQ(guard.Enter(kWindow, 4, 2, 0), 1);
    const RecursionEntry& e = GetParam().second;
    EXPECT_EQ(guard.Enter(e.Window(), e.Line(), e.Column(), e.Kind()), GetParam().accepted);
    EXPECT_EQ(guard.Depth(), GetParam().accepted ? 2 : 1);
    EXPECT_EQ(guard.isRecursionFlagged(), !GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Entries, RepeatedEntryTest,
                         ::testing::Values(EntryCase{"SameCellSameKind", {kWindow, 4, 2, 0}, 0},
                                           EntryCase{"OtherKind", {kWindow, 4, 2, 1}, 1},
                                           EntryCase{"OtherWindow", {kOther, 4, 2, 0}, 1},
                                           EntryCase{"OtherLine", {kWindow, 5, 2, 0}, 1},
                                           EntryCase{"OtherColumn", {kWindow, 4, 3, 0}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecursionGuardTest, AllHooksAroundARefusalFailAndTheGuardEndsEmpty) {
    RecursionGuard guard;
    ASSERT_EQ(guard.Enter(kWindow, 1, 5, 0), 1);
    ASSERT_EQ(guard.Enter(kWindow, 2, 5, 0), 1);
    ASSERT_EQ(guard.Enter(kWindow, 3, 5, 0), 1);
    EXPECT_EQ(guard.Enter(kWindow, 2, 5, 0), 0); // the chain came back to line 2
    EXPECT_EQ(guard.RememberedEntry(), RecursionEntry(kWindow, 2, 5, 0));
    EXPECT_EQ(guard.Leave(), 0);
    EXPECT_EQ(guard.Leave(), 0);
    // The flag has to outlast the inner two hooks, because the outermost one must fail too. It
    // falls only when the last entry is gone.
    EXPECT_EQ(guard.isRecursionFlagged(), 1);
    EXPECT_EQ(guard.Leave(), 0);
    EXPECT_EQ(guard.Depth(), 0);
    EXPECT_EQ(guard.isRecursionFlagged(), 0);
    // The next user action starts afresh.
    ASSERT_EQ(guard.Enter(kWindow, 2, 5, 0), 1);
    EXPECT_EQ(guard.Leave(), 1);
}

TEST(RecursionGuardTest, TheThirtyNinthNestedEntryCountsAsARecursion) {
    RecursionGuard guard;
    for (int line = 0; line < RecursionGuard::kMaxDepth; ++line)
        ASSERT_EQ(guard.Enter(kWindow, line, 1, 0), 1);
    EXPECT_EQ(guard.Depth(), 38);
    EXPECT_EQ(guard.Enter(kWindow, 38, 1, 0), 0);
    EXPECT_EQ(guard.Depth(), 38);
    EXPECT_EQ(guard.RememberedEntry(), RecursionEntry(kWindow, 38, 1, 0));
    // Leave gives 0 or 1 in these tests, so a sum of 0 over 38 calls means that not one of them
    // reported success.
    int results = 0;
    for (int i = 0; i < RecursionGuard::kMaxDepth; ++i)
        results += guard.Leave();
    EXPECT_EQ(results, 0); // no enclosing hook reports success over the skipped update
    EXPECT_EQ(guard.Depth(), 0);
    EXPECT_EQ(guard.isRecursionFlagged(), 0);
}

TEST(RecursionGuardTest, LeavingAnEmptyGuardIsHarmless) {
    RecursionGuard guard;
    // With nothing to leave, the call reports success and the depth stays at 0 instead of turning
    // negative.
    EXPECT_EQ(guard.Leave(), 1);
    EXPECT_EQ(guard.Depth(), 0);
}

} // namespace
