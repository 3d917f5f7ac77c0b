// The arithmetic of label sheets: sizes from a canvas and the printer's units, text boxes and
// their clipping, centring, page counts and the settings check.
#include "directories/labels/LabelGeometry.h"

#include "resources/strings/StringIds.h"

#include <gtest/gtest.h>

namespace {

namespace G = LabelGeometry;

// A4 at 254 dots per inch less 5 mm limits: a canvas of 2000 x 2870 dots of 0.1 mm.
LabelLayout ComputedLayout(int across = 3, int down = 8) {
    LabelLayout layout;
    layout.SetValue(LabelsAcross, across);
    layout.SetValue(LabelsDown, down);
    (void)layout.AddField(1);
    // The last two arguments are the tenths of a millimetre per dot, across and upward. At 1.0 the
    // device values and the stored lengths are the same numbers, which keeps the expected values
    // easy to follow.
    G::Compute(layout, 2000, 2870, 1.0L, 1.0L);
    return layout;
}

// The unprintable limits of 50 on each side are added to the canvas: 2000 + 100 = 2100 and 2870 +
// 100 = 2970. Divided by 3 and 8 this gives 700 and 371, the rest of the division being dropped.
// The label margins of 10 on each side then leave 680 and 351 for the text.
TEST(LabelGeometryTest, SizesComeFromTheWholeSheet) {
    const LabelLayout layout = ComputedLayout();
    EXPECT_EQ(layout.Value(DevicePageWidth), 2100);
    EXPECT_EQ(layout.Value(DevicePageHeight), 2970);
    EXPECT_EQ(layout.Value(DeviceLabelWidth), 700);
    EXPECT_EQ(layout.Value(DeviceLabelHeight), 371);
    EXPECT_EQ(layout.Value(DeviceTextWidth), 680);
    EXPECT_EQ(layout.Value(DeviceTextHeight), 351);
    EXPECT_EQ(layout.Value(LabelWidth), 700);
    EXPECT_EQ(layout.Value(LabelHeight), 371);
}

TEST(LabelGeometryTest, UpwardLengthsTakeTheVerticalUnit) {
    LabelLayout layout;
    G::Compute(layout, 2000, 1435, 1.0L, 2.0L); // 254 dpi across, 127 upward
    EXPECT_EQ(layout.Value(DeviceLimitTop), 25);
    EXPECT_EQ(layout.Value(DeviceLimitLeft), 50);
    EXPECT_EQ(layout.Value(DeviceLabelHeight), 185);
    // Converted back from the rounded dots: (1435 + 25 + 25) / 8 gives 185, and 185 times 2 is
    // 370, not the 371 of the finer device.
    EXPECT_EQ(layout.Value(LabelHeight), 370);
    EXPECT_EQ(layout.Value(DeviceLabelWidth), 700);
}

TEST(LabelGeometryTest, BoxesStandInTheirPlacesAndAreCutToTheCanvas) {
    const LabelLayout layout = ComputedLayout();
    // The values are left, bottom, right and top, with y growing upward from the canvas's bottom.
    // Seven rows of 371 lie below row 1, so its bottom is 2597 + 10 - 50 = 2557. The left edge is
    // 10 - 50 = -40, as the label begins in the unprintable limit.
    EXPECT_EQ(G::TextBox(layout, 1, 1), (LabelBox{-40, 2557, 640, 2908}));
    EXPECT_EQ(G::Clip(G::TextBox(layout, 1, 1), 2000, 2870), (LabelBox{0, 2557, 640, 2870}));
    EXPECT_EQ(G::TextBox(layout, 3, 8), (LabelBox{1360, -40, 2040, 311}));
    EXPECT_EQ(G::Clip(G::TextBox(layout, 3, 8), 2000, 2870), (LabelBox{1360, 0, 2000, 311}));
}

TEST(LabelGeometryTest, CentringKeepsTheTextInsideTheClippedBox) {
    LabelLayout layout = ComputedLayout();
    const LabelBox box = G::TextBox(layout, 1, 1);
    const LabelBox clipped = G::Clip(box, 2000, 2870);
    // The unclipped box is centred on 300, so a text 100 wide starts at 250. One 660 wide would
    // start at -30 and is moved to 0.
    EXPECT_EQ(G::TextX(layout, box, clipped, 100), 250);
    EXPECT_EQ(G::TextX(layout, box, clipped, 660), 0) << "left of the canvas";
    // TextY gives the top of the text: 2908 less half of the free 251 is 2783. At a height of 300
    // it would be 2883, beyond the canvas, and is held at 2870.
    EXPECT_EQ(G::TextY(layout, box, clipped, 100), 2783);
    EXPECT_EQ(G::TextY(layout, box, clipped, 300), 2870) << "above the canvas";
    const LabelBox low = G::TextBox(layout, 3, 8);
    const LabelBox lowClipped = G::Clip(low, 2000, 2870);
    EXPECT_EQ(G::TextX(layout, low, lowClipped, 660), 2000 - 660 - 1) << "reaching the canvas right";
    EXPECT_EQ(G::TextY(layout, low, lowClipped, 320), 321) << "below the canvas bottom";
    // Without centring the text starts at the left and top of the clipped box, not of the full
    // one.
    layout.SetValue(CentreHorizontally, 0);
    layout.SetValue(CentreVertically, 0);
    EXPECT_EQ(G::TextX(layout, box, clipped, 100), 0);
    EXPECT_EQ(G::TextY(layout, box, clipped, 100), 2870);
}

// Starting at label 2 across and 3 down skips 2 rows of 3 and one more, 7 of the 24 places. So 17
// labels fit on the first page and the 18th needs a second. An empty list still counts as one
// page.
TEST(LabelGeometryTest, PagesHoldTheListCopiesTimesFromTheFirstLabel) {
    const struct {
        int across, down, firstAcross, firstDown, copies, labels;
        long long toPrint, pages;
    } cases[] = {
        {3, 8, 2, 3, 1, 17, 17, 1},
        {3, 8, 2, 3, 1, 18, 18, 2},
        {3, 8, 1, 1, 3, 10, 30, 2},
        {3, 4, 1, 1, 2, 12, 24, 2},
        {3, 8, 1, 1, 30, 1, 30, 2},
        {3, 8, 1, 1, 1, 0, 0, 1},
        {10, 10, 1, 1, 1000000, 10, 10000000, 100000},
    };
    for (const auto& c : cases) {
        LabelLayout layout = ComputedLayout(c.across, c.down);
        layout.SetValue(FirstLabelAcross, c.firstAcross);
        layout.SetValue(FirstLabelDown, c.firstDown);
        layout.SetValue(Copies, c.copies);
        EXPECT_EQ(G::LabelsToPrint(layout, c.labels), c.toPrint);
        EXPECT_EQ(G::PageCount(layout, c.labels), c.pages) << c.labels << " x " << c.copies;
    }
    // No labels across means none per page. The page count must then be 1 and not a division by
    // zero.
    LabelLayout none = ComputedLayout(0, 8);
    EXPECT_EQ(G::LabelsPerPage(none), 0);
    EXPECT_EQ(G::PageCount(none, 5), 1);
}

TEST(LabelGeometryTest, TheSettingsCheckReportsTheLastFailingTest) {
    const auto error = [](auto change) {
        LabelLayout layout;
        (void)layout.AddField(1);
        // The change comes before Compute because the size tests look at the computed values.
        change(layout);
        G::Compute(layout, 2000, 2870, 1.0L, 1.0L);
        return G::SettingsError(layout);
    };
    EXPECT_EQ(error([](LabelLayout&) {}), 0);
    EXPECT_EQ(error([](LabelLayout& l) { l.SetValue(LabelsAcross, 0); }), kStrLabelCountsWrong);
    // Both settings are wrong, and the copies, tested after the counts, give the message.
    EXPECT_EQ(error([](LabelLayout& l) {
                  l.SetValue(LabelsAcross, 0);
                  l.SetValue(Copies, 0);
              }),
              kStrLabelCopiesWrong);
    // The sheet has 8 rows, so 9 lies just beyond the last.
    EXPECT_EQ(error([](LabelLayout& l) { l.SetValue(FirstLabelDown, 9); }), kStrFirstLabelWrong);
    EXPECT_EQ(error([](LabelLayout& l) { l.SetValue(FirstLabelAcross, -2); }), kStrFirstLabelWrong);
    EXPECT_EQ(error([](LabelLayout& l) { l.SetValue(PageTopMargin, 3000); }), kStrLabelSizeWrong);
    // A margin as wide as the 700 of the label leaves no room for text.
    EXPECT_EQ(error([](LabelLayout& l) { l.SetValue(LabelLeftMargin, 700); }), kStrLabelSizeWrong);
    EXPECT_EQ(error([](LabelLayout& l) { l.SetValue(PageLeftMargin, -2000000000); }), kStrLabelSizeWrong)
        << "a size beyond an int";
    EXPECT_EQ(error([](LabelLayout& l) { l.ClearFields(); }), kStrNoLabelFields);
    EXPECT_EQ(error([](LabelLayout& l) {
                  l.SetValue(LabelsDown, -1);
                  l.SetValue(FirstLabelDown, 0);
              }),
              kStrLabelCountsWrong)
        << "the first label is not tested without counts";
}

} // namespace
