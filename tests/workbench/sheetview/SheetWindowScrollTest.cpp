// The scroll bars of the grid window and its cell interface: thumbs of long tables, thumb sizes,
// moves at the ends, column thumbs, going to a far cell, titles, stores on the cursor cell, appended lines
// and the refresh after lines went away.
#include "GridFixture.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"

namespace {

class GridScrollTest : public GridTest {
protected:
    // The first scroll event of a window that is not engaged only engages it (the top line is not
    // the last one here, so a line step is reported).
    void Engage() {
        if (!m_window->isEngaged()) Driver().Scroll(SheetWindow::kVertScrollBarId, ScrollLineForward);
        ASSERT_TRUE(m_window->isEngaged());
    }
    kit::test::DialogDriver Driver() { return kit::test::DialogDriver(*m_window); }
    int VertThumb() { return Driver().ThumbPosition(SheetWindow::kVertScrollBarId); }
};

TEST_F(GridScrollTest, FromThirtyThousandLinesAPositionStandsForTenLines) {
    const struct {
        int lines;
        int top;
        int thumb;
        int high;
    } cases[] = {{29999, 12345, 12345, 29998}, {30000, 12345, 1234, 2999}};
    for (const auto& c : cases) {
        SheetWindow& w = MakeWindow({{1, 50}}, c.lines);
        w.Scroller().SetTopLine(c.top);
        EXPECT_EQ(VertThumb(), c.thumb) << c.lines;
        EXPECT_EQ(Driver().ScrollRange(SheetWindow::kVertScrollBarId).High(), c.high) << c.lines;
    }
    Engage();
    m_window->Scroller().SetTopLine(0);
    ASSERT_TRUE(Driver().Scroll(SheetWindow::kVertScrollBarId, ScrollThumb, 1234));
    EXPECT_EQ(m_window->TopLine(), 12340);
    ASSERT_TRUE(Driver().Scroll(SheetWindow::kVertScrollBarId, ScrollThumb, 2999));
    EXPECT_EQ(m_window->TopLine(), 29990);
}

// The whole lines shown from the top line on.
int WholeLinesShown(const SheetWindow& w) {
    return w.Layout().LastVisibleLine(1) - w.TopLine() + 1;
}

TEST_F(GridScrollTest, TheVerticalThumbIsAsLongAsTheLinesThatFit) {
    SheetWindow& w = MakeWindow({{1, 50}}, 1000, {400, 600});
    const int fit = WholeLinesShown(w);
    ASSERT_GT(fit, 30);
    EXPECT_EQ(w.Scroller().VertThumbSize(), fit);
    w.Scroller().SetTopLine(999); // the room below the last line counts as lines of its height
    EXPECT_EQ(w.Scroller().VertThumbSize(), fit);
    for (int i = 500; i < 600; ++i)
        w.Lines().At(i)->SetTextRows(3);
    w.Scroller().SetTopLine(500);
    EXPECT_EQ(w.Scroller().VertThumbSize(), WholeLinesShown(w));
    EXPECT_LT(w.Scroller().VertThumbSize(), fit / 2);
    // A lower window shows fewer lines.
    const Dimension size = w.GetSize();
    w.Scroller().SetTopLine(0);
    w.ChangeSize(Dimension(size.width, size.height - 300));
    EXPECT_EQ(w.Scroller().VertThumbSize(), WholeLinesShown(w));
    EXPECT_LT(w.Scroller().VertThumbSize(), fit);
    // From 30000 lines on a position stands for ten lines, and so does the thumb.
    SheetWindow& big = MakeWindow({{1, 50}}, 30000, {400, 600});
    EXPECT_EQ(big.Scroller().VertThumbSize(), fit / SheetWindow::kLineScale);
}

// A short table shown whole has nothing to scroll to: its thumb fills the track, and takes its own
// size again once the table is scrolled or grows past the window.
TEST_F(GridScrollTest, AShortTableShownWholeHasAThumbThatFillsTheTrack) {
    SheetWindow& w = MakeWindow({{1, 50}}, 3, {400, 600});
    const int track = Driver().TrackLength(SheetWindow::kVertScrollBarId);
    ASSERT_GT(track, 100);
    EXPECT_GE(Driver().ThumbLength(SheetWindow::kVertScrollBarId), track - 1);
    EXPECT_EQ(VertThumb(), 0);
    w.Scroller().SetTopLine(2);
    EXPECT_LT(Driver().ThumbLength(SheetWindow::kVertScrollBarId), track - 1);
    SheetWindow& tall = MakeWindow({{1, 50}}, 1000, {400, 600});
    EXPECT_LT(Driver().ThumbLength(SheetWindow::kVertScrollBarId), track / 4);
    EXPECT_EQ(tall.Scroller().VertThumbSize(), WholeLinesShown(tall));
}

TEST_F(GridScrollTest, TheHorizontalThumbIsAsLongAsTheColumnsThatFit) {
    // 357 pixels for the cells: three columns from column 0, the wide one alone, two at the end.
    SheetWindow& w = MakeWindow({{1, 80}, {2, 80}, {3, 80}, {4, 300}, {5, 80}, {6, 80}}, 5);
    ASSERT_EQ(Driver().ScrollRange(SheetWindow::kHorizScrollBarId).High(), 4);
    const struct {
        int left;
        int thumb;
    } cases[] = {{0, 3}, {3, 1}, {4, 2}};
    for (const auto& c : cases) {
        w.Scroller().SetLeftColumn(c.left);
        EXPECT_EQ(w.Scroller().HorizThumbSize(), c.thumb) << c.left;
    }
    const Dimension size = w.GetSize();
    w.Scroller().SetLeftColumn(0);
    w.ChangeSize(Dimension(size.width + 80, size.height));
    EXPECT_EQ(w.Scroller().HorizThumbSize(), 3);
    w.ChangeSize(Dimension(size.width + 200, size.height));
    EXPECT_EQ(w.Scroller().HorizThumbSize(), 4);
}

// With the thumb as long as a page, page steps and a drag still reach the last line and the
// first one again, ten lines to a position or one.
TEST_F(GridScrollTest, PagesAndTheThumbStillReachBothEnds) {
    const struct {
        int lines;
        int start;
    } cases[] = {{1000, 900}, {30005, 29900}};
    for (const auto& c : cases) {
        SheetWindow& w = MakeWindow({{1, 50}}, c.lines);
        Engage();
        w.Scroller().SetTopLine(c.start);
        for (int i = 0; i < 20; ++i)
            Driver().Scroll(SheetWindow::kVertScrollBarId, ScrollPageForward);
        EXPECT_EQ(w.TopLine(), c.lines - 1) << c.lines;
        EXPECT_EQ(VertThumb(), Driver().ScrollRange(SheetWindow::kVertScrollBarId).High()) << c.lines;
        w.Scroller().SetTopLine(c.lines - c.start);
        for (int i = 0; i < 20; ++i)
            Driver().Scroll(SheetWindow::kVertScrollBarId, ScrollPageBack);
        EXPECT_EQ(w.TopLine(), 0) << c.lines;
        const int high = Driver().ScrollRange(SheetWindow::kVertScrollBarId).High();
        ASSERT_TRUE(Driver().Scroll(SheetWindow::kVertScrollBarId, ScrollThumb, high));
        EXPECT_EQ(w.TopLine(), w.Scroller().LineOfThumb(high)) << c.lines;
        EXPECT_GE(w.TopLine(), c.lines - SheetWindow::kLineScale) << c.lines;
    }
}

TEST_F(GridScrollTest, ALineDownAtTheLastLineMovesNothing) {
    SheetWindow& w = MakeWindow({{1, 50}}, 40);
    Engage();
    w.Scroller().SetTopLine(39);
    m_window->exposed.clear();
    Driver().Scroll(SheetWindow::kVertScrollBarId, ScrollLineForward);
    EXPECT_EQ(w.TopLine(), 39);
    EXPECT_TRUE(m_window->exposed.empty());
    EXPECT_EQ(w.Scroller().ScrollLinesForward(5), 0);
    Driver().Scroll(SheetWindow::kVertScrollBarId, ScrollLineBack);
    EXPECT_EQ(w.TopLine(), 38);
}

TEST_F(GridScrollTest, AColumnThumbMovedByOneShiftsAndByTwoRepaintsTheColumns) {
    SheetWindow& w = MakeWindow({{1, 80}, {2, 80}, {3, 80}, {4, 80}, {5, 80}, {6, 80}, {7, 80}}, 5);
    Engage();
    ASSERT_TRUE(Driver().Scroll(SheetWindow::kHorizScrollBarId, ScrollThumb, 1));
    EXPECT_EQ(w.LeftColumn(), 1);
    ASSERT_EQ(m_window->exposed.size(), 1u);
    EXPECT_EQ(m_window->exposed[0].width, 80);
    m_window->exposed.clear();
    Driver().Scroll(SheetWindow::kHorizScrollBarId, ScrollThumb, 3);
    EXPECT_EQ(w.LeftColumn(), 3);
    ASSERT_EQ(m_window->exposed.size(), 1u);
    EXPECT_EQ(m_window->exposed[0], w.Layout().ColumnsRect());
    EXPECT_EQ(Driver().ScrollRange(SheetWindow::kHorizScrollBarId).High(), 3); // 4 columns fit 357 pixels
}

TEST_F(GridScrollTest, GoingToAFarCellPutsItOnTheLastWholeLine) {
    SheetWindow& w = MakeWindow({{1, 80}, {2, 80}, {3, 80}, {4, 80}, {5, 80}, {6, 80}}, 1000);
    EXPECT_EQ(w.GoToCell(500, 5), 1);
    EXPECT_EQ(w.Layout().LastVisibleLine(1), 500);
    EXPECT_EQ(w.Layout().LastVisibleColumn(1), 5);
    EXPECT_EQ(w.CursorPos(), CellPos(500, 5));
    EXPECT_EQ(w.Selection().TopLeft(), CellPos(500, 5));
    EXPECT_EQ(VertThumb(), w.TopLine());
    w.GoToCell(498, 5); // already wholly visible: nothing moves
    EXPECT_EQ(w.Layout().LastVisibleLine(1), 500);
    w.GoToCell(2000, 9); // limited to the table
    EXPECT_EQ(w.Layout().LastVisibleLine(1), 999);
}

TEST_F(GridScrollTest, TitlesAreCutAfterFiftyCharacters) {
    SheetWindow& w = MakeWindow({{1, 50}}, 1);
    const std::string fifty(50, 'a');
    w.SetTitle(String(fifty.c_str()));
    EXPECT_EQ(Text(w.Title()), fifty);
    w.SetTitle(String((fifty + "b").c_str()));
    EXPECT_EQ(Text(w.Title()), fifty + "...");
    EXPECT_EQ(w.GetCaption().substr(0, 50), fifty);
}

TEST_F(GridScrollTest, AStoreOnTheCursorCellReloadsTheCursor) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}}, 3);
    w.GoToCell(1, 1);
    ASSERT_TRUE(w.SetCellAt(1, 1, String("here")));
    EXPECT_EQ(Text(w.Cursor().Value()), "here");
    ASSERT_TRUE(w.SetCellAt(2, 1, String("there")));
    EXPECT_EQ(Text(w.Cursor().Value()), "here");
    EXPECT_FALSE(w.SetCellAt(9, 1, String("none")));
}

