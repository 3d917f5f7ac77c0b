// Where the commands of a grid window go: its own table (with the copy block ended or kept), the
// cell editor first while it edits, or on to the frame; the states of its menu items; the system
// close.
#include "kit/gui/Menu.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/CopyBlock.h"
#include "sheetview/undo/UndoHistory.h"
#include "tests/workbench/sheetview/InteractionFixture.h"

namespace {

// Yields 1 only when the frame holds a copy block and that block still has a window; a block
// object left without a window counts as ended, just like no block at all.
int HasCopyBlock(MainWindow& frame) {
    return frame.GetCopyBlock() && frame.GetCopyBlock()->GetWindow() ? 1 : 0;
}

} // namespace

TEST_F(InteractionTest, CommandsOutsideTheTableReachTheFrameUnchanged) {
    InputWindow& window = MakeWindow({{1, 60}}, 3);
    // The recorder is emptied before each id, so comparing with a one-element list proves that the
    // command arrived once and with its number unchanged, not merely that it is somewhere in the
    // list.
    for (int id : {kCmdGroupTotals, kCmdUndo, kCmdFirstView, kCmdFirstWorksheet}) {
        m_frame->commands.clear();
        window.Command(id);
        EXPECT_EQ(m_frame->commands, std::vector<int>{id}) << id;
    }
    // Keys take the same way.
    m_frame->commands.clear();
    // F9 has to arrive as kCmdGroupTotals, which checks the translation of the key and the
    // forwarding to the frame in one go.
    kit::test::PressKey(window, VkF9);
    EXPECT_EQ(m_frame->commands, std::vector<int>{kCmdGroupTotals});
}

// Each row: a command of the window's table, and whether it ends the copy block. Rows that wait
// for their commands are consumed all the same.
struct RouteCase {
    int id;
    // 1 when the copy block must be gone after the command, 0 when it must still be there.
    int clears;
};

TEST_F(InteractionTest, TheWindowsCommandsStayHereAndEndTheCopyBlockByTheirColumn) {
    InputWindow& window = MakeWindow({{1, 60}, {2, 60}}, 3);
    const RouteCase cases[] = {
        {kCmdPaste, 0},         {kCmdPageSetUp, 1},    {kCmdPrint, 1},           {kCmdCut, 1},
        {kCmdCopy, 0},          {kCmdCopyReserved, 0}, {kCmdPasteLines, 1},      {kCmdProtectLines, 1},
        {kCmdSearch, 0},        {kCmdSearchNext, 0},   {kCmdReplace, 0},         {kCmdSortLines, 1},
        {kCmdDefineFields, 1},  {kCmdChooseView, 1},   {kCmdExport, 1},          {kCmdFirstLineStyle, 1},
        {kCmdLastLineStyle, 1}, {kCmdCreationData, 1}, {kCmdBasicPageLayout, 1}, {kCmdAdaptWidth, 0},
        {kCmdRight, 0},         {kCmdLeft, 0},         {kCmdPreviousCell, 0},    {kCmdCellValue, 0},
        {kCmdEscape, 1},        {kCmdFastCopy, 0},     {kCmdFastCopyNext, 0},    {kCmdShiftRight, 0},
        {kCmdWholeColumns, 0}};
    for (const RouteCase& c : cases) {
        // Earlier rows move the cursor, change the selection or end the block, so each row starts
        // again from the first cell with a new copy block around it.
        window.GoToCell(0, 0);
        m_frame->SetCopyBlock(window.Selection());
        // Without this check a row that expects the block to end would also pass if no block had
        // been set in the first place.
        ASSERT_TRUE(HasCopyBlock(*m_frame));
        m_frame->commands.clear();
        window.Command(c.id);
        // An empty recorder shows that the window consumed the command, including the ones that
        // have no visible effect yet.
        EXPECT_TRUE(m_frame->commands.empty()) << c.id;
        EXPECT_EQ(HasCopyBlock(*m_frame), c.clears ? 0 : 1) << c.id;
    }
}

TEST_F(InteractionTest, CursorAndBlockCommandsMoveByTheirCodes) {
    InputWindow& window = MakeWindow({{1, 60}, {2, 60}, {3, 60}}, 5);
    window.Command(kCmdDown);  // down
    window.Command(kCmdRight); // right
    // From (0, 0), down gives (1, 0) and right gives (1, 1).
    EXPECT_EQ(window.CursorPos(), CellPos(1, 1));
    window.Command(kCmdPreviousCell); // previous cell
    // Two steps back from (1, 1): the first reaches (1, 0), the second wraps to the last of the
    // three columns in the line above, (0, 2).
    window.Command(kCmdPreviousCell);
    EXPECT_EQ(window.CursorPos(), CellPos(0, 2));
    window.Command(kCmdShiftDown); // block down
    EXPECT_EQ(window.Selection().TopLeft(), CellPos(0, 2));
    EXPECT_EQ(window.Selection().BottomRight(), CellPos(1, 2));
    window.Command(kCmdWholeLines); // whole lines
    EXPECT_EQ(window.Selection().isWholeLines(), 1);
}

