// The grid window under the mouse and its scroll bars: selections by region, the column-width
// drag, the capture, double clicks, the engaged rule and auto-scroll.
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "tests/workbench/sheetview/InteractionFixture.h"

#include <cmath>

namespace {

// Press and release at one point. Tests that look at the state between the two send the events one
// by one.
void Click(Window& window, Point p, int button = MouseLeft) {
    kit::test::SendMouse(window, EvMouseButtonDn, p, button);
    kit::test::SendMouse(window, EvMouseButtonUp, p, button);
}

Point InCell(const SheetWindow& window, int line, int position) {
    Rectangle cell;
    window.Layout().CellRect(CellPos(line, position), cell);
    // Three pixels inside the cell, because the pixel on its left or upper edge would be counted
    // to the neighbour.
    return Point(cell.x + 3, cell.y + 3);
}

int HeadingY(const SheetWindow& window) {
    // Half a heading row below the top of the grid, so the point lies in the headings whatever x
    // the caller adds.
    return window.Layout().GridTop() + window.RowHeight() / 2;
}

} // namespace

TEST_F(InteractionTest, AHeadingPressSelectsTheColumnUpToFourPixelsBeforeItsEdge) {
    InputWindow& window = MakeWindow({{1, 60}, {2, 60}}, 4);
    const int r = window.Layout().ColumnRect(0).Right();
    // The fourth pixel before the right edge still selects the column; from the third one on, a
    // press takes hold of the edge to change the width.
    Click(window, Point(r - 4, HeadingY(window)));
    EXPECT_EQ(window.Selection().isWholeColumns(), 1);
    EXPECT_EQ(window.CursorPos(), CellPos(0, 0));
    EXPECT_EQ(window.ResizedColumn(), -1);
    // Takes back the whole-column selection of the click before, so that the check during the drag
    // can fail if the press selects the column again.
    window.GoToCell(2, 1);
    kit::test::SendMouse(window, EvMouseButtonDn, Point(r - 3, HeadingY(window)), MouseLeft);
    EXPECT_EQ(window.ResizedColumn(), 0);
    EXPECT_EQ(window.Selection().isWholeColumns(), 0) << "the selection stays during a width drag";
    // The new width is the distance from the column's left edge to the point of release, 45
    // pixels. No mouse move is needed in between.
    kit::test::SendMouse(window, EvMouseButtonUp,
                         Point(window.Layout().ColumnRect(0).Left() + 45, HeadingY(window)), MouseLeft);
    Column column;
    window.GetTableData()->GetDisplayColumnAt(0, column);
    EXPECT_EQ(column.PixelWidth(), 45);
    // The stored width is the pixel width converted by the device unit, with the fraction cut off.
    EXPECT_EQ(column.Width(), static_cast<int>(std::trunc(45 * window.DeviceUnitY())));
    EXPECT_EQ(window.GetTableData()->GetColumnSet(1).ColumnAt(0)->PixelWidth(), 45) << "the view keeps it";
    EXPECT_EQ(window.CursorPos(), CellPos(2, 1));
    EXPECT_EQ(window.ResizedColumn(), -1);
}

TEST_F(InteractionTest, AWidthDragReleasedLeftOfItsColumnAppliesNothing) {
    InputWindow& window = MakeWindow({{1, 60}, {2, 60}}, 4);
    const Rectangle second = window.Layout().ColumnRect(1);
    kit::test::SendMouse(window, EvMouseButtonDn, Point(second.Right() - 1, HeadingY(window)), MouseLeft);
    // Five pixels left of the column would mean a width of -5. The drag ends as usual, but the
    // column keeps its 60 pixels and the worksheet is not marked as changed.
    kit::test::SendMouse(window, EvMouseButtonUp, Point(second.Left() - 5, HeadingY(window)), MouseLeft);
    Column column;
    window.GetTableData()->GetDisplayColumnAt(1, column);
    EXPECT_EQ(column.PixelWidth(), 60);
    EXPECT_EQ(window.ResizedColumn(), -1);
    EXPECT_EQ(m_worksheet->isModified(), 0);
}

