// The year-end commands of the double entry accounting in the frame, with the dialogs and boxes
// answered by the modal handler: closing recordings, update matches, lock, the union of two
// accountings, the period through its dialog, the new year and the opening balances from
// another year's file.
#include "DoubleEntryFrameFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "accounting/doubleentry/DoubleEntryPeriodDialog.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "core/table/LineList.h"
#include "core/text/Calendar.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/undo/UndoHistory.h"
#include "sheetview/dialogs/ValueDialog.h"

#include <string>
#include <vector>

namespace {

using DE = DoubleEntryWorksheet;
namespace A = AccountColumn;
namespace R = RecordingColumn;

// One account to enter. Amounts are signed, with credit balances negative, so SALES with -800 has
// revenues of 800. An empty opening leaves the cell empty.
struct AccountRow {
    const char* code;
    const char* accountClass;
    const char* aperture;
};

// Drives the year-end commands as a user would: the helpers fill the accounts and the journal, set
// the answers for the dialogs and send the menu command. Results are read as cell texts, and an
// account is found by its code rather than by its line. The derived fixtures below add what a
// command needs beforehand, such as a partner's file, a saved year or another year's accounts.
// Answers and file names have to be set before the command, because the dialogs are modal and are
// answered while it runs.
class DoubleEntryYearEndTest : public DoubleEntryFrameTest {
protected:
    static SheetCells* Accounts(DE* book) { return book->FindSheetWindow(AccountingTable::Accounts); }
    static SheetCells* Recordings(DE* book) { return book->FindSheetWindow(AccountingTable::Recordings); }
    // Accounts from line 0 on (the new accounting's empty line is the first).
    static void AddAccounts(DE* book, std::initializer_list<AccountRow> rows) {
        SheetCells* accounts = Accounts(book);
        for (const AccountRow& row : rows) {
            // The last line is used while it has no code. In a table without lines this is -1, and
            // the append below then makes it 0.
            int line = accounts->LineCount() - 1;
            String code;
            (void)accounts->GetCell(line, A::Account, code);
            if (!code.isEmpty() || line < 0) {
                ASSERT_EQ(accounts->AppendLine(), 1);
                ++line;
            }
            ASSERT_EQ(accounts->SetCell(line, A::Account, String(row.code), 0), 1);
            // The closing recordings carry this text in their description, so the expected lines
            // there end in Account COSTS.
            std::string description = std::string("Account ") + row.code;
            (void)accounts->SetCell(line, A::Description, String(description.c_str()), 0);
            (void)accounts->SetCell(line, A::Class, String(row.accountClass), 0);
            (void)accounts->SetCell(line, A::Aperture, String(row.aperture), 0);
        }
    }
    // A recording on a new last line (the first recording takes the empty line 0).
    static int Record(DE* book, const char* debit, const char* credit, const char* amount, const char* date = "") {
        // A last line without an amount counts as free, whatever its other cells hold, so
        // recording an empty amount would leave the line to be overwritten by the next call.
        SheetCells* recordings = Recordings(book);
        int line = recordings->LineCount() - 1;
        String text;
        (void)recordings->GetCell(line, R::Amount, text);
        if (!text.isEmpty()) {
            // EXPECT and not ASSERT, as ASSERT can return only from a void function and this one
            // gives back the line.
            EXPECT_EQ(recordings->AppendLine(), 1);
            ++line;
        }
        (void)recordings->SetCell(line, R::Date, String(date), 0);
        (void)recordings->SetCell(line, R::Debit, String(debit), 0);
        (void)recordings->SetCell(line, R::Credit, String(credit), 0);
        (void)recordings->SetCell(line, R::Amount, String(amount), 0);
        return line;
    }
    std::string Account(DE* book, const char* code, int columnId) {
        const int line = Accounts(book)->FindLineByKey(String(code));
        // A missing account reads as (none), to tell it from an account whose cell is empty.
        return line < 0 ? std::string("(none)") : Cell(book, 100, line, columnId);
    }
    std::string Total(int line) { return Cell(m_book, 102, line, ChartColumn::Balance); }
    // The recordings from a line on: Ct Debit, Ct Credit, Amount and Description of each.
    std::vector<std::string> RecordingsFrom(int first) {
        std::vector<std::string> lines;
        for (int line = first; line < Table(m_book, 101).LineCount(); ++line)
            lines.push_back(Cell(m_book, 101, line, R::Debit) + "|" + Cell(m_book, 101, line, R::Credit) + "|" +
                            Cell(m_book, 101, line, R::Amount) + "|" + Cell(m_book, 101, line, R::Description));
        return lines;
    }
    // The value dialog of the own account answered with the text (null: Cancel).
    void AnswerOwnAccount(const char* text) {
        // The lambda keeps the pointer and not a copy of the text, so the text has to live until
        // the command has run; the callers pass literals. Any other dialog is ended with 0, just
        // as for a null text.
        m_onDialog = [text](DialogWindow& dialog) {
            if (!dynamic_cast<ValueDialog*>(&dialog) || !text) return dialog.EndDlg(0);
            kit::test::DialogDriver driver(dialog);
            driver.Type(11, text);
            driver.Click(1);
        };
    }
    // A stored date as the user types it.
    static std::string National(const char* stored) {
        // Formatting the stored date at run time keeps the tests free of a fixed order of day,
        // month and year.
        String date(stored);
        (void)date.FormatDate();
        return date.Text();
    }
    // A command of the accounting's menus, as the user chooses it.
    int Command(int id) {
        const MenuCommandEvt event(id, 0);
        return m_book->MenuCommand(event);
    }
    int CurrentView(int tableId) { return Table(m_book, tableId).ColumnSets().CurrentId(); }
    // Saves a worksheet under the name and takes it out of the frame.
    void SaveAway(Worksheet* worksheet, const char* name) {
        // The callers do not use the worksheet's pointer again after this; what remains is the
        // file.
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf(name), worksheet), 1);
        m_frame->RemoveWorksheet(worksheet);
    }
    int isOpen(const char* name) { return m_frame->FindWorksheet(PathOf(name)) != nullptr; }
};

