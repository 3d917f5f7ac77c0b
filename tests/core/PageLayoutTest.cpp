// The page layout of a table: its defaults, its record group byte by byte, loading over present
// values, and the scaling of the margins to a printer.
#include "core/PageLayout.h"

#include "RecordFixture.h"

#include <string>

namespace {

class PageLayoutTest : public RecordTest {};

TEST_F(PageLayoutTest, AFreshLayoutIsSavedWithOnlyItsNonZeroNumbers) {
    PageLayout layout;
    ASSERT_TRUE(SaveObject(layout));
    // Each of the four margins starts at 100, and the first seven print flags start switched on.
    // Records without a value are still written, as the empty ones among the expected bytes show.
    const std::string margins = Tag(1, "100") + Tag(2, "100") + Tag(3, "100") + Tag(4, "100");
    std::string flags;
    for (int tag = 1; tag <= 7; ++tag) flags += Tag(tag, "1");
    EXPECT_EQ(Get("group.rec"), Record(1111, 0) + Record(1, 1) + Record(2, 1, margins) + Record(3, 1, flags) +
                                    Record(10, 1) + Record(11, 1) + Record(12, 1) + End());
    PageLayout loaded;
    // The margin is moved off its default first; otherwise the comparison would also pass if
    // loading left it untouched.
    loaded.SetMargin(PageLayout::LeftMargin, 5);
    ASSERT_TRUE(LoadObject(loaded));
    EXPECT_EQ(loaded, layout);
}

TEST_F(PageLayoutTest, EveryFieldSurvivesSaveAndLoad) {
    PageLayout layout;
    layout.SetMargin(PageLayout::LeftMargin, 254);
    // Zero is not written, so this margin is absent from its record and must load as 0, not as the
    // default of 100.
    layout.SetMargin(PageLayout::BottomMargin, 0);
    layout.SetPrinted(PageLayout::Grid, 1);
    layout.SetPrinted(PageLayout::PageNumbers, 0);
    // Texts are numbered from 1, unlike the sides, which start at 0.
    for (int n = 1; n <= PageLayout::kTextCount; ++n) layout.SetText(n, String(("text " + std::to_string(n)).c_str()));
    PageLayout loaded;
    ASSERT_TRUE(RoundTrip(layout, loaded));
    EXPECT_EQ(loaded, layout);
    // Turned off in the file, so absent there: the loaded layout does not keep its default.
    EXPECT_EQ(loaded.isPrinted(PageLayout::PageNumbers), 0);
    EXPECT_EQ(loaded.Margin(PageLayout::BottomMargin), 0);
    EXPECT_STREQ(loaded.Text(6).Text(), "text 6");
}

TEST_F(PageLayoutTest, AMissingRecordLeavesItsFieldsAsTheyWere) {
    // Records 10, 11 and 12 hold two texts each, so tag 2 of record 11 is text 4. Record 3 is
    // present with a single tag, so the flags it lacks are switched off. The margin and first-text
    // records are missing altogether, and those fields keep their values.
    Put("group.rec", Record(1111, 0) + Record(3, 1, Tag(9, "1")) + Record(11, 1, Tag(2, "right")) + End());
    PageLayout layout;
    layout.SetMargin(PageLayout::TopMargin, 333);
    layout.SetText(1, "kept");
    ASSERT_TRUE(LoadObject(layout));
    EXPECT_EQ(layout.Margin(PageLayout::TopMargin), 333);
    EXPECT_STREQ(layout.Text(1).Text(), "kept");
    EXPECT_STREQ(layout.Text(4).Text(), "right");
    EXPECT_EQ(layout.isPrinted(PageLayout::WorksheetHeader), 0);
    EXPECT_EQ(layout.isPrinted(PageLayout::Grid), 1);
}

TEST_F(PageLayoutTest, AnotherGroupIsLeftToItsOwnLoader) {
    Put("group.rec", Record(1104, 0) + Record(1, 1) + End());
    RecordFile file(PathOf("group.rec"));
    ASSERT_TRUE(file.Open(DiskFile::ReadMode, 0));
    // Load judges the record the file already stands on, so one must be read before the call.
    ASSERT_TRUE(file.ReadRecord());
    PageLayout layout;
    // A group with another code is no error: Load returns 1, reads nothing further and leaves the
    // file on that header for the class it belongs to.
    EXPECT_EQ(layout.Load(file), 1);
    EXPECT_EQ(file.Code(), 1104);
    EXPECT_EQ(layout, PageLayout());
    EXPECT_TRUE(file.Close());
}

TEST_F(PageLayoutTest, AGroupCutOffByTheEndOfTheFileFails) {
    // No end record follows, so the loader cannot tell a finished group from a truncated one and
    // reports failure.
    Put("group.rec", Record(1111, 0) + Record(2, 1, Tag(1, "50")));
    PageLayout layout;
    EXPECT_FALSE(LoadObject(layout));
}

TEST_F(PageLayoutTest, ScalingDividesTheMarginsAndTruncates) {
    PageLayout layout;
    // The first factor divides the left and right margins, the second the top and bottom ones: 100
    // / 2.5 is 40, and 100 / 3 is 33.3, cut to 33.
    layout.ScaleMargins(2.5L, 3.0L);
    EXPECT_EQ(layout.Margin(PageLayout::LeftMargin), 40);
    EXPECT_EQ(layout.Margin(PageLayout::RightMargin), 40);
    EXPECT_EQ(layout.Margin(PageLayout::TopMargin), 33);
    EXPECT_EQ(layout.Margin(PageLayout::BottomMargin), 33);
}

TEST_F(PageLayoutTest, ScalingByAZeroFactorLeavesThoseMargins) {
    PageLayout layout;
    // A factor of zero cannot be divided by, so its two margins stay at 100, while the other pair
    // is still scaled: 100 / 0.5 is 200.
    layout.ScaleMargins(0.0L, 0.5L);
    EXPECT_EQ(layout.Margin(PageLayout::LeftMargin), 100);
    EXPECT_EQ(layout.Margin(PageLayout::TopMargin), 200);
}

TEST_F(PageLayoutTest, UnknownSidesPartsAndTextsReadEmptyAndAreNotSet) {
    PageLayout layout;
    // Setters ignore an index outside their range, which equality with a fresh layout proves;
    // getters answer such an index with 0 or an empty text.
    layout.SetMargin(4, 7);
    layout.SetPrinted(-1, 0);
    layout.SetText(7, "x");
    EXPECT_EQ(layout, PageLayout());
    EXPECT_EQ(layout.Margin(4), 0);
    EXPECT_TRUE(layout.Text(0).isEmpty());
}

} // namespace
