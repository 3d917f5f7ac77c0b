// The multicurrency accounting's menus, input aids and whole-book commands in a frame: the two
// menus, the typed codes' normalisation, the panel and the lists, the recalculation against what
// the postings left, the search for a difference and for duplicate accounts.
#include "MulticurrencyFrameFixture.h"

#include "kit/gui/Event.h"
#include "kit/gui/Menu.h"
#include "kit/gui/TestSeams.h"
#include "shell/windows/InfoPanel.h"
#include "tests/accounting/PostingFixture.h"
#include "tests/workbench/support/SheetCellsDouble.h"
#include "worksheet/SheetMenus.h"

namespace {

namespace A = AccountColumn;
namespace R = RecordingColumn;

// Tests the commands from the user's side: cells are typed through the fixture, a command or
// cursor move is sent, and the outcome is read from the cells, the messages or the info panel.
// List and Row turn the panel into plain strings, so that a whole list or row can be compared at
// once.
class MulticurrencyCommandsTest : public MulticurrencyFrameTest {
protected:
    std::vector<std::string> List() {
        InfoPanel* panel = m_frame->GetInfoPanel();
        std::vector<std::string> lines;
        for (int i = 0; i < panel->List().GetCount(); ++i)
            lines.push_back(panel->List().GetString(i));
        return lines;
    }
    // A panel row's five cells as "text@x/width", joined by '|'.
    std::string Row(int row) {
        InfoPanel* panel = m_frame->GetInfoPanel();
        std::string shown;
        for (int slot = 0; slot < 5; ++slot) {
            const InfoPanelCell& cell = panel->CellAt(row, slot);
            // The bar comes before the test for an unused cell, so a row has four bars whatever it
            // holds and an empty one reads "||||". A used cell with no text still shows its place,
            // as in "@88/160".
            if (slot) shown += '|';
            if (!cell.isUsed()) continue;
            shown += std::string(cell.Text().View()) + "@" + std::to_string(cell.X()) + "/" +
                     std::to_string(cell.Width());
        }
        return shown;
    }
};

TEST_F(MulticurrencyCommandsTest, TheTwoMenusStandUnderTheirTitlesWithTheFamilysCommands) {
    std::unique_ptr<SheetMenus> menus = m_book->CreateMenus();
    // Fatal, since the bar and both submenus are dereferenced below.
    ASSERT_TRUE(menus->MenuBar() && menus->SubMenu1() && menus->SubMenu2());
    const Menu& bar = *menus->MenuBar();
    EXPECT_EQ(kit::test::MenuItemText(bar, kCmdGroupTotals), "Calculate accounts &total\tF9");
    EXPECT_EQ(kit::test::MenuItemText(bar, kCmdCombineAccountings), "Merge two &accountings...");
    EXPECT_EQ(menus->SubMenu1()->hasItem(kCmdDuplicateAccounts), 1);
    EXPECT_EQ(menus->SubMenu2()->hasItem(kCmdNewYear), 1);
    EXPECT_EQ(bar.isItemEnabled(kCmdRecalculate), 1);
    EXPECT_EQ(bar.isItemEnabled(kCmdExchangeDifferences), 1);
    const std::vector<std::string> bars =
        kit::test::ShownMenuBars(*m_book->FindGridWindow(AccountingTable::Recordings));
    ASSERT_FALSE(bars.empty());
    EXPECT_NE(bars.front().find("|MultiCurrency&1|MultiCurrency&2"), std::string::npos) << bars.front();
    // Views count from 1 and the array from 0: view 4 must give tables[3], which is 110, and view
    // 7 gives 0.
    const int tables[] = {100, 101, 102, 110, 103, 104, 0, 1000, 1001};
    for (int view = 1; view <= 9; ++view)
        EXPECT_EQ(m_book->TableIdOfView(view), tables[view - 1]) << view;
    // The command must still count as handled, with result 1, when the window of the Recordings is
    // gone.
    m_book->DeleteSheetWindow(AccountingTable::Recordings);
    EXPECT_EQ(m_book->MenuCommand(MenuCommandEvt(kCmdRecordingExamples, 0)), 1);
}

TEST_F(MulticurrencyCommandsTest, TypedCodesLoseTheirLeadingMarksAndBlanks) {
    const struct {
        int table, column;
        const char *typed, *stored;
    } cases[] = {
        {AccountingTable::Recordings, R::Debit, " .1020", "1020"},
        {AccountingTable::Recordings, R::Credit, ",. 1020", "1020"},
        {AccountingTable::Accounts, A::Account, "(1020", "1020"},
        {AccountingTable::Accounts, A::Account, "(  1020", "1020"},
        {AccountingTable::Accounts, A::Group, "  1020", "1020"},
        {AccountingTable::Accounts, A::TotalGroup, " 10 20", "10 20"},
        {AccountingTable::Recordings, R::Allocation1, " .100", " .100"},
    };
    // ValidateInput changes the text in place and answers 1 even when it leaves it alone. Marks
    // and blanks go in any mix from the front, so ",. 1020" becomes "1020", but the blank inside "
    // 10 20" stays. Allocation1 keeps its text whole, because there the leading mark is part of
    // the code.
    for (const auto& c : cases) {
        String text(c.typed);
        EXPECT_EQ(m_book->ValidateInput(&Window(c.table), c.column, text), 1);
        EXPECT_EQ(std::string(text.View()), c.stored) << c.typed;
    }
}

TEST_F(MulticurrencyCommandsTest, TheListsOfferAccountsWithoutAllocationsAndTheAllocationsOfTheirMark) {
    char code[16];
    for (int i = 0; i < 60; ++i) {
        std::snprintf(code, sizeof code, "4%03d", i);
        Put(AccountingTable::Accounts, 8 + i, A::Account, code);
        std::snprintf(code, sizeof code, ".4%02d", i);
        Put(AccountingTable::Accounts, 68 + i, A::Account, code);
    }
    SheetCells* transactions = &Window(AccountingTable::Recordings);
    m_book->CellEdited(transactions, 0, R::Debit, String());
    std::vector<std::string> lines = List();
    EXPECT_EQ(lines.size(), 50u);
    for (const std::string& line : lines)
        EXPECT_TRUE(line[0] != '.' && line[0] != ',') << line;
    // The '-' typed in front does not hinder the match with accounts marked '.': "-41" finds
    // ".410" to ".419", ten lines and so below the limit.
    m_book->CellEdited(transactions, 0, R::Allocation1, String("-41"));
    lines = List();
    EXPECT_EQ(lines.size(), 10u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.substr(0, 3), ".41") << line;
}

// Follows the panel over two lines of the Recordings, one in balance and one with a debit alone,
// and then takes away the Totals.
TEST_F(MulticurrencyCommandsTest, ThePanelShowsTheAccountsInTheirCurrencyAndTheDifferenceOnlyOffBalance) {
    Put(AccountingTable::Accounts, 5, A::Description, "Dollars");
    Transaction(0, {"USD1", "BANK", "USD", "100", "1.5", "150"});
    Put(AccountingTable::Recordings, 0, R::Allocation1, "100");
    m_book->CursorMoved(&Window(AccountingTable::Recordings), CellPos(0, 0));
    // Places and widths in pixels, eight to a character.
    EXPECT_EQ(Row(1), "USD1@0/80|Dollars@88/160|USD@256/80|600.00@344/120|900.00@472/120");
    EXPECT_EQ(Row(2), "BANK@0/80|@88/160|CHF@256/80|850.00@344/120|850.00@472/120");
    // The allocation was typed as "100" and is shown with its mark; the ten characters compared
    // are the code, its place and the bar.
    EXPECT_EQ(Row(3).substr(0, 10), ".100@0/80|");
    EXPECT_EQ(Row(0), "||||");
    // A debit of 7 without a credit account puts the book off balance by 7.00, which fills row 0.
    Put(AccountingTable::Recordings, 1, R::Debit, "BANK");
    Put(AccountingTable::Recordings, 1, R::Amount, "7");
    m_book->CursorMoved(&Window(AccountingTable::Recordings), CellPos(1, 0));
    EXPECT_EQ(Row(0), "DEBIT - CREDIT difference@0/240||7.00@472/120||");

    // Without the Totals window the panel keeps what it showed.
    const std::string debitRow = Row(1);
    m_book->DeleteSheetWindow(AccountingTable::Totals);
    m_book->CursorMoved(&Window(AccountingTable::Recordings), CellPos(0, 0));
    EXPECT_EQ(Row(0), "DEBIT - CREDIT difference@0/240||7.00@472/120||");
    EXPECT_EQ(Row(1), debitRow);
}

// Takes the derived cells as the postings left them, spoils two of them and expects the command to
// bring back the same values.
TEST_F(MulticurrencyCommandsTest, TheRecalculationRebuildsWhatThePostingsGaveFromTheCurrencyOpenings) {
    Transaction(0, {"USD1", "BANK", "USD", "100", "1.5", "150"});
    // EUR is quoted by 100: 200 * 160 / 100 = 320.
    Transaction(1, {"COSTS", "EUR1", "EUR", "200", "160", "320"});
    Transaction(2, {"COSTS", "BANK", "CHF", "50", "", "50"});
    Put(AccountingTable::Recordings, 2, R::VatPercent, "8");
    const std::vector<std::string> posted = Derived();
    // Tampered derived cells, and the Accounts' calculation off.
    Put(AccountingTable::Accounts, 5, A::Aperture, "1");
    Put(AccountingTable::Accounts, 2, A::BalanceCurrency, "2");
    // The recalculation must give full results with this flag off and leave it off afterwards.
    Window(AccountingTable::Accounts).SetAutoCalculate(0);
    Command(kCmdRecalculate);
    EXPECT_EQ(Derived(), posted);
    EXPECT_EQ(Account("USD1", A::Aperture), "750.00");
    EXPECT_EQ(Window(AccountingTable::Accounts).isAutoCalculate(), 0);
    Window(AccountingTable::Accounts).SetAutoCalculate(1);
    ExpectRecalculationKeeps();

    // Without the Exchanges nothing is done, not even the messages emptied.
    m_book->AddMessage(nullptr, String("kept"), CellPos(-1, -1));
    // Spoiled once more as a probe: the 2.00 would be replaced if the command did anything.
    Put(AccountingTable::Accounts, 2, A::BalanceCurrency, "2");
    m_book->DeleteSheetWindow(AccountingTable::Exchanges);
    Command(kCmdRecalculate);
    EXPECT_EQ(Account("BANK", A::BalanceCurrency), "2.00");
    EXPECT_EQ(Messages().size(), 1u);
}

using RefusingMulticurrency = RefusingBook<MulticurrencyWorksheet>;

// Runs without a frame, on a book whose writes to one chosen column are refused. The three cases
// break the recalculation at different tables and columns, and each must end with the same message
// and the flags as they were.
TEST(MulticurrencyRecalculationRefusal, EveryRefusalSuspendsTheRecalculationAndGivesTheFlagsBack) {
    using MC = MulticurrencyWorksheet;
    const struct {
        int table, column;
    } cases[] = {
        {AccountingTable::Accounts, A::ApertureCurrency},
        {AccountingTable::Recordings, R::Amount},
        {AccountingTable::Accounts, A::DebitTrans},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        RefusingMulticurrency book(nullptr);
        const int decimals = book.AmountDecimals();
        // The doubles take the book by reference, so they are declared after it and destroyed
        // before it.
        SheetCellsDouble accounts(book, AccountingTable::Accounts, MC::AccountsColumns(decimals), A::Account);
        SheetCellsDouble transactions(book, AccountingTable::Recordings, MC::TransactionsColumns(decimals));
        SheetCellsDouble totals(book, AccountingTable::Totals, book.TotalsColumns(decimals), ChartColumn::Group);
        SheetCellsDouble exchanges(book, AccountingTable::Exchanges, MC::ExchangesColumns(), ExchangeColumn::Code);
        ASSERT_EQ(accounts.AppendLine(), 1);
        ASSERT_EQ(transactions.AppendLine(), 1);
        ASSERT_EQ(totals.AppendLine(), 1);
        // One flag off and two on: setting them all to 1 at the end would pass for the other two
        // tables but fail for the Accounts.
        accounts.SetAutoCalculate(0);
        book.refuseTable = c.table;
        book.refuseColumn = c.column;
        // The command answers 1 although the recalculation was broken off; the refusal shows in
        // the messages alone.
        ASSERT_EQ(book.MenuCommand(MenuCommandEvt(kCmdRecalculate, 0)), 1);
        ASSERT_FALSE(book.KeptMessages().empty());
        EXPECT_EQ(book.KeptMessages().back(), String("Recalculation suspended"));
        EXPECT_EQ(accounts.isAutoCalculate(), 0);
        EXPECT_EQ(transactions.isAutoCalculate(), 1);
        EXPECT_EQ(totals.isAutoCalculate(), 1);
    }
}

TEST_F(MulticurrencyCommandsTest, TheSearchDifferenceFindsTheLastStretchOffBalanceAsThePostingSplits) {
    for (int line = 0; line < 14; ++line)
        Transaction(line, {line == 5 || line == 12 ? "" : "COSTS", line == 9 ? "" : "BANK", "CHF", "10", "", "10"});
    ClearMessages();
    Command(kCmdSearchDifference);
    EXPECT_TRUE(LastMessageHas(kStrCurrencyDifferenceFound));
    EXPECT_EQ(m_book->FindSheetWindow(AccountingTable::Recordings)->CursorPos().GetLine(), 12);

    // Writes both accounts into all the lines again, which puts the book back in balance before
    // the second search.
    for (int line = 0; line < 14; ++line)
        Transaction(line, {"COSTS", "BANK", "CHF", "10", "", "10"});
    ClearMessages();
    Command(kCmdSearchDifference);
    EXPECT_TRUE(LastMessageHas(kStrCurrencyDifferenceNotFound));
    // A VAT account outside the basic currency takes no VAT, and the debit side keeps only the
    // net amount: the search finds the line as Totals shows the difference.
    Put(AccountingTable::Accounts, 0, A::Currency, "USD");
    Put(AccountingTable::Recordings, 3, R::VatPercent, "8");
    // With 8 percent included, the net of 10 is 10 / 1.08 = 9.26. The debit side gets 9.26 and the
    // credit side 10.00, so the difference is -0.74.
    EXPECT_EQ(At(AccountingTable::Totals, 0, ChartColumn::Balance), "-0.74");
    ClearMessages();
    Command(kCmdSearchDifference);
    EXPECT_TRUE(LastMessageHas(kStrCurrencyDifferenceFound));
    EXPECT_EQ(m_book->FindSheetWindow(AccountingTable::Recordings)->CursorPos().GetLine(), 3);
}

TEST_F(MulticurrencyCommandsTest, ADuplicateAccountIsReportedWithTheCodeGluedToTheText) {
    Put(AccountingTable::Accounts, 8, A::Account, "A");
    // A different code stands between the two equal ones, so comparing neighbouring lines would
    // not find them.
    Put(AccountingTable::Accounts, 9, A::Account, "B");
    Put(AccountingTable::Accounts, 10, A::Account, "A");
    ClearMessages();
    Command(kCmdDuplicateAccounts);
    const std::vector<std::string> messages = Messages();
    // Two lines with the same code give one message, not one for each line.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("ADuplicate account"), std::string::npos) << messages[0];
}

} // namespace
