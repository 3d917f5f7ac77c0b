// Copy and paste in the grid window: the clipboard text of a block, pasting it back, the copy
// block with its stretching and overlap, fast copy and paste lines.
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "kit/gui/DexClipboard.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/GridLayout.h"
#include "sheetview/undo/UndoHistory.h"
#include "tests/workbench/sheetview/InteractionFixture.h"

#include <string>

namespace {

// Runs the window's copy, cut, paste and fast copy commands and compares cells, clipboard text and
// the last message with what each should leave behind. A case builds a small grid, stores cells
// straight into it, moves the cursor or selection and then sends a command, because the commands
// work on the current selection or cursor cell. Positions given as CellPos count lines and columns
// from 0, while the helpers that store and read cells take field numbers from 1. Text can reach a
// paste as the window's own copy block, as text put on the clipboard directly, or as foreign text.
std::string ClipboardText() {
    std::string text(static_cast<std::size_t>(DexClipboard::GetItemSize()) + 1, '\0');
    // Retrieve returns the number of characters delivered, so the second resize drops the spare
    // byte and the result compares equal to a plain literal.
    text.resize(static_cast<std::size_t>(DexClipboard::Retrieve(text.data(), DexClipboard::GetItemSize())));
    return text;
}

} // namespace

class GridClipboardTest : public InteractionTest {
protected:
    // The fields are numbered 1 to 3 in display order, so column c of a CellPos is field c + 1 in
    // Put and Cell.
    InputWindow& Grid(int lines) { return MakeWindow({{1, 60}, {2, 60}, {3, 60}}, lines); }
    // GoToCell must come first, since it sets the corner from which Extend stretches the block.
    // Both corners belong to it: {0, 0} to {1, 2} is two lines of three cells.
    static void Select(InputWindow& w, CellPos from, CellPos to) {
        w.GoToCell(from.GetLine(), from.GetColumn());
        w.Selection().Extend(to);
    }
    // Rows may be shorter than the grid; fields that are not listed are left untouched.
    static void Fill(InputWindow& w, const std::vector<std::vector<const char*>>& rows) {
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            for (int j = 0; j < static_cast<int>(rows[static_cast<std::size_t>(i)].size()); ++j)
                Put(w, i, j + 1, rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    }
    // An empty line reads "||", so a value that landed in the wrong field changes the string.
    static std::string Row(const InputWindow& w, int line) {
        return Cell(w, line, 1) + "|" + Cell(w, line, 2) + "|" + Cell(w, line, 3);
    }
    // The text goes onto the clipboard without a copy command, so the paste has to split it into
    // cells itself.
    void PasteText(InputWindow& w, const char* text, CellPos at) {
        DexClipboard::Insert(text);
        w.GoToCell(at.GetLine(), at.GetColumn());
        w.Command(kCmdPaste);
    }
};

TEST_F(GridClipboardTest, CopyPutsTheBlockAsTabsAndBareLineFeeds) {
    InputWindow& w = Grid(3);
    Fill(w, {{"a", "b", "c"}, {"d", "", "f"}});
    Select(w, {0, 0}, {1, 2});
    w.Command(kCmdCopy);
    // The empty cell still gets its tab, which gives two in a row, and the last line has no line
    // feed after it.
    EXPECT_EQ(ClipboardText(), "a\tb\tc\nd\t\tf");
}

TEST_F(GridClipboardTest, ABlockOverTheLimitIsCutAtAWholeLineWithAMessage) {
    InputWindow& w = MakeWindow({{1, 60}}, 400);
    const std::string cell(80, 'x'); // a line of the text takes 81 characters: 395 lines fit
    for (int i = 0; i < 400; ++i)
        Put(w, i, 1, cell.c_str());
    Select(w, {0, 0}, {399, 0});
    w.Command(kCmdCopy);
    const std::string text = ClipboardText();
    // 395 lines take 395 * 81 - 1 = 31994 characters, as the last one has no line feed. One more
    // line would need 32075, above the 31999 of the message.
    EXPECT_EQ(text.size(), 395u * 81u - 1u);
    EXPECT_EQ(text.back(), 'x');
    EXPECT_EQ(LastMessage(),
              "Block too large for the clipboard: it holds at most 31999 characters; lines copied: 395 / 400");
}

// One pasted text with its cursor cell. The rows hold the three lines expected afterwards in the
// form Row gives, and refused is 1 where the overflow message must appear.
struct PasteCase {
    const char* name;
    const char* text;
    CellPos at;
    std::vector<std::string> rows;
    int refused;
};

class ClipboardPasting : public GridClipboardTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(ClipboardPasting, StoresTheCellsFromTheCursorOrRefusesThemAll) {
    const PasteCase& c = GetParam();
    InputWindow& w = Grid(3);
    // The value in the last cell is expected in all cases, so a paste that writes past its own
    // cells or empties the table shows up.
    Put(w, 2, 3, "keep");
    PasteText(w, c.text, c.at);
    EXPECT_EQ(Row(w, 0) + "/" + Row(w, 1) + "/" + Row(w, 2), c.rows[0] + "/" + c.rows[1] + "/" + c.rows[2]);
    // Compares both ways: the message must also be absent when the paste is accepted.
    EXPECT_EQ(LastMessage() == "Destination field overflows table limits", c.refused == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardPasting,
    ::testing::Values(PasteCase{"TwoCellsAndOneBelow", "a\tb\nc", {0, 0}, {"a|b|", "c||", "||keep"}, 0},
                      PasteCase{"OnTheLastLineItOverflows", "a\tb\nc", {2, 0}, {"||", "||", "||keep"}, 1},
                      PasteCase{"TooWideFromTheCursor", "a\tb\tc", {0, 1}, {"||", "||", "||keep"}, 1},
                      PasteCase{"CrLfEndsALine", "a\r\nb\r\n", {0, 1}, {"|a|", "|b|", "||keep"}, 0},
                      PasteCase{"EmptyCellsLeaveTheTable", "\t\tx\n\t\t", {1, 0}, {"||", "||x", "||keep"}, 0},
                      PasteCase{"ControlCharactersAreDropped",
                                "a\x07"
                                "b",
                                {0, 0},
                                {"ab||", "||", "||keep"},
                                0}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST_F(GridClipboardTest, APasteIntoAProtectedLineStoresNothing) {
    InputWindow& w = Grid(3);
    w.GetTableData()->Lines().At(1)->SetProtection(Line::Protected);
    PasteText(w, "a\nb", {0, 0});
    EXPECT_EQ(Row(w, 0) + "/" + Row(w, 1), "||/||");
    EXPECT_EQ(LastMessage(), "Protected columns or lines: cannot delete or modify");
}

TEST_F(GridClipboardTest, AForeignTextOverTheLimitIsRefusedWhole) {
    InputWindow& w = Grid(3);
    kit::test::PutForeignClipboardText(std::u16string(32005, u'z'));
    w.Command(kCmdPaste);
    EXPECT_EQ(Row(w, 0), "||");
    EXPECT_EQ(LastMessage(), "Clipboard text too long: cannot paste");
}

TEST_F(GridClipboardTest, EndingTheCopyBlockEmptiesOnlyTheProgramsOwnText) {
    InputWindow& w = Grid(3);
    Fill(w, {{"a"}});
    // Nothing was selected, so the copy takes the cursor cell.
    w.Command(kCmdCopy);
    w.Command(kCmdCut); // delete ends the copy block first
    EXPECT_EQ(DexClipboard::GetItemSize(), 0);
    w.Command(kCmdCopy);
    // The foreign text replaces the program's own between copy and cut, so ending the copy block
    // must now leave the clipboard alone.
    kit::test::PutForeignClipboardText(u"theirs");
    w.Command(kCmdCut);
    EXPECT_EQ(ClipboardText(), "theirs");
}

TEST_F(GridClipboardTest, OneCellFillsTheWholeSelectedBlockAndOneUndoRestoresIt) {
    InputWindow& w = Grid(3);
    Fill(w, {{"v"}});
    w.Command(kCmdCopy);
    // The target is three lines by two columns beside the source; the single cell is repeated six
    // times, and one undo has to take back all six.
    Select(w, {0, 1}, {2, 2});
    w.Command(kCmdPaste);
    EXPECT_EQ(Row(w, 0) + "/" + Row(w, 1) + "/" + Row(w, 2), "v|v|v/|v|v/|v|v");
    w.Command(kCmdUndo);
    EXPECT_EQ(Row(w, 0) + "/" + Row(w, 1) + "/" + Row(w, 2), "v||/||/||");
}

TEST_F(GridClipboardTest, ABlockThatIsNoMultipleOfTheCopyIsRefused) {
    InputWindow& w = MakeWindow({{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}}, 5);
    Fill(w, {{"a", "b"}, {"c", "d"}});
    Select(w, {0, 0}, {1, 1});
    w.Command(kCmdCopy);
    // Three lines by three columns cannot be filled with whole copies of a block of two by two.
    Select(w, {2, 2}, {4, 4});
    w.Command(kCmdPaste);
    EXPECT_EQ(LastMessage(), "Source and destination fields don't match");
    EXPECT_EQ(Cell(w, 2, 3), "");
}

TEST_F(GridClipboardTest, AnOverlappingPasteTakesTheSourceAsItWas) {
    InputWindow& w = Grid(3);
    Fill(w, {{"old1"}, {"old2"}});
    Select(w, {0, 0}, {1, 0});
    w.Command(kCmdCopy);
    Select(w, {1, 0}, {2, 0});
    w.Command(kCmdPaste);
    EXPECT_EQ(Cell(w, 0, 1) + Cell(w, 1, 1) + Cell(w, 2, 1), "old1old1old2");
}

TEST_F(GridClipboardTest, FastCopyRepeatsTheLineAboveTheBlock) {
    InputWindow& w = Grid(8);
    Put(w, 3, 1, "four");
    Put(w, 4, 1, "five");
    Select(w, {4, 0}, {6, 0});
    w.Command(kCmdFastCopy);
    EXPECT_EQ(Cell(w, 4, 1) + Cell(w, 5, 1) + Cell(w, 6, 1), "fourfourfour");
    Select(w, {0, 0}, {0, 0});
    w.Command(kCmdFastCopyNext); // on the first line nothing is copied and the cursor stays
    EXPECT_EQ(w.CursorPos(), CellPos(0, 0));
}

TEST_F(GridClipboardTest, PastedLinesArriveFreeBeforeTheSelectionEveryTime) {
    InputWindow& w = Grid(3);
    Fill(w, {{"p"}, {"q"}});
    w.GetTableData()->Lines().At(0)->SetProtection(Line::Protected);
    w.Selection().Set(CellPos(0, 0), 1, 0);
    w.Selection().Extend(CellPos(1, 2));
    w.Command(kCmdCopyLines); // copy lines
    w.GoToCell(2, 0);
    w.Command(kCmdPasteLines);
    w.GoToCell(2, 0);
    w.Command(kCmdPasteLines);
    ASSERT_EQ(w.LineCount(), 7);
    EXPECT_EQ(Cell(w, 2, 1) + Cell(w, 3, 1) + Cell(w, 4, 1) + Cell(w, 5, 1), "pqpq");
    EXPECT_EQ(w.GetTableData()->Lines().At(2)->Protection(), Line::Free);
    EXPECT_EQ(m_worksheet->added.size(), 4u);
}

// The paste showed its block over a cursor already drawn, so the cursor cell stood inverted with a
// white frame unlike every other cursor cell; the image must be the one a full repaint gives.
TEST_F(GridClipboardTest, APastedBlockLeavesTheCursorDrawnOverItsMark) {
    InputWindow& w = Grid(6);
    Fill(w, {{"a", "b", "c"}, {"d", "e", "f"}});
    w.RePaint();
    w.GoToCell(3, 0);
    w.Selection().Hide();
    w.Selection().Set(CellPos(0, 0), 0, 0);
    w.Selection().Extend(CellPos(1, 1));
    w.Selection().Show();
    w.Command(kCmdCopy);
    const struct {
        const char* name;
        CellPos at;
        int copyBlock;
    } pastes[] = {{"copy block", {3, 0}, 1}, {"clipboard text", {3, 1}, 0}};
    for (const auto& paste : pastes) {
        if (!paste.copyBlock) {
            // Ends the copy block, so the second pass pastes the two by two text instead of the
            // copied cells.
            w.Command(kCmdEscape);
            DexClipboard::Insert("x\ty\nz\tw");
        }
        w.GoToCell(paste.at.GetLine(), paste.at.GetColumn());
        m_worksheet->paintsEachStore = 1;
        w.Command(kCmdPaste);
        m_worksheet->paintsEachStore = 0;
        w.Update();
        const Rectangle grid = w.Layout().GridRect();
        // Keeps the pixels the paste left on screen before the full repaint replaces them. Both
        // loops walk the grid row by row, so index i meets the same pixel again.
        std::vector<Color> shown;
        for (int y = grid.Top(); y < grid.Bottom(); ++y)
            for (int x = grid.Left(); x < grid.Right(); ++x)
                shown.push_back(kit::test::PixelAt(w, {x, y}));
        w.RePaint();
        w.Update();
        int differing = 0;
        for (int y = grid.Top(), i = 0; y < grid.Bottom(); ++y)
            for (int x = grid.Left(); x < grid.Right(); ++x, ++i)
                differing += !(shown[static_cast<std::size_t>(i)] == kit::test::PixelAt(w, {x, y}));
        EXPECT_EQ(differing, 0) << paste.name;
        EXPECT_EQ(w.Selection().BottomRight(), CellPos(4, paste.at.GetColumn() + 1)) << paste.name;
    }
}
