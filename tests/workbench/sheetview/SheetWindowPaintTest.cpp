// What the grid window paints: grid lines, headings, the cursor frame, the colours of negative
// numbers and of the system scheme, page breaks, the block and copy-block marks; and that a
// partial expose or a shifted scroll leaves the same image as a full repaint.
#include "GridFixture.h"

#include "kit/base/SystemValues.h"
#include "sheetview/CopyBlock.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"

namespace {

const Color kFace(192, 192, 192);

class GridPaintTest : public GridTest {
protected:
    Color WindowText() const { return kit::SystemColor(kit::SysColorWindowText); }
    Color Background() const { return kit::SystemColor(kit::SysColorWindow); }
    static Color Inverted(const Color& c) { return Color(255 - c.Red(), 255 - c.Green(), 255 - c.Blue()); }
    // Whether a pixel of the colour lies inside the rectangle.
    int Contains(const Rectangle& r, const Color& color) const {
        for (int y = r.Top(); y < r.Bottom(); ++y)
            for (int x = r.Left(); x < r.Right(); ++x)
                if (At(x, y) == color) return 1;
        return 0;
    }
    Rectangle Cell(int line, int position) const {
        Rectangle r;
        m_window->Layout().CellRect(CellPos(line, position), r);
        return r;
    }
    Rectangle Inside(int line, int position) const {
        const Rectangle r = Cell(line, position);
        return Rectangle(r.x + 2, r.y + 2, r.width - 3, r.height - 3);
    }
    // The block (1, 0)..(3, 1) selected with the cursor on (1, 0), and the copy block (5, 1)..(8, 2).
    void MarkBlocks() {
        CellSelection& selection = m_window->Selection();
        selection.Set(CellPos(1, 0), 0, 0);
        selection.Extend(CellPos(3, 1));
        selection.Show();
        m_window->Cursor().MoveTo(1, 0);
        m_window->Cursor().Show();
        CellSelection copied(m_window.get());
        copied.Set(CellPos(5, 1), 0, 0);
        copied.Extend(CellPos(8, 2));
        CopyBlock& block = *m_frame->GetCopyBlock();
        block.Assign(copied);
        block.Enable();
        block.Show();
    }
};

TEST_F(GridPaintTest, GridLinesHeadingsAndTheCursorFrame) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 60}}, 10);
    const Rectangle cell = Cell(2, 0);
    EXPECT_EQ(At(cell.Right(), cell.Top() + 5), WindowText());   // right grid line
    EXPECT_EQ(At(cell.Left() + 5, cell.Bottom()), WindowText()); // bottom grid line
    EXPECT_EQ(At(cell.Left() + 5, cell.Top() + 5), Background());
    const Rectangle heading = w.Layout().ColumnRect(1);
    EXPECT_EQ(At(heading.Left() + 3, 3), kFace);
    EXPECT_EQ(At(heading.Right(), 5), WindowText());    // outer edge
    EXPECT_EQ(At(heading.Left() + 1, 5), Background()); // light inner edge
    EXPECT_EQ(At(3, cell.Top() + 3), kFace);            // line number button
    w.Cursor().MoveTo(2, 0);
    w.Cursor().Show();
    EXPECT_EQ(At(cell.Left() + 1, cell.Top() + 5), WindowText()); // frame one pixel inside
    EXPECT_EQ(At(cell.Right() - 1, cell.Top() + 5), WindowText());
    EXPECT_EQ(At(cell.Left() + 5, cell.Top() + 1), WindowText());
    EXPECT_EQ(At(cell.Left() + 5, cell.Bottom() - 1), WindowText());
    EXPECT_EQ(At(cell.Left() + 3, cell.Top() + 3), Background());
    w.Cursor().Hide();
    EXPECT_EQ(At(cell.Left() + 1, cell.Top() + 5), Background());
}

TEST_F(GridPaintTest, NegativeNumbersAreRedButNotInTextColumns) {
    MakeWindow({{1, 60, FieldFormat::Number}, {2, 60}}, 3);
    Set(0, 1, "-5");
    Set(0, 2, "-5");
    Set(1, 1, "5");
    RepaintNow();
    const Color red(255, 0, 0);
    EXPECT_TRUE(Contains(Inside(0, 0), red));
    EXPECT_FALSE(Contains(Inside(0, 1), red));
    EXPECT_TRUE(Contains(Inside(0, 1), WindowText()));
    EXPECT_FALSE(Contains(Inside(1, 0), red));
}