TEST_F(InteractionTest, RegionsSelectTheSheetLinesAndCells) {
    InputWindow& window = MakeWindow({{1, 60}, {2, 60}}, 6);
    // The corner above the line numbers selects the whole sheet, which shows as whole lines and
    // whole columns at once.
    Click(window, Point(3, HeadingY(window)));
    EXPECT_EQ(window.Selection().isWholeLines() && window.Selection().isWholeColumns(), 1);
    Click(window, Point(3, InCell(window, 3, 0).y));
    EXPECT_EQ(window.Selection().isWholeLines(), 1);
    EXPECT_EQ(window.Selection().TopLeft().GetLine(), 3);
    EXPECT_EQ(window.CursorPos(), CellPos(3, 0));
    Click(window, InCell(window, 4, 1));
    EXPECT_EQ(window.CursorPos(), CellPos(4, 1));
    EXPECT_EQ(window.Selection().isWholeLines(), 0);
}

TEST_F(InteractionTest, OnlyALeftPressCapturesTheMouseAndItsReleaseEndsIt) {
    InputWindow& window = MakeWindow({{1, 60}, {2, 60}}, 6);
    kit::test::SendMouse(window, EvMouseButtonDn, InCell(window, 2, 1), MouseRight);
    // A right press moves the cursor like a left one, but must leave the mouse free.
    EXPECT_EQ(window.CursorPos(), CellPos(2, 1));
    EXPECT_EQ(kit::test::HoldsMouseCapture(window), 0);
    kit::test::SendMouse(window, EvMouseButtonUp, InCell(window, 2, 1), MouseRight);
    kit::test::SendMouse(window, EvMouseButtonDn, InCell(window, 4, 0), MouseLeft);
    EXPECT_EQ(kit::test::HoldsMouseCapture(window), 1);
    kit::test::SendMouse(window, EvMouseButtonUp, InCell(window, 4, 0), MouseLeft);
    EXPECT_EQ(window.CursorPos(), CellPos(4, 0));
    EXPECT_EQ(kit::test::HoldsMouseCapture(window), 0);
}

TEST_F(InteractionTest, DoubleClicksReachTheWorksheetByRegion) {
    InputWindow& window = MakeWindow({{7, 60}, {9, 60}}, 6);
    // The points lie in the corner, a heading, a line number and a cell, in the order of the
    // expected calls.
    const Point points[] = {Point(3, HeadingY(window)),
                            Point(window.Layout().ColumnRect(1).Left() + 10, HeadingY(window)),
                            Point(3, InCell(window, 2, 0).y), InCell(window, 3, 1)};
    for (const Point& p : points)
        kit::test::SendMouse(window, EvMouseButtonDblClk, p, MouseLeft);
    // A direction that the region doesn't have is reported as -1. Columns are given by id, so the
    // second column appears as 9 and not as position 1.
    const std::vector<CellPos> expected = {CellPos(-1, -1), CellPos(-1, 9), CellPos(2, -1), CellPos(3, 9)};
    EXPECT_EQ(m_worksheet->doubleClicks, expected);
}

TEST_F(InteractionTest, AfterDeactivationTheFirstPressKeepsABlockButMovesFromASingleCell) {
    InputWindow& window = MakeWindow({{1, 60}, {2, 60}}, 6);
    kit::test::SendMouse(window, EvMouseButtonDn, InCell(window, 0, 0), MouseLeft);
    // Dragging from (0, 0) to (2, 1) makes the block that the first press after the deactivation
    // has to leave alone.
    kit::test::SendMouse(window, EvMouseMove, InCell(window, 2, 1), MouseLeft);
    kit::test::SendMouse(window, EvMouseButtonUp, InCell(window, 2, 1), MouseLeft);
    ASSERT_EQ(window.Selection().BottomRight(), CellPos(2, 1));
    window.Deactivate();
    Click(window, InCell(window, 4, 0));
    EXPECT_EQ(window.Selection().BottomRight(), CellPos(2, 1)) << "the first press only activates";
    Click(window, InCell(window, 4, 0));
    EXPECT_EQ(window.CursorPos(), CellPos(4, 0));
    // Now only the cell (4, 0) is selected, so there is no block to keep and the first press moves
    // the cursor.
    window.Deactivate();
    Click(window, InCell(window, 5, 1));
    EXPECT_EQ(window.CursorPos(), CellPos(5, 1)) << "a single cell moves at once";
}

