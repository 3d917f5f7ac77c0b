// The line commands of a grid window: how many lines they take (the whole-line selection or the
// count dialog), what they do to the table and the undo history, and what protection stops.
#include "core/table/LineList.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/undo/UndoHistory.h"
#include "tests/workbench/sheetview/InteractionFixture.h"

// Gives the tests a table whose state can be read as one string: MakeLines fills column id 1 with
// "a" to "e", SelectLines marks a range as the user would, and Lines writes the result back as
// text. Only column 1 is compared, so changes in the second column don't show in that string.
class LinesTest : public InteractionTest {
protected:
    // The first cells of the lines, joined by spaces ("." for an empty one).
    static std::string Lines(const InputWindow& window) {
        std::string all;
        for (int i = 0; i < window.LineCount(); ++i) {
            const std::string cell = Cell(window, i, 1);
            // The dot makes an empty line visible: two lines inserted above "b" read "a . . b"
            // instead of a run of spaces.
            all += (i ? " " : "") + (cell.empty() ? std::string(".") : cell);
        }
        return all;
    }
    // Lines "a" "b" "c" "d" "e" in one column.
    InputWindow& MakeLines() {
        InputWindow& window = MakeWindow({{1, 60}, {2, 60}}, 5);
        const char* names[] = {"a", "b", "c", "d", "e"};
        for (int i = 0; i < 5; ++i)
            Put(window, i, 1, names[i]);
        return window;
    }
    // Whole lines first..last, as a press on the line numbers and a drag give them.
    static void SelectLines(InputWindow& window, int first, int last) {
        window.GoToCell(first, 0);
        window.Command(kCmdWholeLines);
        for (int i = first; i < last; ++i)
            window.Command(kCmdShiftDown);
    }
};

// Each row: the command on whole lines 1..2, then the lines and the undo steps.
struct WholeLinesCase {
    int command;
    const char* lines;
    // Steps counted from an empty history. Copying leaves the table as it is and so records none.
    int undoSteps;
};

TEST_F(LinesTest, WithWholeLinesSelectedTheCommandsTakeThemWithoutADialog) {
    const WholeLinesCase cases[] = {
        {kCmdInsertLines, "a . . b c d e", 1},    {kCmdAddLines, "a b c . . d e", 1},
        {kCmdAddLinesAtOnce, "a b c . . d e", 1}, {kCmdDeleteLines, "a d e", 1},
        {kCmdCopyLines, "a b c d e", 0},
    };
    for (const WholeLinesCase& c : cases) {
        // The history belongs to the frame, which all rows share; without clearing it the steps
        // would add up from row to row.
        m_frame->GetUndoHistory().Clear();
        InputWindow& window = MakeLines();
        AnswerDialogs("");
        SelectLines(window, 1, 2);
        window.Command(c.command);
        EXPECT_EQ(m_dialogs, 0) << c.command;
        EXPECT_EQ(Lines(window), c.lines) << c.command;
        EXPECT_EQ(UndoSteps(), c.undoSteps) << c.command;
    }
}

TEST_F(LinesTest, CtrlEnterOnACellAddsOneEmptyLineBelowTheCursorLine) {
    InputWindow& window = MakeLines();
    window.GoToCell(1, 1);
    // The selection is a single cell, not whole lines, and still one line is added without a count
    // being given.
    kit::test::PressKey(window, VkEnter, KeyCtrl);
    EXPECT_EQ(Lines(window), "a b . c d e");
}

// Each row: the number typed into the count dialog of delete lines from line 2 (three lines to
// the end); counts outside 1..3 do nothing.
struct CountCase {
    const char* answer;
    // Expected lines after the delete; the go-to-line test uses the same field for the expected
    // cursor line, counted from 0.
    const char* lines;
};

TEST_F(LinesTest, TheDeleteCountDialogOffersTheSelectionAndTakesOnlyCountsToTheEnd) {
    // Fractions are cut off, not rounded: "2.9" deletes two lines, "c" and "d", and leaves "a b
    // e".
    const CountCase cases[] = {{"1", "a b d e"},    {"3", "a b"},       {"2.9", "a b e"}, {"0", "a b c d e"},
                               {"-1", "a b c d e"}, {"4", "a b c d e"}, {"", "a b c d e"}};
    for (const CountCase& c : cases) {
        InputWindow& window = MakeLines();
        window.GoToCell(2, 0);
        window.Command(kCmdShiftDown); // a block of two cells, lines 2 and 3
        AnswerDialogs(c.answer);
        window.Command(kCmdDeleteLines);
        EXPECT_EQ(m_dialogs, 1) << c.answer;
        // The offer is the number of lines in the block, even though it is a block of cells and
        // not of whole lines.
        EXPECT_EQ(m_offered, "2") << c.answer;
        EXPECT_EQ(m_limits, "Min :-1  Max :3") << c.answer;
        EXPECT_EQ(Lines(window), c.lines) << c.answer;
    }
}