TEST_F(GridPaintTest, APageBreakDrawsDotsAcrossAnEmptyCell) {
    MakeWindow({{1, 60}}, 3);
    m_window->GetTableData()->Lines().At(1)->SetPageBreak(1);
    RepaintNow();
    const Rectangle cell = Cell(1, 0);
    const Rectangle dots(cell.Left() + 1, cell.Top() + 1, cell.Width() - 1, 1);
    EXPECT_TRUE(Contains(dots, WindowText()));
    EXPECT_TRUE(Contains(dots, Background()));
    EXPECT_FALSE(
        Contains(Rectangle(cell.Left() + 1, Cell(2, 0).Top() + 1, cell.Width() - 1, 1), WindowText()));
}

TEST_F(GridPaintTest, TheSystemSchemeGivesTextAndGridLinesTheirColour) {
    const Color saved = WindowText();
    const Color darkBlue(0, 0, 128);
    kit::SetSystemColor(kit::SysColorWindowText, darkBlue);
    m_worksheet.reset();
    m_frame = std::make_unique<MainWindow>(); // the screen tools take the scheme when made
    m_frame->Show();
    m_worksheet = std::make_unique<TestWorksheet>(m_frame.get());
    MakeWindow({{1, 60}}, 3);
    kit::SetSystemColor(kit::SysColorWindowText, saved);
    Set(0, 1, "Text");
    RepaintNow();
    EXPECT_EQ(At(Cell(0, 0).Right(), Cell(0, 0).Top() + 4), darkBlue);
    EXPECT_TRUE(Contains(Inside(0, 0), darkBlue));
}

TEST_F(GridPaintTest, TheBlockIsInvertedExceptTheCursorCellAndTheCopyFrameGoesWithItsBlock) {
    MakeWindow({{1, 50}, {2, 50}, {3, 50}}, 12);
    MarkBlocks();
    EXPECT_EQ(At(Inside(2, 1).Left(), Inside(2, 1).Top()), Inverted(Background()));
    EXPECT_EQ(At(Inside(1, 0).Left() + 1, Inside(1, 0).Top() + 1), Background());
    EXPECT_EQ(At(Inside(4, 0).Left(), Inside(4, 0).Top()), Background());
    // The copy block's left edge is dotted over the grid line left of it, and solid again after.
    const Rectangle left = Cell(6, 0);
    const Rectangle edge(left.Right(), left.Top() + 1, 1, left.Height() - 1);
    EXPECT_TRUE(Contains(edge, Background()));
    m_window->ClearCopyBlock();
    EXPECT_FALSE(Contains(edge, Background()));
    EXPECT_FALSE(m_frame->GetCopyBlock()->isEnabled());
}