// ---- closing recordings ---------------------------------------------------------------------

TEST_F(DoubleEntryYearEndTest, ClosingRecordingsZeroTheCostsAndRevenuesIntoTheOwnAccount) {
    // Classes 3 and 4 are closed. The accounts of classes 1, 2, 5 and 6 get no line, nor does .P1,
    // although it has class 3 and an opening of 50.
    AddAccounts(m_book, {{"COSTS", "3", "500"}, {"SALES", "4", "-800"}, {"OWN", "2", ""}, {"BANK", "1", "1000"},
                         {"LOAN", "2", "-700"}, {"G5", "5", "5"}, {"G6", "6", "6"}, {".P1", "3", "50"}});
    // Kept because the closing recordings balance among themselves and must leave this total as it
    // was.
    const std::string difference = Total(0);
    const int first = Table(m_book, 101).LineCount();
    // Typed in small letters, while the recordings below carry OWN.
    AnswerOwnAccount("own");
    Command(kCmdClosingRecordings);
    // COSTS with 500 is credited and SALES with -800 is debited, each by its own balance. The
    // debits exceed the credits by 800 - 500 = 300, which is credited to the own account and makes
    // its balance -300.
    EXPECT_EQ(RecordingsFrom(first),
              (std::vector<std::string>{"|COSTS|500.00|Carry closing balance Account COSTS",
                                        "SALES||800.00|Carry closing balance Account SALES",
                                        "|OWN|300.00|Carry closing balance"}));
    EXPECT_EQ(Cell(m_book, 101, first, R::Date), std::string(TodayText().View()));
    EXPECT_EQ(Account(m_book, "COSTS", A::Balance), "");
    EXPECT_EQ(Account(m_book, "SALES", A::Balance), "");
    EXPECT_EQ(Account(m_book, "OWN", A::Balance), "-300.00");
    EXPECT_EQ(Total(0), difference);
    EXPECT_EQ(CurrentView(101), 1);
    // One undo takes back all three lines together with their effect on the balances.
    m_frame->Undo();
    EXPECT_EQ(Table(m_book, 101).LineCount(), first);
    EXPECT_EQ(Account(m_book, "COSTS", A::Balance), "500.00");
    EXPECT_EQ(Account(m_book, "SALES", A::Balance), "-800.00");
    EXPECT_EQ(Account(m_book, "OWN", A::Balance), "");
}

