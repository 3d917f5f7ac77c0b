// The cursor keys at the edges of the table, Tab and Enter past the last cell, and whether a
// block can take a pasted one.
#include "GridFixture.h"

#include "sheetview/CopyBlock.h"

namespace {

// Makes a silent re-placing visible: a cursor set again on the same cell has an unchanged
// position, but the hook would raise the count.
class CountingWorksheet : public TestWorksheet {
public:
    using TestWorksheet::TestWorksheet;
    void CursorMoved(SheetCells*, CellPos) override { ++moves; }
    int moves = 0;
};

// Swaps the fixture's worksheet for the counting one. The tests call MakeWindow after SetUp, so
// their windows come after the swap.
class CursorTest : public GridTest {
protected:
    // The base goes first because the new worksheet needs its frame.
    void SetUp() override {
        GridTest::SetUp();
        m_worksheet = std::make_unique<CountingWorksheet>(m_frame.get());
    }
    // The cast holds only because SetUp put a CountingWorksheet there; a test that replaces
    // m_worksheet must keep that type.
    int Moves() const { return static_cast<CountingWorksheet&>(*m_worksheet).moves; }
    CellPos Cursor() const { return m_window->CursorPos(); }
    // Works on a copy of the column, so the changed copy must be written back to take effect. The
    // position counts displayed columns from 0 and is not the column id. Next-cell moves pass over
    // a protected column.
    void SkipColumn(int position) {
        Column column;
        m_window->GetTableData()->GetDisplayColumnAt(position, column);
        column.SetProtected(1);
        m_window->GetTableData()->SetDisplayColumnAt(position, column);
    }
};

// With 4 lines and 3 columns the corners are (0, 0) and (3, 2), and each key listed would lead out
// of the table or to the cell it starts from.
TEST_F(CursorTest, KeysAtTheEdgesLeaveTheCursorWithoutPlacingItAgain) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}, {3, 50}}, 4);
    const struct {
        int line;
        int column;
        int code;
    } cases[] = {
        {0, 0, CellCursor::MoveLeft}, {0, 0, CellCursor::MoveUp},       {0, 0, CellCursor::MovePreviousCell},
        {0, 0, CellCursor::MoveHome}, {3, 2, CellCursor::MoveRight},    {3, 2, CellCursor::MoveDown},
        {3, 2, CellCursor::MoveEnd},  {3, 2, CellCursor::MoveLastCell}, {0, 0, CellCursor::MoveFirstCell},
    };
    for (const auto& c : cases) {
        w.GoToCell(c.line, c.column);
        // Taken after GoToCell, which may itself call the hook.
        const int before = Moves();
        w.Cursor().KeyMove(c.code);
        EXPECT_EQ(Cursor(), CellPos(c.line, c.column)) << c.code;
        EXPECT_EQ(Moves(), before) << c.code;
    }
    // The last case leaves the cursor at (0, 0), so this is a move that must succeed: it shows
    // that the keys do work and that the selection follows.
    w.Cursor().KeyMove(CellCursor::MoveRight);
    EXPECT_EQ(Cursor(), CellPos(0, 1));
    EXPECT_EQ(w.Selection().TopLeft(), CellPos(0, 1));
}

TEST_F(CursorTest, EnterOnTheLastCellAppendsALineAndSkipsSkippedColumns) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}, {3, 50}}, 3);
    SkipColumn(0);
    w.GoToCell(2, 2);
    w.Cursor().KeyMove(CellCursor::MoveNextCell);
    EXPECT_EQ(w.LineCount(), 4);
    EXPECT_EQ(Cursor(), CellPos(3, 1));
}

TEST_F(CursorTest, EnterBeforeSkippedColumnsGoesToTheNextLine) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}, {3, 50}}, 3);
    SkipColumn(1);
    SkipColumn(2);
    w.GoToCell(0, 0);
    w.Cursor().KeyMove(CellCursor::MoveNextCell);
    EXPECT_EQ(Cursor(), CellPos(1, 0));
    EXPECT_EQ(w.LineCount(), 3);
}

