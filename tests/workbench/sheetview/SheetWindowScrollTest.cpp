// The scroll bars of the grid window and its cell interface: thumbs of long tables, moves at the
// ends, column thumbs, going to a far cell, titles, stores on the cursor cell, appended lines and
// the refresh after lines went away.
#include "GridFixture.h"

namespace {

class GridScrollTest : public GridTest {
protected:
    // The first scroll event of a window that is not engaged only engages it (the top line is not
    // the last one here, so a line step is reported).
    void Engage() {
        if (!m_window->isEngaged()) Driver().Scroll(SheetWindow::VertScrollBarId, ScrollLineForward);
        ASSERT_TRUE(m_window->isEngaged());
    }
    kit::test::DialogDriver Driver() { return kit::test::DialogDriver(*m_window); }
    int VertThumb() { return Driver().ThumbPosition(SheetWindow::VertScrollBarId); }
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
        w.SetTopLine(c.top);
        EXPECT_EQ(VertThumb(), c.thumb) << c.lines;
        EXPECT_EQ(Driver().ScrollRange(SheetWindow::VertScrollBarId).High(), c.high) << c.lines;
    }
    Engage();
    m_window->SetTopLine(0);
    ASSERT_TRUE(Driver().Scroll(SheetWindow::VertScrollBarId, ScrollThumb, 1234));
    EXPECT_EQ(m_window->TopLine(), 12340);
    ASSERT_TRUE(Driver().Scroll(SheetWindow::VertScrollBarId, ScrollThumb, 2999));
    EXPECT_EQ(m_window->TopLine(), 29990);
}

TEST_F(GridScrollTest, ALineDownAtTheLastLineMovesNothing) {
    SheetWindow& w = MakeWindow({{1, 50}}, 40);
    Engage();
    w.SetTopLine(39);
    m_window->exposed.clear();
    Driver().Scroll(SheetWindow::VertScrollBarId, ScrollLineForward);
    EXPECT_EQ(w.TopLine(), 39);
    EXPECT_TRUE(m_window->exposed.empty());
    EXPECT_EQ(w.ScrollLinesForward(5), 0);
    Driver().Scroll(SheetWindow::VertScrollBarId, ScrollLineBack);
    EXPECT_EQ(w.TopLine(), 38);
}

TEST_F(GridScrollTest, AColumnThumbMovedByOneShiftsAndByTwoRepaintsTheColumns) {
    SheetWindow& w = MakeWindow({{1, 80}, {2, 80}, {3, 80}, {4, 80}, {5, 80}, {6, 80}, {7, 80}}, 5);
    Engage();
    ASSERT_TRUE(Driver().Scroll(SheetWindow::HorizScrollBarId, ScrollThumb, 1));
    EXPECT_EQ(w.LeftColumn(), 1);
    ASSERT_EQ(m_window->exposed.size(), 1u);
    EXPECT_EQ(m_window->exposed[0].width, 80);
    m_window->exposed.clear();
    Driver().Scroll(SheetWindow::HorizScrollBarId, ScrollThumb, 3);
    EXPECT_EQ(w.LeftColumn(), 3);
    ASSERT_EQ(m_window->exposed.size(), 1u);
    EXPECT_EQ(m_window->exposed[0], w.ColumnsRect());
    EXPECT_EQ(Driver().ScrollRange(SheetWindow::HorizScrollBarId).High(), 3); // 4 columns fit 357 pixels
}

TEST_F(GridScrollTest, GoingToAFarCellPutsItOnTheLastWholeLine) {
    SheetWindow& w = MakeWindow({{1, 80}, {2, 80}, {3, 80}, {4, 80}, {5, 80}, {6, 80}}, 1000);
    EXPECT_EQ(w.GoToCell(500, 5), 1);
    EXPECT_EQ(w.LastVisibleLine(1), 500);
    EXPECT_EQ(w.LastVisibleColumn(1), 5);
    EXPECT_EQ(w.CursorPos(), CellPos(500, 5));
    EXPECT_EQ(w.Selection().TopLeft(), CellPos(500, 5));
    EXPECT_EQ(VertThumb(), w.TopLine());
    w.GoToCell(498, 5); // already wholly visible: nothing moves
    EXPECT_EQ(w.LastVisibleLine(1), 500);
    w.GoToCell(2000, 9); // limited to the table
    EXPECT_EQ(w.LastVisibleLine(1), 999);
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
    EXPECT_EQ(Driver().ScrollRange(SheetWindow::VertScrollBarId).High(), 100);
    w.SetTopLine(95);
    ASSERT_TRUE(w.AppendLine());
    ASSERT_EQ(m_window->exposed.size(), 1u);
    EXPECT_EQ(m_window->exposed[0].y, w.LineRect(101).y);
}

TEST_F(GridScrollTest, RefreshKeepsOneLineAndTheTopLineInsideTheTable) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}}, 100);
    w.SetTopLine(80);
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
    EXPECT_EQ(w.LineHeight(*w.Lines().At(0)), 35);
}

} // namespace