// An opening of 0 counts as no balance, like an empty one, so SALES gets no line. The own
// account's line is still written, with an empty amount.
TEST_F(DoubleEntryYearEndTest, WithoutBalancesOnlyTheOwnAccountsLineIsAdded) {
    AddAccounts(m_book, {{"COSTS", "3", ""}, {"SALES", "4", "0"}, {"BANK", "1", "10"}});
    const int first = Table(m_book, 101).LineCount();
    AnswerOwnAccount("OWN");
    Command(kCmdClosingRecordings);
    EXPECT_EQ(RecordingsFrom(first), (std::vector<std::string>{"|OWN||Carry closing balance"}));
}

TEST_F(DoubleEntryYearEndTest, CancelOrAnEmptyOwnAccountAddsNothing) {
    AddAccounts(m_book, {{"COSTS", "3", "500"}});
    const int lines = Table(m_book, 101).LineCount();
    // Null stands for Cancel and the empty text for confirming without an account. The cast gives
    // both list elements one type, without which the loop's list could not be deduced.
    for (const char* answer : {static_cast<const char*>(nullptr), ""}) {
        AnswerOwnAccount(answer);
        Command(kCmdClosingRecordings);
        EXPECT_EQ(Table(m_book, 101).LineCount(), lines);
        EXPECT_EQ(Account(m_book, "COSTS", A::Balance), "500.00");
    }
}

TEST_F(DoubleEntryYearEndTest, AnOwnAccountThatDoesNotExistLeavesTheResultInTheDifference) {
    AddAccounts(m_book, {{"COSTS", "3", "500"}, {"SALES", "4", "-800"}});
    AnswerOwnAccount("NOWHERE");
    Command(kCmdClosingRecordings);
    EXPECT_TRUE(LastMessageHas(kStrAccountNotFound));
    // SALES is debited with 800 and COSTS credited with 500. The line for the remaining 300 finds
    // no account to post to, so that amount stays in the difference.
    EXPECT_EQ(Total(0), "300.00");
}

// ---- update matches and lock ----------------------------------------------------------------

TEST_F(DoubleEntryYearEndTest, UpdateMatchesComparesTheBalanceWithBudgetAndPrevious) {
    // A has 100 against a budget of 150, which gives -50, and against an empty previous year,
    // which gives the full 100. B has nothing on either side and stays empty, not 0.00.
    AddAccounts(m_book, {{"A", "1", "100"}, {"B", "1", ""}});
    SheetCells* accounts = Accounts(m_book);
    ASSERT_EQ(accounts->SetCell(0, A::Budget, String("150"), 0), 1);
    // Entering the accounts has marked the book as modified; cleared here so that the check below
    // speaks for the command.
    m_book->SetModified(0);
    Command(kCmdUpdateMatches);
    EXPECT_EQ(Account(m_book, "A", A::BudgetDiff), "-50.00");
    EXPECT_EQ(Account(m_book, "A", A::PreviousDiff), "100.00");
    EXPECT_EQ(Account(m_book, "B", A::BudgetDiff), "");
    EXPECT_EQ(Account(m_book, "B", A::PreviousDiff), "");
    EXPECT_EQ(m_book->isModified(), 1);
    EXPECT_EQ(m_frame->GetUndoHistory().CanUndo(), 0);
}