TEST_F(InteractionTest, WhileEditingACommandCommitsFirstAndARefusedCommitSwallowsIt) {
    InputWindow& window = MakeWindow({{1, 60, FieldFormat::Number}, {2, 60}}, 3);
    // Column 1 takes numbers, so the commit that comes before the command fails on "x"; the editor
    // stays open and the frame hears nothing.
    Type(window, "x");
    window.Command(kCmdGroupTotals);
    EXPECT_TRUE(m_frame->commands.empty()) << "the refused value swallows the command";
    EXPECT_EQ(window.Editor()->isEditing(), 1);
    // Escape drops the refused text, so that "42" begins an edit of its own.
    kit::test::PressKey(window, VkEsc);
    Type(window, "42");
    window.Command(kCmdGroupTotals);
    EXPECT_EQ(m_frame->commands, std::vector<int>{kCmdGroupTotals});
    // Cell takes a line index and a column id, not a position: the 1 here is the id of the first
    // column.
    EXPECT_EQ(Cell(window, 0, 1), "42");
    EXPECT_EQ(window.Editor()->isEditing(), 0);
    // Table commands go on after the commit as well.
    Type(window, "7");
    window.Command(kCmdDown);
    EXPECT_EQ(Cell(window, 0, 1), "7");
    EXPECT_EQ(window.CursorPos(), CellPos(1, 0));
}

TEST_F(InteractionTest, UndoIsEnabledOnlyInTheWindowOfTheNewestRecord) {
    InputWindow& first = MakeWindow({{1, 60}}, 3);
    InputWindow& second = MakeWindow({{1, 60}}, 3);
    Menu* firstMenu = first.Menus()->MenuBar();
    Menu* secondMenu = second.Menus()->MenuBar();
    // Item states are worked out by InitOwnMenu, so it has to run again after every change before
    // the menu is read. At this point there is no record, and undo is off.
    first.InitOwnMenu();
    EXPECT_EQ(firstMenu->isItemEnabled(kCmdUndo), 0);
    Type(first, "a");
    // The move ends the edit; the commit of "a" is what creates the undo record, and that record
    // belongs to the first window.
    first.Command(kCmdDown);
    first.InitOwnMenu();
    second.InitOwnMenu();
    EXPECT_EQ(firstMenu->isItemEnabled(kCmdUndo), 1);
    EXPECT_EQ(secondMenu->isItemEnabled(kCmdUndo), 0);
}

// Each row: the window kind, the table's protection, and the three examples items.
struct ExamplesCase {
    const char* name;
    int transient;
    // Id of the table whose examples the window shows, 0 for none. Being transient is not enough
    // to make an examples window: the row "other transient" has 0 here and gets none of the three
    // items.
    int examplesOf;
    int tableProtected;
    int fromExamples;
    int toExamples;
    int examplesWindow;
};

// Copying from the examples is open only in an examples window, the other two items only in an
// ordinary one, and protection of the table turns off all three in both kinds.
TEST_F(InteractionTest, TheExamplesItemsFollowTheWindowKindAndTheProtection) {
    const ExamplesCase cases[] = {
        {"ordinary", 0, 0, 0, 0, 1, 1},           {"examples window", 1, 5, 0, 1, 0, 0},
        {"other transient", 1, 0, 0, 0, 0, 0},    {"protected ordinary", 0, 0, 1, 0, 0, 0},
        {"protected examples", 1, 5, 1, 0, 0, 0},
    };
    for (const ExamplesCase& c : cases) {
        InputWindow& window = MakeWindow({{1, 60}}, 2);
        window.SetTransient(c.transient);
        window.SetExamplesOfTableId(c.examplesOf);
        window.GetTableData()->SetProtected(c.tableProtected);
        // The three setters come first because the menu takes its states from them at this call.
        window.InitOwnMenu();
        Menu* menu = window.Menus()->MenuBar();
        EXPECT_EQ(menu->isItemEnabled(kCmdFromExamples), c.fromExamples) << c.name;
        EXPECT_EQ(menu->isItemEnabled(kCmdToExamples), c.toExamples) << c.name;
        EXPECT_EQ(menu->isItemEnabled(kCmdExamplesWindow), c.examplesWindow) << c.name;
    }
}

