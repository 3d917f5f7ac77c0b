// The label printer on a recording device: the pages from the first label with the copies, the
// settings check, the character sizes and the text's place, cut rows, the guide page.
#include "LabelFixture.h"

#include "resources/strings/StringIds.h"

namespace {

using Item = kit::test::PrintedItem;

// Checks what a label printer sends to a recording device, item by item, in place of paper. A test
// fills a list of labels and a layout, hands both to a LabelPrinter and starts it; the pages are
// then read back through the fixture's record. The static helpers build the expected texts, while
// TextItems fetches the printed texts with their positions and sizes. The layout is set up before
// the printer gets it, and the check calls, where used, come before Start.
class LabelPrinterTest : public LabelTest {
protected:
    // Prints the labels with the layout; the printer's result.
    int Print(LineList& labels, const LabelLayout& layout) {
        // The range from 1 to -1 prints through to the last page: the tests with two pages get
        // both of them.
        LabelPrinter printer(m_frame.get(), nullptr, &labels, layout);
        EXPECT_TRUE(printer.isValid());
        return printer.Start(Range(1, -1));
    }
    // The names run L0 to L999 and then start again at L0, because of the remainder by 1000.
    static std::vector<std::string> Numbered(int first, int count) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back("L" + std::to_string((first + i) % 1000));
        return texts;
    }
    // The whole list is gone through once per copy, so Repeated(2, 2) gives L0, L1, L0, L1 and not
    // L0, L0, L1, L1.
    static std::vector<std::string> Repeated(int count, int times) {
        std::vector<std::string> texts;
        for (int t = 0; t < times; ++t)
            for (int i = 0; i < count; ++i)
                texts.push_back("L" + std::to_string(i));
        return texts;
    }
    // Takes the texts by value, so the caller's list stays whole. A count beyond the list's size
    // would pad it with empty texts.
    static std::vector<std::string> Prefix(std::vector<std::string> texts, std::size_t count) {
        texts.resize(count);
        return texts;
    }
    // The pointers lead into the record itself, so use them before anything else is printed. A
    // page that was not printed makes at() throw, which fails the test.
    std::vector<const Item*> TextItems(int page = 0) const {
        std::vector<const Item*> items;
        for (const Item& item : Record().pages.at(static_cast<std::size_t>(page)).items)
            if (item.kind == Item::Text) items.push_back(&item);
        return items;
    }
};

TEST_F(LabelPrinterTest, PagesStartAtTheFirstLabelAndRepeatTheListCopiesTimes) {
    {
        // Starting in column 2 of row 3 skips 2 * 3 + 1 = 7 of the 24 places, so 17 labels fit on
        // the first page and L17 moves to a second one.
        LineList labels = NumberedLabels(18);
        LabelLayout layout = Layout();
        layout.SetValue(FirstLabelAcross, 2);
        layout.SetValue(FirstLabelDown, 3);
        Print(labels, layout);
        EXPECT_EQ(PrintedTexts(), (std::vector<std::vector<std::string>>{Numbered(0, 17), {"L17"}}));
        // The first label stands in the second column of the third row.
        const Item& first = *TextItems().front();
        // Labels are 700 wide and 371 high here: column 2 runs from 700 to 1400, and row 3, with
        // the 50 taken off, from 692 to 1063.
        EXPECT_GT(first.from.X(), 700);
        EXPECT_LT(first.from.X(), 1400);
        EXPECT_GT(first.from.Y(), 2 * 371 - 50);
        EXPECT_LT(first.from.Y(), 3 * 371 - 50);
    }
    const struct {
        int labels, copies, across, down;
        std::vector<std::vector<std::string>> pages;
    } cases[] = {
        {10, 3, 3, 8, {Prefix(Repeated(10, 3), 24), {"L4", "L5", "L6", "L7", "L8", "L9"}}},
        {12, 2, 3, 4, {Numbered(0, 12), Numbered(0, 12)}},
        {1, 30, 3, 8, {Repeated(1, 24), Repeated(1, 6)}},
    };
    // Ten labels in three copies make 30: 24 fill the first page, ending with L3 of the third
    // copy, so the second begins at L4. The 12 places of the 3 x 4 sheet are filled exactly, which
    // must not add an empty page.
    for (const auto& c : cases) {
        LineList labels = NumberedLabels(c.labels);
        LabelLayout layout = Layout(c.across, c.down);
        layout.SetValue(Copies, c.copies);
        LabelPrinter printer(m_frame.get(), nullptr, &labels, layout);
        // The counts are asked for before Start, so they have to come from the list and layout and
        // not from pages already printed.
        EXPECT_EQ(printer.PageCount(), static_cast<long long>(c.pages.size()));
        EXPECT_EQ(printer.LabelsToPrint(), static_cast<long long>(c.labels) * c.copies);
        EXPECT_EQ(printer.Start(Range(1, -1)), 1);
        EXPECT_EQ(PrintedTexts(), c.pages) << c.labels << " x " << c.copies;
    }
}

TEST_F(LabelPrinterTest, TheSettingsCheckReportsOneMessage) {
    LineList labels = NumberedLabels(1);
    const struct {
        int across, copies, fields;
        int message;
    } cases[] = {
        {0, 1, 1, kStrLabelCountsWrong},
        {0, 0, 1, kStrLabelCopiesWrong},
        {3, 1, 0, kStrNoLabelFields},
        {3, 1, 1, 0},
    };
    // With both the count across and the copies at 0 only the copies are reported, which fixes the
    // order of the checks. A message of 0 marks the case that passes.
    for (const auto& c : cases) {
        ClearMessages();
        LabelLayout layout = Layout(c.across);
        layout.SetValue(Copies, c.copies);
        if (!c.fields) layout.ClearFields();
        LabelPrinter printer(m_frame.get(), nullptr, &labels, layout);
        EXPECT_EQ(printer.CheckSettings(), c.message ? 0 : 1);
        EXPECT_EQ(Messages().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(LastMessageHas(c.message)) << c.message;
        }
    }
}