// No dialog answer is set, so the lock dialog ends without locking: the line stays free, but the
// view has changed to 3.
TEST_F(DoubleEntryYearEndTest, LockShowsTheLockViewAlsoAfterACancel) {
    Record(m_book, "A", "B", "10", "20240105");
    Command(kCmdLockLines);
    EXPECT_EQ(CurrentView(101), 3);
    EXPECT_EQ(Table(m_book, 101).Lines().At(0)->Protection(), Line::Free);
}

// ---- union ----------------------------------------------------------------------------------

class DoubleEntryUnionTest : public DoubleEntryYearEndTest {
protected:
    // Both books have account 1000, with openings 100 and 999, and both have a line with a total
    // group and no code. The union has to recognise the first as known and must not add the second
    // again.
    void SetUp() override {
        DoubleEntryYearEndTest::SetUp();
        AddAccounts(m_book, {{"1000", "1", "100"}, {"3000", "3", ""}});
        ASSERT_EQ(Accounts(m_book)->AppendLine(), 1);
        ASSERT_EQ(Accounts(m_book)->SetCell(2, A::TotalGroup, String("T"), 0), 1);
        Record(m_book, "3000", "1000", "1");
        DE* partner = New<DE>();
        AddAccounts(partner, {{"1000", "1", "999"}, {"2000", "2", "-5"}});
        ASSERT_EQ(Accounts(partner)->AppendLine(), 1);
        ASSERT_EQ(Accounts(partner)->SetCell(2, A::TotalGroup, String("T"), 0), 1);
        // Five recordings of 10 move 50 from account 2000 to 1000.
        for (int i = 0; i < 5; ++i)
            Record(partner, "1000", "2000", "10");
        SaveAway(partner, "partner.ac2");
        m_totals = Table(m_book, 102).LineCount();
    }
    int m_totals = 0;
};

// Of the partner's accounts only 2000 is new, so three lines become four, and the journal has 1 +
// 5 = 6.
TEST_F(DoubleEntryUnionTest, ThePartnersNewAccountsAndEveryRecordingJoinAndTheBalancesAreRebuilt) {
    m_fileNames = {SystemPath("partner.ac2")};
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_book->Union(nullptr), 1);
    EXPECT_EQ(Table(m_book, 100).LineCount(), 4);
    EXPECT_EQ(Cell(m_book, 100, 3, A::Account), "2000");
    EXPECT_EQ(Table(m_book, 101).LineCount(), 6);
    // The book's own opening counts and not the partner's 999: 100 - 1 + 50 = 149. Account 2000
    // brings its opening along: -5 - 50 = -55.
    EXPECT_EQ(Account(m_book, "1000", A::Balance), "149.00");
    EXPECT_EQ(Account(m_book, "2000", A::Balance), "-55.00");
    EXPECT_EQ(Account(m_book, "3000", A::Balance), "1.00");
    EXPECT_EQ(Table(m_book, 102).LineCount(), m_totals);
    EXPECT_EQ(Total(0), "");
    EXPECT_FALSE(isOpen("partner.ac2"));
}

// The first attempt picks a cash book, which is turned down with a message and without a question.
// The second picks the partner, and the single answer, No, is used there; hence one message for
// two attempts.
TEST_F(DoubleEntryUnionTest, AnotherKindOrNoMergesNothing) {
    CashBookWorksheet* cash = New<CashBookWorksheet>();
    SaveAway(cash, "cash.ac2");
    m_fileNames = {SystemPath("cash.ac2"), SystemPath("partner.ac2")};
    m_answers = {kMessBoxNo};
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(m_book->Union(nullptr), 0);
        EXPECT_EQ(Table(m_book, 100).LineCount(), 3);
        EXPECT_EQ(Table(m_book, 101).LineCount(), 1);
        EXPECT_EQ(Account(m_book, "1000", A::Balance), "99.00");
    }
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(LastMessageHas(kStrIncompatibleUnion));
    EXPECT_FALSE(isOpen("cash.ac2"));
    EXPECT_FALSE(isOpen("partner.ac2"));
}

