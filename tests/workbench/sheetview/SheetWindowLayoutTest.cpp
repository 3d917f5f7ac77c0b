// Where the grid window's parts lie: heights of lines and rows, the line-number column, hit tests
// on boundary pixels, the visible range and the fitting of the window below the worksheet bar.
#include "GridFixture.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "sheetview/SheetPlacement.h"
#include "shell/windows/InfoPanel.h"
#include "shell/windows/SheetBar.h"

namespace {

TEST_F(GridTest, RowAndLineHeightsFollowTheStyleFontAndTheTextRows) {
    SheetWindow& w = MakeWindow({{1, 50}}, 3);
    EXPECT_EQ(w.RowHeight(), 12); // 10 * 1.2
    Line line;
    const struct {
        int rows;
        // A line without text rows is as high as one with a single row. Each further row adds 10
        // pixels, so three rows give 15 + 2 * 10 = 35.
        int height;
    } cases[] = {{0, 15}, {1, 15}, {3, 35}};
    for (const auto& c : cases) {
        line.SetTextRows(c.rows);
        EXPECT_EQ(w.Layout().LineHeight(line), c.height) << c.rows << " rows";
    }
}

TEST_F(GridTest, TheLineNumberColumnWidensWithTheTopLineAndRepaintsTheGrid) {
    SheetWindow& w = MakeWindow({{1, 50}}, 2000);
    EXPECT_EQ(w.LineNumberWidth(), 28); // "100 "
    w.Scroller().SetTopLine(899);
    RepaintNow();
    EXPECT_EQ(w.LineNumberWidth(), 28); // "999 "
    w.Scroller().SetTopLine(900);
    // Only a 5 by 5 patch is asked for, but the wider number column shifts all the cells, so the
    // last exposed area has to be the whole grid.
    w.RePaintRect(Rectangle(100, 100, 5, 5));
    m_window->Update();
    EXPECT_EQ(w.LineNumberWidth(), 35); // "1000 "
    ASSERT_GE(m_window->exposed.size(), 2u);
    EXPECT_EQ(m_window->exposed.back(), w.Layout().GridRect());
}

TEST_F(GridTest, BoundaryPixelsBelongToTheLeftColumnAndTheUpperLine) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 60}, {3, 40}}, 10);
    // Points are given relative to the first cell, which keeps the rows independent of the heading
    // height and the number column.
    const Rectangle cells = w.Layout().CellsRect();
    const int x0 = cells.Left();
    const int y0 = cells.Top();
    const struct {
        Point p;
        int line;
        int position;
    } cases[] = {
        {{x0, y0}, 0, 0},
        {{x0 + 50, y0 + 15}, 0, 0},
        {{x0 + 51, y0 + 16}, 1, 1},
        {{x0 + 110, y0 + 30}, 1, 1},
        {{x0 + 111, y0 + 31}, 2, 2},
        {{x0 + 150, y0 + 5}, 0, 2},
        {{x0 + 151, y0 + 5}, 0, -1},
        {{x0 + 5, y0 - 1}, -1, 0},
        {{x0 - 1, y0 + 5}, 0, -1},
        {{cells.Right(), y0}, -1, -1},
    };
    for (const auto& c : cases) {
        const CellPos hit = w.Layout().HitTest(c.p);
        EXPECT_EQ(hit.GetLine(), c.line) << c.p.x << "," << c.p.y;
        EXPECT_EQ(hit.GetColumn(), c.position) << c.p.x << "," << c.p.y;
    }
    // The rectangle begins on the shared pixel x0 + 50, although the hit test gives that pixel to
    // column 0.
    EXPECT_EQ(w.Layout().ColumnRect(1),
              Rectangle(x0 + 50, w.Layout().ColumnsRect().Top(), 60, w.Layout().ColumnsRect().Height()));
    EXPECT_TRUE(w.Layout().isInCorner({1, 1}));
    EXPECT_TRUE(w.Layout().isInHeadings({x0 + 1, 1}));
    EXPECT_TRUE(w.Layout().isInLineNumbers({1, y0 + 1}));
    EXPECT_TRUE(w.Layout().isInCells({x0, y0}));
}

TEST_F(GridTest, VisibleRangeCountsWholeAndPartlyVisibleLinesAndColumns) {
    // 400 x 300 canvas: cells 28..384 wide, 12..284 high; 272 / 15 = 18 lines and a part.
    SheetWindow& w = MakeWindow({{1, 100}, {2, 100}, {3, 100}, {4, 100}}, 100);
    EXPECT_EQ(w.Layout().LastVisibleLine(1), 17);
    EXPECT_EQ(w.Layout().LastVisibleLine(0), 18);
    // The area is 356 pixels wide: three columns of 100 fit, the fourth is cut off.
    EXPECT_EQ(w.Layout().LastVisibleColumn(1), 2);
    EXPECT_EQ(w.Layout().LastVisibleColumn(0), 3);
    EXPECT_EQ(w.Layout().TopLineFor(50, 1), 33);
    EXPECT_EQ(w.Layout().TopLineFor(50, 0), 32);
    Rectangle cell;
    EXPECT_FALSE(w.Layout().CellRect(CellPos(19, 0), cell));
    EXPECT_TRUE(cell.isEmpty());
}