TEST_F(GridPaintTest, APartialExposeLeavesTheImageOfAFullRepaint) {
    MakeWindow({{1, 50}, {2, 50, FieldFormat::Number}, {3, 50}}, 12);
    Set(2, 1, "Wide text that passes the cell");
    Set(6, 2, "-7");
    MarkBlocks();
    RepaintNow();
    const std::vector<Color> full = GridImage();
    const Rectangle copyStrip(0, Cell(7, 0).Top() + 3, m_window->Layout().GridRect().Width(), 6);
    const Rectangle areas[] = {Inside(2, 1), Cell(1, 0), Cell(3, 1), copyStrip,
                               Rectangle(Cell(5, 1).x - 3, 0, 7, 200)};
    for (const Rectangle& area : areas) {
        m_window->RePaintRect(area);
        m_window->Update();
        EXPECT_EQ(FirstDifference(full, GridImage()), "")
            << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
}

// Held repaints only gather their cells: the last release exposes the block from the first to
// the last cell once, and the image is that of a full repaint.
TEST_F(GridPaintTest, HeldRepaintsExposeTheirCellsOnceAtTheLastRelease) {
    MakeWindow({{1, 50}, {2, 50}, {3, 50}}, 12);
    RepaintNow();
    m_window->exposed.clear();
    {
        RepaintHold outer(m_window.get());
        {
            RepaintHold inner(m_window.get());
            Set(3, 1, "b");
            m_window->RepaintCell(3, 1);
            Set(1, 0, "a");
            m_window->RepaintCell(1, 0);
        }
        m_window->RepaintCell(2, 0);
        m_window->Update();
        EXPECT_TRUE(m_window->exposed.empty());
    }
    m_window->Update();
    ASSERT_EQ(m_window->exposed.size(), 1u);
    const Rectangle first = Cell(1, 0);
    const Rectangle last = Cell(3, 1);
    EXPECT_EQ(m_window->exposed.front(), Rectangle(first.x, first.y, last.x + last.width - first.x + 1,
                                                   last.y + last.height - first.y + 1));
    const std::vector<Color> held = GridImage();
    RepaintNow();
    EXPECT_EQ(FirstDifference(GridImage(), held), "");
}

TEST_F(GridPaintTest, EachShiftedScrollLeavesTheImageOfAFreshPaintAndExposesOnlyTheStrip) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 70}, {3, 50}, {4, 90}, {5, 60}, {6, 80}, {7, 50}, {8, 40}}, 60);
    Set(1, 2, "Long text over the cell edge");
    Set(3, 4, "Right");
    MarkBlocks();
    RepaintNow();
    const struct {
        const char* move;
        int (GridScroller::*scroll)(int);
        int n;
    } moves[] = {
        {"lines forward", &GridScroller::ScrollLinesForward, 3},
        {"lines back", &GridScroller::ScrollLinesBack, 2},
        {"columns forward", &GridScroller::ScrollColumnsForward, 1},
        {"columns forward 2", &GridScroller::ScrollColumnsForward, 2},
        {"columns back", &GridScroller::ScrollColumnsBack, 1},
        {"line back", &GridScroller::ScrollLinesBack, 1},
    };
    for (const auto& m : moves) {
        m_window->exposed.clear();
        ASSERT_TRUE((w.Scroller().*m.scroll)(m.n)) << m.move;
        const std::vector<Color> shifted = GridImage();
        ASSERT_EQ(m_window->exposed.size(), 1u) << m.move;
        const Rectangle strip = m_window->exposed.front();
        EXPECT_TRUE(strip.width < w.Layout().GridRect().width / 2 ||
                    strip.height < w.Layout().GridRect().height / 2)
            << m.move;
        RepaintNow();
        EXPECT_EQ(FirstDifference(GridImage(), shifted), "") << m.move;
    }
    // Going to a cell two lines below the view shifts the lines as well.
    m_window->exposed.clear();
    w.GoToCell(w.Layout().LastVisibleLine(1) + 2, 1);
    const std::vector<Color> shifted = GridImage();
    ASSERT_FALSE(m_window->exposed.empty());
    EXPECT_LT(m_window->exposed.front().height, w.Layout().GridRect().height / 2);
    RepaintNow();
    EXPECT_EQ(FirstDifference(GridImage(), shifted), "");
}

} // namespace

// With the editor strip shown, the headings lie whole below it: their frame and text are drawn
// in the heading row under the strip, and the strip's band holds neither.
TEST_F(GridPaintTest, TheHeadingsLieWholeBelowTheEditorStrip) {
    SheetWindow& w = MakeWindow({{1, 60}, {2, 60}}, 5);
    w.SetEditorActive(1);
    RepaintNow();
    const int top = w.Layout().GridTop();
    ASSERT_GT(top, 0);
    const Rectangle heading = w.Layout().ColumnRect(0);
    EXPECT_EQ(heading.Top(), top);
    EXPECT_EQ(At(heading.Left() + 3, top + 3), kFace);
    EXPECT_EQ(At(heading.Right(), top + 5), WindowText());
    EXPECT_TRUE(
        Contains(Rectangle(heading.Left() + 2, top + 2, heading.width - 4, w.RowHeight() - 3), WindowText()))
        << "the heading text is drawn in its row";
    EXPECT_FALSE(Contains(Rectangle(heading.Left() + 2, 0, heading.width - 4, top - 2), kFace));
}