TEST_F(InteractionTest, TheSourceLineAndPasteItemsFollowTheirSources) {
    InputWindow& window = MakeWindow({{1, 60}}, 4);
    Menu* menu = window.Menus()->MenuBar();
    window.InitOwnMenu();
    EXPECT_EQ(menu->isItemEnabled(kCmdGoToSourceLine), 0);
    EXPECT_EQ(menu->isItemEnabled(kCmdPasteLines), 0);
    // A source table id other than 0 is what enables the go-to item; the paste item waits for
    // copied lines instead.
    window.SetSourceTableId(3);
    window.Command(kCmdWholeLines); // whole lines, then copy them as the paste source
    window.Command(kCmdCopyLines);
    // The menu pointer fetched at the start stays in use; this call brings the same menu up to
    // date.
    window.InitOwnMenu();
    EXPECT_EQ(menu->isItemEnabled(kCmdGoToSourceLine), 1);
    EXPECT_EQ(menu->isItemEnabled(kCmdPasteLines), 1);
}

TEST_F(InteractionTest, TheSystemCloseBeepsAndHidesTheWindow) {
    InputWindow& window = MakeWindow({{1, 60}}, 2);
    // The alarm count runs on across the process, so only the difference to this starting value
    // says something about the close.
    const int alarms = kit::AlarmCount();
    kit::test::SystemClose(window);
    EXPECT_EQ(kit::AlarmCount(), alarms + 1);
    EXPECT_EQ(window.isVisible(), 0);
    // The close only hides the window: the same object can be shown again afterwards.
    window.ShowSheet(ShowNormal);
    EXPECT_EQ(window.isVisible(), 1);
}

TEST_F(InteractionTest, F6HandsTheCellOrTheTypedTextToTheWorksheet) {
    using Action = RecordingWorksheet::Action;
    InputWindow& window = MakeWindow({{4, 60}}, 3);
    Put(window, 1, 4, "cell");
    window.GoToCell(1, 0);
    kit::test::PressKey(window, VkF6);
    Type(window, "typed");
    kit::test::PressKey(window, VkF6);
    EXPECT_EQ(window.Editor()->isEditing(), 1) << "an unhandled action keeps editing";
    // Once the worksheet reports the action as handled, the editor closes without a commit: the
    // text "typed" has gone out with the action, but the cell keeps "cell".
    m_worksheet->handlesActions = 1;
    kit::test::PressKey(window, VkF6);
    EXPECT_EQ(window.Editor()->isEditing(), 0);
    EXPECT_EQ(Cell(window, 1, 4), "cell");
    const std::vector<Action> expected = {{1, 4, "cell"}, {1, 4, "typed"}, {1, 4, "typed"}};
    EXPECT_EQ(m_worksheet->actions, expected);
}

TEST_F(InteractionTest, F6OnAPositionWithoutAColumnPassesColumnIdZero) {
    InputWindow& window = MakeWindow({}, 2);
    // The window has no columns, so there is no id to look up at the cursor; the action still goes
    // out, with 0 in its place.
    window.Command(kCmdAction);
    ASSERT_EQ(m_worksheet->actions.size(), 1u);
    EXPECT_EQ(m_worksheet->actions[0].columnId, 0);
}

TEST_F(InteractionTest, TheBasicPageLayoutEditsTheWorksheetsOwnLayoutOnlyOnOk) {
    InputWindow& window = MakeWindow({{1, 60}}, 2);
    struct Case {
        int button;
        int margin;
        int modified;
    };
    // The cancelling row has to run first: both rows work on the same worksheet, and after the OK
    // row the margin is 250 rather than the 100 it starts with.
    for (const Case& c : {Case{2, 100, 0}, Case{1, 250, 1}}) {
        // Cleared for each row so that the flag read at the end can come only from this run of the
        // dialog.
        window.GetTableData()->SetModified(0);
        int shown = 0;
        kit::test::SetModalHandler([&](kit::test::ModalRequest& request) {
            // Other modal requests are passed over, so the counter stands for dialog runs alone. A
            // count of 0 would mean that the cancelling row had passed without any dialog.
            if (request.GetKind() != kit::test::ModalRequest::DialogRun) return;
            ++shown;
            kit::test::DialogDriver driver(*request.Dialog());
            // The margin is typed in units a hundred times as large as the stored ones: 2.5
            // becomes 250 when button 1 confirms it.
            driver.Type(16, "2.5");
            driver.Click(c.button);
        });
        window.Command(kCmdBasicPageLayout);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(m_worksheet->GetPageLayout().Margin(PageLayout::LeftMargin), c.margin) << c.button;
        EXPECT_EQ(window.GetTableData()->isModified(), c.modified) << c.button;
    }
}