TEST_F(LabelPrinterTest, AutomaticSizeTakesTheLargestStyleThatFitsAndCentresTheText) {
    LineList labels;
    labels.Append(LabelOf({"AB"}));
    LabelLayout layout = Layout();
    LabelPrinter printer(m_frame.get(), nullptr, &labels, layout);
    EXPECT_EQ(printer.CheckLabels(), 1);
    EXPECT_EQ(Messages().size(), 0u);
    ASSERT_EQ(printer.Start(Range(1, -1)), 1);
    const std::vector<const Item*> items = TextItems();
    ASSERT_EQ(items.size(), 1u);
    // Two characters 7 wide give the 14 in the sum below, and half of 341 is rounded down to 170,
    // hence 2908 - 170 = 2738.
    EXPECT_EQ(items[0]->pointSize, 14);
    // Centred in the box (-40, 2557)-(640, 2908): x = -40 + (680 - 14) / 2, the row's top at
    // y = 2908 - (351 - 10) / 2 upwards, its text bottom 12 below that on the canvas.
    EXPECT_EQ(items[0]->from, Point(293, kCanvasHeight - 2738 + 12));
}

TEST_F(LabelPrinterTest, ALabelThatFitsNowhereIsReportedOnceInTheCheckAndOnceWhilePrinting) {
    LineList labels;
    labels.Append(LabelOf({"R1", "R2", "R3", "R4", "R5"}));
    // Text boxes 17 high: one row of 10 fits. The first row of labels lies beyond the canvas.
    LabelLayout layout = Layout(3, 80);
    // Three copies starting in the second row take the three places of that one row. Each shows
    // only R1, as five rows of 10 cannot go into a height of 17.
    layout.SetValue(FirstLabelDown, 2);
    layout.SetValue(Copies, 3);
    LabelPrinter printer(m_frame.get(), nullptr, &labels, layout);
    ASSERT_EQ(printer.CheckSettings(), 1);
    printer.CheckLabels();
    EXPECT_EQ(MessageCount(kStrLabelTextTooLong), 1);
    ASSERT_EQ(printer.Start(Range(1, -1)), 1);
    // The count includes the message from CheckLabels, so 2 means that printing added a single one
    // for all three copies.
    EXPECT_EQ(MessageCount(kStrLabelTextTooLong), 2);
    const std::vector<const Item*> items = TextItems();
    ASSERT_EQ(items.size(), 3u) << "the first row of each copy; the lower rows are left out";
    EXPECT_EQ(items[0]->text, "R1");
    // When no size fits, the automatic choice ends at 8 points and still prints what it can.
    EXPECT_EQ(items[0]->pointSize, 8);
}

TEST_F(LabelPrinterTest, AFixedSizeIsKeptWhenTheLabelDoesNotFit) {
    LineList labels;
    labels.Append(LabelOf({"R1", "R2", "R3", "R4", "R5"}));
    LabelLayout layout = Layout(3, 80);
    layout.SetValue(FirstLabelDown, 2);
    // Automatic sizing has to be switched off as well, so that the chosen 10 points count. The
    // text that fell to 8 points under automatic sizing now stays at 10.
    layout.SetValue(AutomaticCharSize, 0);
    layout.SetValue(CharSize10, 1);
    LabelPrinter printer(m_frame.get(), nullptr, &labels, layout);
    printer.CheckLabels();
    EXPECT_EQ(MessageCount(kStrLabelTextTooLong), 1);
    ASSERT_EQ(printer.Start(Range(1, -1)), 1);
    EXPECT_EQ(TextItems().at(0)->pointSize, 10);
}

TEST_F(LabelPrinterTest, ARowWiderThanTheLabelIsCutAtItsEnd) {
    LineList labels;
    labels.Append(LabelOf({std::string(80, 'x')}));
    Print(labels, Layout(8, 8)); // text boxes from -40 to 202 across
    const std::vector<const Item*> items = TextItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->from.X(), 0) << "centred text kept inside the canvas";
    // 80 characters of 7 would need 560 dots. From 0 to 202 there are 203, which is exactly 29 *
    // 7.
    EXPECT_EQ(items[0]->text, std::string(29, 'x')) << "202 + 1 dots of 7";
}

TEST_F(LabelPrinterTest, TheGuidePageFramesTheCanvasAndMarksTheTop) {
    LineList labels;
    LabelPrinter printer(m_frame.get(), nullptr, &labels, Layout());
    // The guide page needs no labels: the list is empty, yet one page comes out.
    printer.SetGuidePage();
    ASSERT_EQ(printer.Start(Range(1, -1)), 1);
    ASSERT_EQ(Record().pages.size(), 1u);
    std::vector<std::pair<Point, Point>> lines;
    for (const Item& item : Record().pages[0].items)
        if (item.kind == Item::Line) lines.emplace_back(item.from, item.to);
    const Point corners[] = {
        {0, 0}, {kCanvasWidth - 1, 0}, {kCanvasWidth - 1, kCanvasHeight - 1}, {0, kCanvasHeight - 1}};
    ASSERT_EQ(lines.size(), 4u);
    // The frame is expected as one closed path in the order of the corners; the remainder by 4
    // leads the last line back to (0, 0).
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], std::make_pair(corners[i], corners[(i + 1) % 4]));
    const std::vector<const Item*> items = TextItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->text, "Top");
    EXPECT_EQ(items[0]->from, Point(kCanvasWidth / 2, 20));
}

} // namespace