// ---- period ---------------------------------------------------------------------------------

TEST_F(DoubleEntryYearEndTest, ThePeriodDialogChecksItsDatesAndThePeriodIsShownInView5) {
    // The three recordings lie before, in and after February. For A the start is 100 + 1 = 101,
    // the movement 2 and the end 103; the 4 of 1 March is left out. B has the credit of January
    // alone, -1.
    AddAccounts(m_book, {{"A", "1", "100"}, {"B", "1", ""}});
    Record(m_book, "A", "B", "1", "20240131");
    Record(m_book, "A", "NOWHERE", "2", "20240215");
    Record(m_book, "A", "B", "4", "20240301");
    std::vector<std::string> typed;
    // Confirms twice within one dialog: first with a date that cannot exist, then with a corrected
    // end.
    m_onDialog = [&typed](DialogWindow& dialog) {
        auto* period = dynamic_cast<DoubleEntryPeriodDialog*>(&dialog);
        if (!period) return dialog.EndDlg(0);
        kit::test::DialogDriver driver(dialog);
        driver.Type(10, National("20240201").c_str());
        // Not a date whether the day or the month comes first.
        driver.Type(11, "31.31.2024");
        driver.Click(1);
        // After the refused confirmation the dialog is still open and has taken over neither date,
        // so the begin is still empty although its field was valid.
        typed.push_back(period->BeginDate().Text());
        // The begin typed earlier is still in its field, so correcting the end is enough.
        driver.Type(11, National("20240229").c_str());
        driver.Click(1);
    };
    Command(kCmdComputePeriod);
    EXPECT_EQ(Seen(ModalRequest::InformationBox), std::vector<std::string>{kit::ResourceString(kStrInvalidDate)});
    EXPECT_EQ(typed, std::vector<std::string>{""});
    EXPECT_EQ(Account(m_book, "A", A::PartialStart), "101.00");
    EXPECT_EQ(Account(m_book, "A", A::PartialTrans), "2.00");
    EXPECT_EQ(Account(m_book, "A", A::PartialEnd), "103.00");
    EXPECT_EQ(Account(m_book, "B", A::PartialEnd), "-1.00");
    EXPECT_EQ(CurrentView(100), 5);
    const MessagesWindow* messages = m_frame->GetMessagesWindow();
    ASSERT_NE(messages, nullptr);
    const MessageItem& last = messages->MessageAt(messages->Count() - 1);
    EXPECT_NE(std::string(last.Text().View()).find("\"NOWHERE\" Account not found"), std::string::npos);
    EXPECT_EQ(last.Position().GetLine(), 1);
    EXPECT_EQ(last.Source(), m_book->FindGridWindow(AccountingTable::Recordings));
}

// With no answer set the dialog is cancelled: the partial columns stay empty and the view stays at
// 1.
TEST_F(DoubleEntryYearEndTest, CancelInThePeriodDialogChangesNothing) {
    AddAccounts(m_book, {{"A", "1", "100"}});
    Command(kCmdComputePeriod);
    EXPECT_EQ(Account(m_book, "A", A::PartialStart), "");
    EXPECT_EQ(CurrentView(100), 1);
}

// ---- new year -------------------------------------------------------------------------------

class DoubleEntryNewYearTest : public DoubleEntryYearEndTest {
protected:
    // The year ends with A at 60 + 50 + 30 - 40 = 100 and B at -50 - 30 + 40 = -40; the tests
    // expect these as the new openings.
    void SetUp() override {
        DoubleEntryYearEndTest::SetUp();
        AddAccounts(m_book, {{"A", "1", "60"}, {"B", "2", ""}});
        ASSERT_EQ(Accounts(m_book)->SetCell(0, A::Budget, String("7"), 0), 1);
        Record(m_book, "A", "B", "50");
        Record(m_book, "A", "B", "30");
        Record(m_book, "B", "A", "40");
        // An example line, to show later that the new year empties the journal but keeps its
        // examples.
        LineList examples;
        ASSERT_NE(examples.AppendNew(), nullptr);
        Table(m_book, 101).SetExamples(examples);
        // Saved last, so the book matches its file and the new year begins without a question
        // about unsaved changes. The file's content is kept to show that it is not written to
        // again.
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("2024.ac2"), m_book), 1);
        m_saved = Get("2024.ac2");
    }
    std::string m_saved;
};