// The insert and add dialogs name the million as their only limit: no lower limit of -1 as the
// dialogs that count lines to the end of the table show.
TEST_F(LinesTest, InsertCountsGoPastTheLinesThereButNotPastAMillion) {
    InputWindow& window = MakeLines();
    AnswerDialogs("12");
    window.Command(kCmdInsertLines);
    EXPECT_EQ(m_limits, "Max :1000000");
    EXPECT_EQ(window.LineCount(), 17);
    EXPECT_EQ(Cell(window, 12, 1), "a");
    // Covers the first count above the limit, numbers far beyond it, one too large for an int, and
    // counts below 1. All of them use the same window, so a count once accepted would also upset
    // the rows after it.
    for (const char* answer : {"1000001", "100000000", "1e30", "0", "-1"}) {
        AnswerDialogs(answer);
        window.Command(kCmdAddLines);
        EXPECT_EQ(m_dialogs, 1) << answer;
        EXPECT_EQ(m_limits, "Max :1000000") << answer;
        EXPECT_EQ(window.LineCount(), 17) << answer;
    }
}

TEST_F(LinesTest, DeleteTellsTheWorksheetEachLineInPlaceAndUndoPutsThemBack) {
    InputWindow& window = MakeLines();
    SelectLines(window, 1, 3);
    window.Command(kCmdDeleteLines);
    // The worksheet is told the original indexes 1, 2, 3, so it can still look at each line in its
    // place; lines removed one at a time before each report would give 1, 1, 1.
    EXPECT_EQ(m_worksheet->deleting, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Lines(window), "a e");
    // Deleted lines are also kept as the source for pasting lines.
    ASSERT_NE(m_frame->GetUndoHistory().PasteLines(), nullptr);
    EXPECT_EQ(m_frame->GetUndoHistory().PasteLines()->Count(), 3);
    window.Command(kCmdUndo);
    EXPECT_EQ(Lines(window), "a b c d e");
    // Three reports of index 1 match "d", "c" and "b" going back in that order, each pushing the
    // previous ones down.
    EXPECT_EQ(m_worksheet->added, (std::vector<int>{1, 1, 1}));
}

TEST_F(LinesTest, DeletingEveryLineLeavesOneEmptyLine) {
    InputWindow& window = MakeLines();
    SelectLines(window, 0, 4);
    window.Command(kCmdDeleteLines);
    // A table is never left without lines: after the last one goes, a single empty line takes its
    // place.
    EXPECT_EQ(Lines(window), ".");
}

TEST_F(LinesTest, UndoOfAnInsertionRemovesTheLines) {
    InputWindow& window = MakeLines();
    SelectLines(window, 3, 4);
    window.Command(kCmdAddLines);
    ASSERT_EQ(Lines(window), "a b c d e . .");
    // Both lines come from one command and go away with one undo.
    window.Command(kCmdUndo);
    EXPECT_EQ(Lines(window), "a b c d e");
}

TEST_F(LinesTest, CopyingLinesKeepsTheUndoOfAnEarlierEdit) {
    InputWindow& window = MakeLines();
    window.GoToCell(0, 0);
    Type(window, "z");
    window.Command(kCmdDown);
    ASSERT_EQ(Cell(window, 0, 1), "z");
    SelectLines(window, 2, 3);
    // Copying replaces the lines held for pasting but adds no undo record, so the next undo still
    // reaches the edit that turned "a" into "z".
    window.Command(kCmdCopyLines);
    EXPECT_EQ(m_frame->GetUndoHistory().PasteLines()->Count(), 2);
    window.Command(kCmdUndo);
    EXPECT_EQ(Cell(window, 0, 1), "a");
}

TEST_F(LinesTest, GoToLineTakesOnlyShownLineNumbers) {
    const CountCase cases[] = {{"0", "3"}, {"-1", "3"}, {"6", "3"}, {"", "3"}, {"1", "0"}, {"5", "4"}};
    for (const CountCase& c : cases) {
        InputWindow& window = MakeLines();
        window.GoToCell(3, 1);
        AnswerDialogs(c.answer);
        window.Command(kCmdGoTo);
        EXPECT_EQ(std::to_string(window.Cursor().GetLine()), c.lines) << c.answer;
        EXPECT_EQ(window.Cursor().GetColumn(), 1) << c.answer;
    }
}

