// The clipboard text of a block: whole lines within the limit, and any text split back into cells.
#include "core/table/ClipboardBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Cells = std::vector<std::vector<std::string>>;

// The line feed stands between lines and not after the last, so a block of two lines holds just
// one.
TEST(ClipboardWriter, JoinsCellsWithTabsAndLinesWithBareLineFeeds) {
    ClipboardWriter writer;
    EXPECT_EQ(writer.AddLine({"a", "b", "c"}), 1);
    EXPECT_EQ(writer.AddLine({"d", "", "f"}), 1);
    EXPECT_EQ(writer.Text(), "a\tb\tc\nd\t\tf");
    EXPECT_EQ(writer.isCut(), 0);
}

// After an empty first line the text is still empty, so an empty text cannot be taken as the sign
// that no line was added yet.
TEST(ClipboardWriter, AnEmptyFirstLineStillSeparatesTheNext) {
    ClipboardWriter writer;
    writer.AddLine({""});
    writer.AddLine({"x"});
    EXPECT_EQ(writer.Text(), "\nx");
}

TEST(ClipboardWriter, StopsAtTheFirstLineThatDoesNotFitAndKeepsOnlyWholeLines) {
    ClipboardWriter writer;
    // The division drops the remainder of an odd limit, which leaves exactly one character for the
    // line feed between the two halves.
    const std::string half(ClipboardWriter::kLimit / 2, 'x');
    EXPECT_EQ(writer.AddLine({half}), 1);
    EXPECT_EQ(writer.AddLine({half}), 1); // the two halves and the line feed: exactly the limit
    EXPECT_EQ(writer.Text().size(), ClipboardWriter::kLimit);
    EXPECT_EQ(writer.AddLine({""}), 0); // even an empty line needs its line feed
    EXPECT_EQ(writer.isCut(), 1);
    EXPECT_EQ(writer.LineCount(), 2);
    EXPECT_EQ(writer.AddLine({}), 0); // nothing after the cut, though it would fit
    EXPECT_EQ(writer.Text().size(), ClipboardWriter::kLimit);
}

// In each case lineFeeds + 1 is the number of rows and tabs + 1 the number of cells in the widest
// row. The rows themselves may differ in length, as they are not filled up.
struct SplitCase {
    const char* name;
    std::string text;
    int lineFeeds;
    int tabs;
    Cells cells;
};

class ClipboardReading : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ClipboardReading, MeasuresAndSplitsTheText) {
    const SplitCase& c = GetParam();
    const ClipboardExtent extent = MeasureClipboardText(c.text);
    EXPECT_EQ(extent.lineFeeds, c.lineFeeds);
    EXPECT_EQ(extent.tabs, c.tabs);
    EXPECT_EQ(SplitClipboardText(c.text), c.cells);
}

// The lambda turns each case's name into the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardReading,
    ::testing::Values(SplitCase{"Empty", "", 0, 0, {{""}}},
                      SplitCase{"TwoCellsThenOne", "a\tb\nc", 1, 1, {{"a", "b"}, {"c"}}},
                      SplitCase{"WidestLineIsTheLast", "a\nb\tc\td", 1, 2, {{"a"}, {"b", "c", "d"}}},
                      SplitCase{"CrLfIsOneLineEnd", "a\tb\r\nc\r\n", 2, 1, {{"a", "b"}, {"c"}, {""}}},
                      SplitCase{"LoneCrStaysInItsCell", "a\rb", 0, 0, {{"a\rb"}}},
                      SplitCase{"TrailingLineFeedReachesOneLineFurther", "x\n", 1, 0, {{"x"}, {""}}},
                      SplitCase{"EmptyCellsBetweenTabs", "\t\t", 0, 2, {{"", "", ""}}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Empty cells at the start, middle and end of a line must all come back, or the cells after them
// would shift.
TEST(ClipboardReading, ReadsBackWhatTheWriterWrote) {
    ClipboardWriter writer;
    writer.AddLine({"1,5", "", "x y"});
    writer.AddLine({"", "z", ""});
    EXPECT_EQ(SplitClipboardText(writer.Text()), (Cells{{"1,5", "", "x y"}, {"", "z", ""}}));
}