TEST_F(DoubleEntryNewYearTest, TheBalancesBecomeTheOpeningsOfANewYearNamedAsANewWorksheet) {
    SheetWindow* recordings = m_book->FindGridWindow(AccountingTable::Recordings);
    // Puts a step into the undo history; without one, finding it empty after the command would
    // prove nothing.
    ASSERT_NE(m_frame->GetUndoHistory().Push(UndoDeletedKind, recordings, CellPos(0, 0), 0, 1), 0);
    m_frame->GetUndoHistory().SaveLine(*Table(m_book, 101).Lines().At(0), 0);
    Command(kCmdNewYear);
    // One line is left in the journal, and it is empty.
    EXPECT_EQ(Table(m_book, 101).LineCount(), 1);
    EXPECT_EQ(Table(m_book, 101).Lines().At(0)->Cells().View(), "");
    EXPECT_EQ(Table(m_book, 101).ExampleLines().Count(), 1);
    const struct {
        const char* code;
        const char* balance;
    } expected[] = {{"A", "100.00"}, {"B", "-40.00"}};
    // The old balance becomes opening, previous year and balance alike. With the journal emptied
    // there are no movements, so the opening and the balance have to agree.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(Account(m_book, e.code, A::Aperture), e.balance);
        EXPECT_EQ(Account(m_book, e.code, A::Previous), e.balance);
        EXPECT_EQ(Account(m_book, e.code, A::Balance), e.balance);
        EXPECT_EQ(Account(m_book, e.code, A::DebitTrans), "");
        EXPECT_EQ(Account(m_book, e.code, A::CreditTrans), "");
    }
    EXPECT_EQ(Account(m_book, "A", A::Budget), "7.00");
    // Unnamed as a new worksheet is: a default name, which saving replaces by the user's.
    EXPECT_EQ(std::string(m_book->FileName().View()).rfind(kit::ResourceString(kStrArchivePrefix), 0), 0u);
    // An empty name would show as a pair of brackets in the caption.
    EXPECT_EQ(std::string(m_book->Caption().View()).find("[]"), std::string::npos);
    EXPECT_EQ(m_book->isModified(), 1);
    EXPECT_EQ(m_frame->GetUndoHistory().CanUndo(), 0);
    EXPECT_EQ(Get("2024.ac2"), m_saved);
}

// The new year is no longer the old year's file: its openings can be taken from that file at
// once, without the question for a file that another program holds.
TEST_F(DoubleEntryNewYearTest, TheOldYearsFileIsFreeForTheNewYear) {
    Command(kCmdNewYear);
    m_fileNames = {SystemPath("2024.ac2")};
    m_answers = {kMessBoxYes};
    Command(kCmdOpeningBalances);
    // The warning is the one question asked, so the list would be longer if the file were still
    // taken to be in use.
    EXPECT_EQ(Seen(ModalRequest::MessageBox),
              std::vector<std::string>{kit::ResourceString(kStrUnionDeletionWarning)});
    EXPECT_EQ(Account(m_book, "A", A::Aperture), "100.00");
    EXPECT_EQ(Account(m_book, "B", A::Aperture), "-40.00");
    EXPECT_EQ(Get("2024.ac2"), m_saved);
}

// The extra recording makes the book differ from its file, which brings up the question. The
// answer 2 cancels, and the journal keeps its 3 + 1 lines and A its 100 + 1.
TEST_F(DoubleEntryNewYearTest, CancelOnTheCloseQuestionKeepsTheYear) {
    Record(m_book, "A", "B", "1");
    m_answers = {2};
    Command(kCmdNewYear);
    EXPECT_EQ(Seen(ModalRequest::MessageBox).size(), 1u);
    EXPECT_EQ(Table(m_book, 101).LineCount(), 4);
    EXPECT_EQ(Account(m_book, "A", A::Balance), "101.00");
    EXPECT_NE(std::string(m_book->FileName().View()), "");
}