TEST_F(GridScrollTest, AnAppendedLineIsPaintedOnlyWhenVisibleAndAlwaysCounted) {
    SheetWindow& w = MakeWindow({{1, 50}}, 100);
    m_window->exposed.clear();
    ASSERT_TRUE(w.AppendLine());
    EXPECT_TRUE(m_window->exposed.empty());
    EXPECT_EQ(Driver().ScrollRange(SheetWindow::kVertScrollBarId).High(), 100);
    w.Scroller().SetTopLine(95);
    ASSERT_TRUE(w.AppendLine());
    ASSERT_EQ(m_window->exposed.size(), 1u);
    EXPECT_EQ(m_window->exposed[0].y, w.Layout().LineRect(101).y);
}

TEST_F(GridScrollTest, RefreshKeepsOneLineAndTheTopLineInsideTheTable) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}}, 100);
    w.Scroller().SetTopLine(80);
    w.GoToCell(90, 1);
    w.GetTableData()->Lines().Delete(5, 95);
    w.Refresh();
    EXPECT_EQ(w.TopLine(), 4);
    EXPECT_EQ(w.CursorPos(), CellPos(4, 1));
    EXPECT_TRUE(w.isModified());
    w.DeleteAllLines();
    w.Refresh();
    EXPECT_EQ(w.LineCount(), 1);
    EXPECT_EQ(w.CursorPos(), CellPos(0, 0));
}

TEST_F(GridScrollTest, LineHeightsCountTheRowsOfLineBreakColumns) {
    SheetWindow& w = MakeWindow({{1, 37}, {2, 200}}, 3);
    Column column;
    w.GetTableData()->GetDisplayColumnAt(0, column);
    column.SetLineBreak(1);
    w.GetTableData()->SetDisplayColumnAt(0, column);
    Set(0, 1, "abc def ghi"); // three rows of "abc "
    Set(1, 1, "abc");
    Set(2, 2, "a long text in the wide column");
    w.Lines().At(2)->SetTextRows(4);
    w.CalcLineHeights(0, 2);
    EXPECT_EQ(w.Lines().At(0)->TextRows(), 3);
    EXPECT_EQ(w.Lines().At(1)->TextRows(), 0);
    EXPECT_EQ(w.Lines().At(2)->TextRows(), 0);
    EXPECT_EQ(w.Layout().LineHeight(*w.Lines().At(0)), 35);
}

} // namespace
