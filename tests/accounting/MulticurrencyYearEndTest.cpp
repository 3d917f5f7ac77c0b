// The multicurrency accounting's year-end commands in a frame, with the dialogs answered by the
// modal handler: the closing records into the balance account, update matches, the lock and the
// merge of another multicurrency accounting, which keeps this one's accounts and rates.
#include "MulticurrencyFrameFixture.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/text/Calendar.h"
#include "sheetview/undo/UndoHistory.h"
#include "sheetview/dialogs/ValueDialog.h"

namespace {

namespace A = AccountColumn;
namespace R = RecordingColumn;
namespace E = ExchangeColumn;

// Each test answers the year-end command's dialog in advance, runs the command, then reads the
// tables back. AnswerBalanceAccount must run before the command, because the dialog is answered
// while the command is still running. TransactionsFrom lets a test look only at the lines a
// command appended behind those already there.
class MulticurrencyYearEndTest : public MulticurrencyFrameTest {
protected:
    // The value dialog of the balance account answered with the text (null: Cancel).
    void AnswerBalanceAccount(const char* text) {
        // The handler stays installed until the next call replaces it and keeps only the pointer,
        // so the text must outlive the command; string literals do. A dialog that is not a
        // ValueDialog is ended with 0 whatever the text.
        m_onDialog = [text](DialogWindow& dialog) {
            if (!dynamic_cast<ValueDialog*>(&dialog) || !text) return dialog.EndDlg(0);
            kit::test::DialogDriver driver(dialog);
            driver.Type(11, text);
            driver.Click(1);
        };
    }
    // Debit, credit, amount and description of the transactions from the line on.
    std::vector<std::string> TransactionsFrom(int first) {
        // Each line is joined with '|', so an empty cell still shows as a gap. A first line at or
        // past the line count gives an empty list.
        std::vector<std::string> lines;
        for (int line = first; line < Window(AccountingTable::Recordings).LineCount(); ++line)
            lines.push_back(At(101, line, R::Debit) + "|" + At(101, line, R::Credit) + "|" + At(101, line, R::Amount) +
                            "|" + At(101, line, R::Description));
        return lines;
    }
};

// Costs of 800 and receipts of 1000 leave 200 for PL. Each account is closed on the side opposite
// its balance: COSTS is credited 800, SALES debited 1000, and PL credited the difference, so its
// balance reads -200.00.
TEST_F(MulticurrencyYearEndTest, ClosingRecordsZeroTheCostsAndReceiptsIntoTheBalanceAccount) {
    Put(AccountingTable::Accounts, 8, A::Account, "PL");
    Put(AccountingTable::Accounts, 8, A::Class, "2");
    Put(AccountingTable::Accounts, 8, A::Currency, "CHF");
    Put(AccountingTable::Accounts, 3, A::Description, "Costs");
    Transaction(0, {"COSTS", "BANK", "CHF", "800", "", "800"});
    Transaction(1, {"BANK", "SALES", "CHF", "1000", "", "1000"});
    // Taken after the two transactions and before closing, so it is the state that Undo has to
    // bring back.
    const std::vector<std::string> posted = Derived();
    AnswerBalanceAccount("PL");
    Command(kCmdClosingRecordings);
    EXPECT_EQ(TransactionsFrom(2), (std::vector<std::string>{"|COSTS|800.00|Closing carry Costs",
                                                             "SALES||1000.00|Closing carry",
                                                             "|PL|200.00|Closing carry"}));
    EXPECT_EQ(At(101, 2, R::Date), std::string(TodayText().View()));
    EXPECT_EQ(Account("COSTS", A::Balance), "");
    EXPECT_EQ(Account("SALES", A::Balance), "");
    EXPECT_EQ(Account("PL", A::Balance), "-200.00");
    ExpectRecalculationKeeps();
    // A single Undo has to take back all three closing lines together with what they posted, which
    // leaves the two transactions entered above.
    m_frame->Undo();
    EXPECT_EQ(Window(AccountingTable::Recordings).LineCount(), 2);
    EXPECT_EQ(Derived(), posted);
}

TEST_F(MulticurrencyYearEndTest, WithNothingToCloseOnlyTheBalanceLineWithoutAmountIsAdded) {
    AnswerBalanceAccount("PL");
    Command(kCmdClosingRecordings);
    // After the new accounting's empty line.
    EXPECT_EQ(TransactionsFrom(1), (std::vector<std::string>{"|PL||Closing carry"}));
    // Cancel must add nothing: the count stays at 2, the empty line and the PL line from the first
    // run.
    AnswerBalanceAccount(nullptr);
    Command(kCmdClosingRecordings);
    EXPECT_EQ(Window(AccountingTable::Recordings).LineCount(), 2);
}

TEST_F(MulticurrencyYearEndTest, UpdateMatchesAndTheLockWorkOnThisBooksTables) {
    Transaction(0, {"COSTS", "BANK", "CHF", "500", "", "500"});
    Put(AccountingTable::Accounts, 3, A::Budget, "600");
    // Cleared after the setup's own edits, so that the flag checked below can only come from the
    // command.
    m_book->SetModified(0);
    Command(kCmdUpdateMatches);
    // The balance of 500 less the budget of 600 gives -100.00. No previous amount was entered
    // here, so the other difference is the whole 500.00.
    EXPECT_EQ(Account("COSTS", A::BudgetDiff), "-100.00");
    EXPECT_EQ(Account("COSTS", A::PreviousDiff), "500.00");
    EXPECT_EQ(m_book->isModified(), 1);
    EXPECT_EQ(m_frame->GetUndoHistory().CanUndo(), 0);
    // The command selects column set 3 but protects no line by itself, so the first transaction
    // stays free.
    Command(kCmdLockLines);
    EXPECT_EQ(Table(m_book, 101).ColumnSets().CurrentId(), 3);
    EXPECT_EQ(Table(m_book, 101).Lines().At(0)->Protection(), Line::Free);
}

// The partner disagrees on purpose where both books have an entry: BANK has class 3 there against
// 1 here, and USD has rate 2 against 1.5. NEW and GBP exist only in the partner, so these alone
// may be added.
TEST_F(MulticurrencyYearEndTest, AMergeKeepsThisBooksAccountsAndRatesAndPostsEveryTransaction) {
    MC* partner = New<MC>();
    ASSERT_NE(partner, nullptr);
    partner->Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
    // Lines are appended until the wanted one exists. A failed ASSERT inside the lambda leaves
    // only the lambda, and the test itself goes on.
    const auto put = [partner](int table, int line, int column, const char* text) {
        SheetCells* window = partner->FindSheetWindow(table);
        while (window->LineCount() <= line)
            ASSERT_EQ(window->AppendLine(), 1);
        ASSERT_EQ(window->SetCell(line, column, String(text), 0), 1);
    };
    put(AccountingTable::Exchanges, 0, E::Code, "USD");
    put(AccountingTable::Exchanges, 0, E::Exchange, "2");
    put(AccountingTable::Exchanges, 1, E::Code, "GBP");
    put(AccountingTable::Accounts, 0, A::Account, "BANK");
    put(AccountingTable::Accounts, 0, A::Class, "3");
    put(AccountingTable::Accounts, 1, A::Account, "NEW");
    put(AccountingTable::Accounts, 1, A::Class, "1");
    put(AccountingTable::Recordings, 0, R::Debit, "NEW");
    put(AccountingTable::Recordings, 0, R::Credit, "BANK");
    put(AccountingTable::Recordings, 0, R::Amount, "40");
    // The merge takes its partner from a file, so it has to be written while the worksheet still
    // exists and before the frame drops it.
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("partner.ac3"), partner), 1);
    m_frame->RemoveWorksheet(partner);
    Transaction(0, {"COSTS", "BANK", "CHF", "10", "", "10"});
    m_fileNames = {SystemPath("partner.ac3")};
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_book->Union(nullptr), 1);
    EXPECT_EQ(Table(m_book, 100).LineCount(), 9);
    EXPECT_EQ(Account("BANK", A::Class), "1");
    EXPECT_EQ(Account("NEW", A::Balance), "40.00");
    // 1000 opening, less this book's 10 and the partner's 40, gives 950.00; any other figure means
    // a transaction was lost or posted twice.
    EXPECT_EQ(Account("BANK", A::Balance), "950.00");
    EXPECT_EQ(Table(m_book, 110).LineCount(), 3);
    EXPECT_EQ(At(AccountingTable::Exchanges, 0, E::Exchange), "1.5000000000");
    EXPECT_EQ(At(AccountingTable::Exchanges, 2, E::Code), "GBP");
    ExpectRecalculationKeeps();
}

} // namespace