TEST_F(GridTest, AColumnWiderThanTheAreaIsStillTheLastWhollyVisibleOne) {
    SheetWindow& w = MakeWindow({{1, 600}, {2, 50}}, 5);
    // The 600 pixels don't fit into the area, yet the answer is column 0 and not -1, so callers
    // get a valid column even then.
    EXPECT_EQ(w.Layout().LastVisibleColumn(1), 0);
    EXPECT_EQ(w.Layout().LastVisibleColumn(0), 0);
    EXPECT_EQ(w.Layout().LeftColumnFor(1, 1), 1);
    w.Scroller().SetLeftColumn(1);
    EXPECT_EQ(w.LeftColumn(), 1); // the range ends at the last column when it alone is wider
}

TEST_F(GridTest, TheBarsAndAreasShareTheCanvas) {
    SheetWindow& w = MakeWindow({{1, 50}}, 5);
    // Taken from the system because the width of the scroll bars depends on the platform; both
    // bars are expected to take this same size from the canvas.
    const int bar = kit::SysValue(kit::SysVertScrollWidth);
    EXPECT_EQ(w.Layout().GridRect(), Rectangle(0, 0, 400 - bar, 300 - bar));
    EXPECT_EQ(w.Layout().CellsRect(), Rectangle(28, 12, 400 - bar - 28, 300 - bar - 12));
    EXPECT_EQ(w.Layout().LinesAreaHeight(), 300 - 12 - bar);
    EXPECT_EQ(w.Layout().ColumnsAreaWidth(), 400 - 28 - bar);
}

TEST_F(GridTest, AWindowReachingAboveTheFrameCanvasKeepsItsBottomEdge) {
    SheetWindow& w = MakeWindow({{1, 50}}, 5);
    w.ChangePosition(Point(30, -40));
    // Read after the move and before the fit, since the expected height is worked out from it.
    const Dimension before = w.GetSize();
    w.FitSize();
    // It ends below the worksheet bar, which lies along the top of the frame's canvas.
    const int bar = m_frame->GetSheetBar()->ReservedHeight();
    ASSERT_GT(bar, 0);
    EXPECT_EQ(w.GetPosition(), Point(30, bar));
    // The top goes from -40 to the lower edge of the bar while the bottom stays: a height of 300
    // and a bar of 30 would leave 300 - 40 - 30 = 230.
    EXPECT_EQ(w.GetSize(), Dimension(before.width, before.height - 40 - bar));
}

TEST_F(GridTest, OnlyAMaximisedWindowShowingTheInformationPanelLeavesItsBandFree) {
    SheetWindow& w = MakeWindow({{1, 50}}, 5);
    w.SetShowsInfoPanel(1);
    EXPECT_EQ(w.Layout().GridBottom(), w.CanvasRect().Height()); // a normal window covers the panel
    w.Show(ShowMaximised);
    const int panel = m_frame->GetInfoPanel()->GetSize().Height();
    // With a panel of no height the maximised and the normal case would give the same bottom, and
    // the test would prove nothing.
    ASSERT_GT(panel, 0);
    EXPECT_EQ(w.Layout().GridBottom(), w.CanvasRect().Height() - panel);
    w.SetShowsInfoPanel(0);
    EXPECT_EQ(w.Layout().GridBottom(), w.CanvasRect().Height());
}

TEST_F(GridTest, AdaptWidthFitsTheWindowToItsColumnsAtTheLeftEdge) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 60}, {3, 40}}, 5);
    w.ChangePosition(Point(70, 20));
    SheetPlacement(w).AdaptWidth();
    const int bar = kit::SysValue(kit::SysVertScrollWidth);
    EXPECT_EQ(w.GetPosition(), Point(0, 20));
    // Scroll bar, number column and the columns (50 + 60 + 40 = 150), with one pixel over; the
    // next check shows that the last column is then wholly visible.
    EXPECT_EQ(w.CanvasRect().Width(), bar + 28 + 150 + 1);
    EXPECT_EQ(w.Layout().LastVisibleColumn(1), 2);
    SetColumns({{1, 500}, {2, 600}});
    // The new columns need 1100 pixels, so the frame's canvas sets the width instead.
    SheetPlacement(w).AdaptWidth(); // never wider than the frame's canvas
    EXPECT_EQ(w.GetSize().width, m_frame->CanvasRect().Width());
}

} // namespace