TEST_F(InteractionTest, AWholeLineDragAboveTheHeadingsScrollsOneLinePerIdleStep) {
    InputWindow& window = MakeWindow({{1, 60}}, 100);
    // The idle steps are given to the frame, so the window must be its active one to receive them.
    m_frame->SetActiveSheetWindow(&window);
    window.Scroller().SetTopLine(10);
    window.RePaint();
    const Point lineNumber(3, InCell(window, 12, 0).y);
    kit::test::SendMouse(window, EvMouseButtonDn, lineNumber, MouseLeft);
    // Moving up into the headings scrolls one line at once, from 10 to 9, and turns auto-scroll
    // on; the two idle steps that follow bring the top line to 7.
    kit::test::SendMouse(window, EvMouseMove, Point(3, window.Layout().GridTop() + 2), MouseLeft);
    EXPECT_EQ(window.TopLine(), 9);
    EXPECT_EQ(window.AutoScrollMode(), 1);
    m_frame->IdleTick(0);
    m_frame->IdleTick(0);
    EXPECT_EQ(window.TopLine(), 7);
    EXPECT_EQ(window.Selection().TopLeft().GetLine(), 7);
    // The line pressed first stays the lower end while the upper end follows the scrolling, so the
    // selection runs from 7 to 12.
    EXPECT_EQ(window.Selection().BottomRight().GetLine(), 12);
    kit::test::SendMouse(window, EvMouseButtonUp, Point(3, window.Layout().GridTop() + 2), MouseLeft);
    EXPECT_EQ(window.AutoScrollMode(), 0);
    // A further idle step after the release must not scroll any more.
    m_frame->IdleTick(0);
    EXPECT_EQ(window.TopLine(), 7);
}

TEST_F(InteractionTest, TheVerticalThumbCountsTenLinesFrom30000Lines) {
    for (int lines : {29999, 30000}) {
        InputWindow& window = MakeWindow({{1, 60}}, lines);
        kit::test::DialogDriver bar(window);
        window.Scroller().SetTopLine(12345);
        EXPECT_EQ(bar.ThumbPosition(SheetWindow::kVertScrollBarId), lines < 30000 ? 12345 : 1234) << lines;
        bar.Scroll(SheetWindow::kVertScrollBarId, ScrollThumb, 2000);
        EXPECT_EQ(window.TopLine(), lines < 30000 ? 2000 : 20000) << lines;
    }
}

TEST_F(InteractionTest, ALineUpNearTheTopOfAScaledTableMovesOneLine) {
    InputWindow& window = MakeWindow({{1, 60}}, 30000);
    kit::test::DialogDriver bar(window);
    window.Scroller().SetTopLine(5);
    bar.Scroll(SheetWindow::kVertScrollBarId, ScrollLineBack);
    EXPECT_EQ(window.TopLine(), 4);
    // The last line of the table is already on top, so a step forward changes nothing.
    window.Scroller().SetTopLine(29999);
    bar.Scroll(SheetWindow::kVertScrollBarId, ScrollLineForward);
    EXPECT_EQ(window.TopLine(), 29999);
}

// The wheel turned over the cells scrolled nothing: only a wheel over the bar itself moved it.
TEST_F(InteractionTest, TheWheelOverTheCellsScrollsTheLinesAndAcrossTheColumns) {
    // Eight columns of 100 pixels and 100 lines are more than the window shows, which leaves room
    // to scroll both ways.
    InputWindow& window =
        MakeWindow({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}, {7, 100}, {8, 100}}, 100);
    const Point over = InCell(window, 2, 1);
    kit::test::SendWheel(window, over, 2);
    // How many lines a notch scrolls is left open; the later checks only compare with this value.
    // Two notches down and one back must end between 0 and it.
    const int down = window.TopLine();
    EXPECT_GT(down, 0);
    EXPECT_EQ(kit::test::DialogDriver(window).ThumbPosition(SheetWindow::kVertScrollBarId), down);
    kit::test::SendWheel(window, over, -1);
    EXPECT_LT(window.TopLine(), down);
    EXPECT_GT(window.TopLine(), 0);
    // The additional 1 turns the wheel across, so the left column moves instead of the top line.
    kit::test::SendWheel(window, over, 1, 1);
    const int across = window.LeftColumn();
    EXPECT_GT(across, 0);
    // Kept to prove that a wheel turned with Shift does not also scroll the lines.
    const int top = window.TopLine();
    kit::test::SendWheel(window, over, 1, 0, KeyShift);
    EXPECT_GT(window.LeftColumn(), across) << "Shift turns the wheel across";
    EXPECT_EQ(window.TopLine(), top);
    EXPECT_EQ(window.CursorPos(), CellPos(0, 0)) << "the wheel moves the view, not the cursor";
}