TEST_F(CursorTest, EnterOnTheLastCellOfAProtectedTableStays) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}}, 2);
    w.GetTableData()->SetProtected(1);
    w.GoToCell(1, 1);
    const int before = Moves();
    const int shown = m_modalRuns;
    w.Cursor().KeyMove(CellCursor::MoveNextCell);
    EXPECT_EQ(w.LineCount(), 2);
    EXPECT_EQ(Cursor(), CellPos(1, 1));
    EXPECT_EQ(Moves(), before);
    EXPECT_EQ(m_modalRuns, shown + 1); // message 3019
    // Asked last, so that a message it might show does not disturb the count compared above.
    EXPECT_EQ(w.AppendLine(), 0);
}

TEST_F(CursorTest, ClampBringsTheCursorBackIntoTheTable) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}}, 5);
    w.GoToCell(4, 1);
    w.GetTableData()->Lines().Delete(2, 3);
    w.Cursor().Clamp();
    EXPECT_EQ(Cursor(), CellPos(1, 1));
    w.DeleteAllLines();
    w.Cursor().Clamp();
    // An empty table still gives (0, 0), though no such cell exists; callers learn that from
    // CalcRect, which fails.
    EXPECT_EQ(Cursor(), CellPos(0, 0));
    EXPECT_FALSE(w.Cursor().CalcRect());
}

TEST_F(GridTest, ABlockTakesAPastedBlockOfAFittingSize) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}, {3, 50}}, 6);
    // Sets one corner, extends to the opposite one and then enables the block, as one that is not
    // enabled cannot be pasted.
    const auto block = [&](int line, int column, int toLine, int toColumn) {
        CellSelection b(&w);
        b.Set(CellPos(line, column), 0, 0);
        b.Extend(CellPos(toLine, toColumn));
        b.Enable();
        return b;
    };
    const struct {
        const char* name;
        CellSelection source;
        CellSelection target;
        int fits;
        CellPos bottomRight;
    } cases[] = {
        {"2 lines onto 3", block(0, 0, 1, 0), block(2, 0, 4, 0), 0, CellPos(4, 0)},
        {"2 lines onto 4", block(0, 0, 1, 0), block(2, 0, 5, 0), 1, CellPos(5, 0)},
        {"2 lines onto one cell", block(0, 0, 1, 0), block(3, 1, 3, 1), 1, CellPos(4, 1)},
        {"past the last line", block(0, 0, 1, 0), block(5, 1, 5, 1), 0, CellPos(6, 1)},
        {"2 columns onto one cell", block(0, 0, 0, 1), block(1, 1, 1, 1), 1, CellPos(1, 2)},
        {"past the last column", block(0, 0, 0, 1), block(1, 2, 1, 2), 0, CellPos(1, 3)},
    };
    // Copies each case, because FitsIn can change the target's corner and the table of cases is
    // constant.
    for (auto c : cases) {
        EXPECT_EQ(c.target.FitsIn(c.source), c.fits) << c.name;
        EXPECT_EQ(c.target.BottomRight(), c.bottomRight) << c.name;
    }
    CellSelection disabled(&w);
    CellSelection target = block(0, 0, 0, 0);
    EXPECT_EQ(target.FitsIn(disabled), 0);
}

TEST_F(GridTest, AClampedCopyBlockIsShortenedOrDisabled) {
    SheetWindow& w = MakeWindow({{1, 50}, {2, 50}}, 8);
    CellSelection copied(&w);
    copied.Set(CellPos(3, 0), 0, 0);
    copied.Extend(CellPos(6, 1));
    CopyBlock block(nullptr);
    block.Assign(copied);
    block.Enable();
    w.GetTableData()->Lines().Delete(5, 3);
    block.Clamp();
    EXPECT_TRUE(block.isEnabled());
    EXPECT_EQ(block.BottomRight(), CellPos(4, 1));
    w.GetTableData()->Lines().Delete(2, 3);
    block.Clamp();
    EXPECT_FALSE(block.isEnabled());
}

} // namespace