TEST_F(LinesTest, APageBreakTogglesWithOneUndoStepEach) {
    InputWindow& window = MakeLines();
    window.GoToCell(2, 0);
    window.Command(kCmdPageBreak);
    EXPECT_EQ(window.GetTableData()->Lines().At(2)->isPageBreak(), 1);
    window.Command(kCmdPageBreak);
    EXPECT_EQ(window.GetTableData()->Lines().At(2)->isPageBreak(), 0);
    EXPECT_EQ(UndoSteps(), 2);
    // Takes back only the second toggle, so the break set by the first one is there again.
    window.Command(kCmdUndo);
    EXPECT_EQ(window.GetTableData()->Lines().At(2)->isPageBreak(), 1);
}

TEST_F(LinesTest, AProtectedTableRefusesInsertAndDeleteButNotCopyGoToOrPageBreak) {
    InputWindow& window = MakeLines();
    window.GetTableData()->SetProtected(1);
    SelectLines(window, 1, 2);
    // Copying to the examples is refused with the same message as inserting and deleting, although
    // it would leave the table's ordinary lines alone.
    for (int id : {kCmdInsertLines, kCmdAddLines, kCmdAddLinesAtOnce, kCmdDeleteLines, kCmdToExamples}) {
        window.Command(id);
        EXPECT_NE(LastMessage().find("Protected table: cannot add or delete lines"), std::string::npos) << id;
    }
    EXPECT_EQ(Lines(window), "a b c d e");
    window.Command(kCmdCopyLines);
    EXPECT_EQ(m_frame->GetUndoHistory().PasteLines()->Count(), 2);
    window.Command(kCmdPageBreak);
    EXPECT_EQ(window.GetTableData()->Lines().At(1)->isPageBreak(), 1);
}

TEST_F(LinesTest, AProtectedLineInTheRangeStopsTheDelete) {
    InputWindow& window = MakeLines();
    window.GetTableData()->Lines().At(3)->SetProtection(Line::Protected);
    SelectLines(window, 2, 4);
    window.Command(kCmdDeleteLines);
    EXPECT_NE(LastMessage().find("Protected lines: cannot delete or modify"), std::string::npos);
    EXPECT_EQ(Lines(window), "a b c d e");
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(LinesTest, LinesCopiedToAndFromTheExamplesAreFree) {
    InputWindow& table = MakeLines();
    table.SetTableId(5);
    // The worksheet has to own the window so that the examples window can reach it by table id 5.
    // This must happen before the next MakeWindow, while the last entry of m_windows is still this
    // window.
    m_worksheet->AddSheetWindow(std::move(m_windows.back()));
    table.GetTableData()->Lines().At(1)->SetProtection(Line::Protected);
    SelectLines(table, 1, 2);
    EXPECT_EQ(table.CopyLinesToExamples(), 1);
    const LineList& examples = table.GetTableData()->ExampleLines();
    ASSERT_EQ(examples.Count(), 2);
    EXPECT_EQ(examples.At(0)->Protection(), Line::Free);

    InputWindow& window = MakeWindow({{1, 60}, {2, 60}}, 2);
    window.SetTransient(1);
    window.SetExamplesOfTableId(5);
    Put(window, 0, 1, "x");
    Put(window, 1, 1, "y");
    window.GetTableData()->Lines().At(0)->SetProtection(Line::Protected);
    SelectLines(window, 0, 1);
    // Emptied so that the list holds only the two lines that arrive in the table.
    m_worksheet->added.clear();
    const int steps = UndoSteps();
    EXPECT_EQ(window.CopyLinesFromExamples(), 1);
    // Lines from the examples are added after the last line, at 5 and 6, wherever the table's own
    // selection is.
    EXPECT_EQ(Lines(table), "a b c d e x y");
    EXPECT_EQ(table.GetTableData()->Lines().At(5)->Protection(), Line::Free);
    EXPECT_EQ(m_worksheet->added, (std::vector<int>{5, 6}));
    EXPECT_EQ(UndoSteps(), steps + 1);
    // The record belongs to the table that changed, not to the examples window in which the
    // command was given.
    EXPECT_EQ(m_frame->GetUndoHistory().NewestWindow(), &table);
}