// ---- opening balances -----------------------------------------------------------------------

class DoubleEntryOpeningTest : public DoubleEntryYearEndTest {
protected:
    // The other year covers four cases: 1000 with a balance to take over, 3000 of class 3, 9999
    // that this book does not have, and 2000 without a balance. The accounts stand in another
    // order there, so they have to be matched by code and not by line.
    void SetUp() override {
        DoubleEntryYearEndTest::SetUp();
        AddAccounts(m_book, {{"1000", "1", "99"}, {"3000", "3", "5"}, {"2000", "2", "8"}});
        DE* old = New<DE>();
        AddAccounts(old, {{"1000", "1", "250"}, {"3000", "3", "70"}, {"9999", "2", "10"}, {"2000", "2", ""}});
        SaveAway(old, "old.ac2");
        m_old = Get("old.ac2");
    }
    std::string m_old;
};

// The openings are replaced and not added to: 250 takes the place of 99. The 5 of account 3000
// goes because its class is not carried over, and the 8 of account 2000 because its old balance is
// empty.
TEST_F(DoubleEntryOpeningTest, TheBalanceSheetAccountsOfTheOtherYearGiveTheOpenings) {
    m_fileNames = {SystemPath("old.ac2")};
    m_answers = {kMessBoxYes};
    Command(kCmdOpeningBalances);
    EXPECT_EQ(Account(m_book, "1000", A::Aperture), "250.00");
    EXPECT_EQ(Account(m_book, "1000", A::Balance), "250.00");
    EXPECT_EQ(Account(m_book, "3000", A::Aperture), "");
    EXPECT_EQ(Account(m_book, "2000", A::Aperture), "");
    const MessagesWindow* messages = m_frame->GetMessagesWindow();
    ASSERT_NE(messages, nullptr);
    ASSERT_EQ(messages->Count(), 1);
    EXPECT_NE(std::string(messages->MessageAt(0).Text().View()).find("\"9999\" VAT account not found"),
              std::string::npos);
    // The account has no line in this book that could be pointed to, so the message names the
    // Accounts window with line -1.
    EXPECT_EQ(messages->MessageAt(0).Position().GetLine(), -1);
    EXPECT_EQ(messages->MessageAt(0).Source(), m_book->FindGridWindow(AccountingTable::Accounts));
    EXPECT_FALSE(isOpen("old.ac2"));
    EXPECT_EQ(Get("old.ac2"), m_old);
    EXPECT_EQ(m_frame->GetUndoHistory().CanUndo(), 0);
}

// Three attempts for two file names and one answer: the cash book is refused, the other year is
// declined with No, and the third time no file is chosen.
TEST_F(DoubleEntryOpeningTest, AnotherKindNoOrNoFileChangesNothing) {
    CashBookWorksheet* cash = New<CashBookWorksheet>();
    SaveAway(cash, "cash.ac2");
    m_fileNames = {SystemPath("cash.ac2"), SystemPath("old.ac2")};
    m_answers = {kMessBoxNo};
    for (int attempt = 0; attempt < 3; ++attempt) {
        Command(kCmdOpeningBalances);
        EXPECT_EQ(Account(m_book, "1000", A::Aperture), "99.00");
        EXPECT_EQ(Account(m_book, "3000", A::Aperture), "5.00");
    }
    // Still the last message after three attempts, so neither declining nor choosing no file has
    // added one.
    EXPECT_TRUE(LastMessageHas(kStrIncompatibleUnion));
    EXPECT_FALSE(isOpen("cash.ac2"));
    EXPECT_FALSE(isOpen("old.ac2"));
    EXPECT_EQ(Get("old.ac2"), m_old);
}

} // namespace
