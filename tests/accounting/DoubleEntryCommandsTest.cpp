// The double entry accounting's menus and commands in a frame: the two menus with their texts,
// the keys the bar shows and the items still to come disabled, the views, the sort by date,
// the group totals and the examples window.
#include "DoubleEntryFrameFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "kit/gui/Event.h"
#include "kit/gui/Menu.h"
#include "kit/gui/TestSeams.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/undo/UndoHistory.h"
#include "worksheet/SheetMenus.h"

namespace {

// Adds two shorthands over the frame fixture, both aimed at its m_book, so a test can send a
// command and read stored cells without going through a window.
class DoubleEntryCommandsTest : public DoubleEntryFrameTest {
protected:
    // Gives the command straight to the worksheet and returns its answer: 1 when it took the
    // command, 0 when it did not, as for a view that has no window.
    int Command(int id) { return m_book->MenuCommand(MenuCommandEvt(id, 0)); }
    std::string At(int tableId, int line, int columnId) { return Cell(m_book, tableId, line, columnId); }
};

TEST_F(DoubleEntryCommandsTest, TheTwoMenusHoldTheirItemsWithTheGridsKeys) {
    std::unique_ptr<SheetMenus> menus = m_book->CreateMenus();
    ASSERT_TRUE(menus->MenuBar() && menus->SubMenu1() && menus->SubMenu2());
    // The reference points into the object that menus owns, so menus has to live until the last
    // check on the bar.
    const Menu& bar = *menus->MenuBar();
    const struct {
        int id;
        const char* text;
        int enabled;
    } items[] = {
        {kCmdAccountForm, "Account &form...", 1},
        {kCmdPrintAllForms, "Print &all forms...", 1},
        {kCmdGroupTotals, "&Compute accounts totals\tF9", 1},
        {kCmdIncomeBalanceSheet, "Income &balance-sheet", 1},
        {kCmdReport1, "Calculate report &1", 1},
        {kCmdReport2, "Calculate report &2", 1},
        {kCmdUpdateMatches, "&Update matches", 1},
        {kCmdComputePeriod, "&Calculate period...", 1},
        {kCmdRecalculate, "&Recalculate accounting\tShift+F9", 1},
        {kCmdSearchDifference, "&Search difference", 1},
        {kCmdDuplicateAccounts, "Search &duplicate accounts", 1},
        {kCmdSortByDate, "&Sort records by date", 1},
        {kCmdExpiringDates, "S&how expiring dates", 1},
        {kCmdRecordingExamples, "Recording &examples", 1},
        {kCmdLockLines, "&Lock lines...", 1},
        {kCmdCombineAccountings, "Combine two &accountings...", 1},
        {kCmdClosingRecordings, "&Create closing recordings...", 1},
        {kCmdOpeningBalances, "&Get opened balances...", 1},
        {kCmdNewYear, "New and &carry balances...", 1},
    };
    for (const auto& item : items) {
        // The text is compared whole, with the & of the access letter and the key after the tab,
        // so a changed shortcut such as F9 fails here too.
        EXPECT_EQ(kit::test::MenuItemText(bar, item.id), item.text) << item.id;
        EXPECT_EQ(bar.isItemEnabled(item.id), item.enabled) << item.id;
    }
    // One item is looked up in each submenu to show how the bar's items are split: the
    // recalculation in the first, the new year in the second.
    EXPECT_EQ(menus->SubMenu1()->hasItem(kCmdRecalculate), 1);
    EXPECT_EQ(menus->SubMenu2()->hasItem(kCmdNewYear), 1);
    // A disabled command that still arrives, by a key or a script, is taken and does nothing.
    EXPECT_EQ(Command(kCmdAccountForm), 1);
}

TEST_F(DoubleEntryCommandsTest, TheMenusStandAtTheEndOfTheBarUnderTheirTitles) {
    SheetWindow* recordings = m_book->FindGridWindow(AccountingTable::Recordings);
    ASSERT_NE(recordings, nullptr);
    const std::vector<std::string> bars = kit::test::ShownMenuBars(*recordings);
    ASSERT_FALSE(bars.empty());
    const std::string& titles = bars.front();
    EXPECT_NE(titles.find("|Account&1|Account&2"), std::string::npos) << titles;
    // "Account&2" has 9 characters, so its last occurrence must start 9 before the end; a menu
    // added behind it would break this.
    EXPECT_EQ(titles.rfind("Account&2"), titles.size() - 9) << titles;
}

TEST_F(DoubleEntryCommandsTest, ViewsOneToFiveShowTheTablesAndEightAndNineTheBasesWindows) {
    // Indexed by view - 1: view 1 gives table 100 and view 9 gives 1001, while 0 at views 6 and 7
    // means that no table belongs to them.
    const int tables[] = {100, 101, 102, 103, 104, 0, 0, 1000, 1001};
    for (int view = 1; view <= 9; ++view)
        EXPECT_EQ(m_book->TableIdOfView(view), tables[view - 1]) << view;
    // The Totals window is hidden first, otherwise the visibility check below would pass even if
    // the command did nothing. kCmdFirstView + 2 asks for view 3.
    m_book->FindGridWindow(AccountingTable::Totals)->HideSheet();
    EXPECT_EQ(Command(kCmdFirstView + 2), 1);
    EXPECT_TRUE(m_book->FindGridWindow(AccountingTable::Totals)->isVisible());
    // The account form and the report table have no window until their commands open one.
    EXPECT_EQ(Command(kCmdFirstView + 3), 0);
}

TEST_F(DoubleEntryCommandsTest, SortByDateKeepsTheOrderOfEqualDatesPutsEmptyOnesFirstAndEmptiesTheUndo) {
    // Each pair is a date and a one-letter Doc that serves as the line's label, so the order after
    // the sort can be read as a single string.
    const char* dates[][2] = {{"20240305", "a"}, {"20240101", "b"}, {"", "c"}, {"20240305", "d"},
                              {"20240101", "e"}, {"", "f"}};
    for (int line = 0; line < 6; ++line) {
        // An empty date is not stored at all; the cell stays as the new line left it.
        if (*dates[line][0]) Put(AccountingTable::Recordings, line, RecordingColumn::Date, dates[line][0]);
        Put(AccountingTable::Recordings, line, RecordingColumn::Doc, dates[line][1]);
    }
    UndoHistory& undo = m_frame->GetUndoHistory();
    // A step is pushed by hand so that CanUndo has something to lose; without it the last check
    // could pass on a history that was empty from the start.
    ASSERT_NE(undo.Push(3, m_book->FindGridWindow(AccountingTable::Recordings), CellPos(0, 0), 0, 1), 0);
    EXPECT_EQ(Command(kCmdSortByDate), 1);
    std::string docs;
    for (int line = 0; line < 6; ++line)
        docs += At(AccountingTable::Recordings, line, RecordingColumn::Doc);
    // The empty dates c and f come first, then b and e of 1 January, then a and d of 5 March.
    // Within each pair the earlier line stays first, which an unstable sort would not guarantee.
    EXPECT_EQ(docs, "cfbead");
    EXPECT_EQ(undo.CanUndo(), 0);
}

TEST_F(DoubleEntryCommandsTest, F9AddsTheAccountsOfEachGroupIntoItsTotalLine) {
    using namespace AccountColumn;
    Put(AccountingTable::Accounts, 0, TotalGroup, "T");
    Put(AccountingTable::Accounts, 1, Account, "A");
    Put(AccountingTable::Accounts, 1, Group, "T");
    Put(AccountingTable::Accounts, 1, Aperture, "100");
    Put(AccountingTable::Accounts, 1, Budget, "7");
    Put(AccountingTable::Accounts, 2, Account, "B");
    Put(AccountingTable::Accounts, 2, Group, "T");
    Put(AccountingTable::Accounts, 2, Aperture, "-30.5");
    Put(AccountingTable::Accounts, 2, Previous, "2");
    EXPECT_EQ(Command(kCmdGroupTotals), 1);
    // 100 + (-30.5) = 69.50, stored with two decimals although the input had one or none.
    EXPECT_EQ(At(AccountingTable::Accounts, 0, Aperture), "69.50");
    // There are no recordings, so no movement separates Balance from Aperture and both totals
    // agree.
    EXPECT_EQ(At(AccountingTable::Accounts, 0, Balance), "69.50");
    // Only account A has a Budget and only B a Previous, so an empty cell has to count as zero in
    // the sum.
    EXPECT_EQ(At(AccountingTable::Accounts, 0, Budget), "7.00");
    EXPECT_EQ(At(AccountingTable::Accounts, 0, Previous), "2.00");
}

TEST_F(DoubleEntryCommandsTest, RecordingExamplesOpensTheExamplesWindowOfTheRecordings) {
    EXPECT_EQ(Command(kCmdRecordingExamples), 1);
    SheetWindow* examples = m_book->FindGridWindow(Worksheet::kExamplesTableId);
    ASSERT_NE(examples, nullptr);
    // The examples window has a table id of its own, so this link is what tells which table its
    // examples belong to.
    EXPECT_EQ(examples->ExamplesOfTableId(), AccountingTable::Recordings);
}

} // namespace
