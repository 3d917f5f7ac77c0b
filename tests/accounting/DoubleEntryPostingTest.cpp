// The double entry posting on the door's doubles: VAT, the two sides, the accounts' balances
// and the Totals lines, incremental changes, cost allocations, the checks of the account lines
// and the lock stamps.
#include "tests/accounting/PostingFixture.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"

#include <vector>

namespace {

using namespace AccountColumn;

// Fixture for the posting that runs when a cell is stored: a test records or changes a line, then
// reads the VAT amount, the accounts and the Totals that follow from it. COSTS and B share class
// 3, so a debit can move between them without moving a class total, and .100 is the one account
// for cost allocations.
class DoubleEntryPostingTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        AddAccounts({{"VATD", "1"}, {"VATC", "2"}, {"COSTS", "3"}, {"BANK", "1"}, {"B", "3"}, {".100", ""}});
    }
    // Totals lines 0 and 2 to 8.
    std::vector<std::string> Totals() {
        std::vector<std::string> lines;
        for (const int line : {0, 2, 3, 4, 5, 6, 7, 8})
            lines.push_back(Total(line));
        return lines;
    }
};

TEST_F(DoubleEntryPostingTest, AVatRecordingPostsItsSidesItsVatAndTheTotals) {
    const struct {
        const char* percent;
        const char* amount;
        int included;
        const char* vat;
        const char* vatDebit;
        const char* vatCredit;
        const char* costs;
        const char* bank;
        std::vector<std::string> totals;
    } cases[] = {
        {"22",
         "122",
         1,
         "22.00",
         "22.00",
         "",
         "100.00",
         "122.00",
         {"", "-100.00", "", "-100.00", "100.00", "", "100.00", ""}},
        {"-22",
         "122",
         1,
         "-22.00",
         "",
         "22.00",
         "122.00",
         "100.00",
         {"", "-100.00", "-22.00", "-122.00", "122.00", "", "122.00", ""}},
        {"22",
         "100",
         0,
         "22.00",
         "22.00",
         "",
         "100.00",
         "122.00",
         {"", "-100.00", "", "-100.00", "100.00", "", "100.00", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent + std::string(c.included ? " included" : " net"));
        // Starts again with empty accounts, because postings add up and a second case would
        // otherwise include the first.
        SetUp();
        // Has to come before Record, which calculates the VAT as the cells are stored; changing
        // the flag afterwards is not what this test covers.
        m_book.Parameters().SetFlag(DoubleEntryFamily::VatIncludedField, c.included);
        const int line = Record("COSTS", "BANK", c.percent, c.amount);
        EXPECT_EQ(Recording(line, RecordingColumn::VatAmount), c.vat);
        EXPECT_EQ(AccountCell("VATD", DebitTrans), c.vatDebit);
        EXPECT_EQ(AccountCell("VATC", CreditTrans), c.vatCredit);
        EXPECT_EQ(AccountCell("COSTS", DebitTrans), c.costs);
        EXPECT_EQ(AccountCell("BANK", CreditTrans), c.bank);
        // BANK stands on the credit side in each case, so its balance is the credited amount with
        // a minus sign.
        EXPECT_EQ(AccountCell("BANK", Balance), "-" + std::string(c.bank));
        EXPECT_EQ(Totals(), c.totals);
        EXPECT_TRUE(m_book.KeptMessages().empty());
    }
}

TEST_F(DoubleEntryPostingTest, AnApertureAndAClassChangeMoveTheTotals) {
    const int line = m_accounts->FindLineByKey(String("VATC"));
    ASSERT_EQ(m_accounts->SetCell(line, Aperture, String("1000"), 0), 1);
    EXPECT_EQ(AccountCell("VATC", Balance), "1000.00");
    EXPECT_EQ(Total(1), "1000.00");
    EXPECT_EQ(Total(3), "1000.00");
    EXPECT_EQ(Total(4), "1000.00");
    EXPECT_EQ(Total(8), "1000.00");
    ASSERT_EQ(m_accounts->SetCell(line, Class, String("3"), 0), 1);
    EXPECT_EQ(Total(1), "1000.00");
    EXPECT_EQ(Total(3), "");
    EXPECT_EQ(Total(4), "");
    EXPECT_EQ(Total(5), "1000.00");
    EXPECT_EQ(Total(7), "1000.00");
    EXPECT_EQ(Total(8), "1000.00");
    ASSERT_EQ(m_accounts->SetCell(line, Class, String("5"), 0), 1);
    EXPECT_EQ(Total(1), "");
    EXPECT_EQ(Total(9), "1000.00");
}

TEST_F(DoubleEntryPostingTest, AGroupTotalBesideACodeOrAClassIsReportedAndKept) {
    // Taken before the append, the count is the index of the new line.
    const int line = m_accounts->LineCount();
    ASSERT_EQ(m_accounts->AppendLine(), 1);
    // The order of the stores decides the messages. The class alone is accepted, the group total
    // then conflicts with it, and the code brings both complaints, the one about the code first.
    // That makes three messages, and the group total is kept all the same.
    ASSERT_EQ(m_accounts->SetCell(line, Class, String("2"), 0), 1);
    ASSERT_EQ(m_accounts->SetCell(line, TotalGroup, String("X"), 0), 1);
    ASSERT_EQ(m_accounts->SetCell(line, Account, String("GROUPED"), 0), 1);
    EXPECT_EQ(Cell(*m_accounts, line, TotalGroup), "X");
    EXPECT_EQ(m_book.KeptMessages(),
              (std::vector<String>{"If there is a class code, it's not possible having a group total",
                                   "If there is an account code, it's not possible having a group total",
                                   "If there is a class code, it's not possible having a group total"}));
}

TEST_F(DoubleEntryPostingTest, AChangeRemovesTheOldContributionAndPostsTheNew) {
    const int line = Record("COSTS", "BANK", "22", "122");
    // The new VAT is 183 * 22 / 122 = 33, leaving 150 net. If the old contribution were not
    // removed first, VATD would show 22 + 33 = 55.
    Store(line, RecordingColumn::Amount, "183");
    EXPECT_EQ(Recording(line, RecordingColumn::VatAmount), "33.00");
    EXPECT_EQ(AccountCell("VATD", DebitTrans), "33.00");
    EXPECT_EQ(AccountCell("COSTS", DebitTrans), "150.00");
    EXPECT_EQ(AccountCell("BANK", CreditTrans), "183.00");
    // Only the debit side moves: COSTS returns to empty, B takes the 150 and the VAT is posted
    // again with the same 33.
    Store(line, RecordingColumn::Debit, "B");
    EXPECT_EQ(AccountCell("COSTS", DebitTrans), "");
    EXPECT_EQ(AccountCell("COSTS", Balance), "");
    EXPECT_EQ(AccountCell("B", DebitTrans), "150.00");
    EXPECT_EQ(AccountCell("VATD", DebitTrans), "33.00");
    Store(line, RecordingColumn::VatPercent, "");
    EXPECT_EQ(Recording(line, RecordingColumn::VatAmount), "");
    EXPECT_EQ(AccountCell("VATD", DebitTrans), "");
    EXPECT_EQ(AccountCell("B", DebitTrans), "183.00");
    EXPECT_EQ(Total(0), "");
    // Deleting the recording takes back what it posted.
    ASSERT_EQ(m_book.LineDeleting(m_recordings.get(), line), 1);
    EXPECT_EQ(AccountCell("B", DebitTrans), "");
    EXPECT_EQ(AccountCell("BANK", CreditTrans), "");
    EXPECT_EQ(Total(2), "");
    EXPECT_EQ(Total(5), "");
}

TEST_F(DoubleEntryPostingTest, CostAllocationsBookTheAmountWithoutVatOrTotals) {
    const int line = Record("COSTS", "BANK", "22", "122");
    // The minus sign selects the credit side and is not part of the account code. The amount is
    // the full 122, not the 100 left after VAT.
    Store(line, RecordingColumn::Allocation1, "-100");
    EXPECT_EQ(AccountCell(".100", CreditTrans), "122.00");
    EXPECT_EQ(AccountCell(".100", DebitTrans), "");
    Store(line, RecordingColumn::Allocation1, "100");
    EXPECT_EQ(AccountCell(".100", CreditTrans), "");
    EXPECT_EQ(AccountCell(".100", DebitTrans), "122.00");
    EXPECT_EQ(Total(0), "");
    // There is no .200 here. The old allocation is still taken back, and unlike an unknown debit
    // or credit account the missing one is not reported.
    Store(line, RecordingColumn::Allocation1, "200");
    EXPECT_EQ(AccountCell(".100", DebitTrans), "");
    EXPECT_TRUE(m_book.KeptMessages().empty());
}

TEST_F(DoubleEntryPostingTest, UnknownAndMissingAccountsAreReportedOncePerStoreAndTheRestIsPosted) {
    const int line = Record("COSTS", "NOWHERE", "", "40");
    // Counted after Record, which may have reported the same code already, so the test measures
    // one store alone.
    const size_t before = m_book.KeptMessages().size();
    Store(line, RecordingColumn::Amount, "50");
    ASSERT_EQ(m_book.KeptMessages().size(), before + 1);
    EXPECT_EQ(m_book.KeptMessages().back(), String("\"NOWHERE\" Account not found"));
    EXPECT_EQ(AccountCell("COSTS", DebitTrans), "50.00");
    EXPECT_EQ(Total(0), "50.00");
    // Both sides empty or in parentheses: only the VAT is posted, and line 0 shows it.
    Record("", "(CASH)", "22", "122");
    EXPECT_EQ(AccountCell("VATD", DebitTrans), "22.00");
    EXPECT_EQ(Total(0), "72.00");
    EXPECT_EQ(m_book.KeptMessages().size(), before + 1);
}

TEST_F(DoubleEntryPostingTest, NothingIsPostedWhileAutomaticCalculationIsOff) {
    // The switch stops the VAT calculation as well as the posting, so the VAT amount of the line
    // is empty too.
    m_recordings->SetAutoCalculate(0);
    Record("COSTS", "BANK", "22", "122");
    EXPECT_EQ(Recording(0, RecordingColumn::VatAmount), "");
    EXPECT_EQ(AccountCell("COSTS", DebitTrans), "");
    EXPECT_EQ(Total(2), "");
}

TEST_F(DoubleEntryPostingTest, AStoreClearsTheLockStampsOfAnUnlockedLineOnly) {
    const int line = Record("COSTS", "BANK", "", "10");
    for (const int locked : {0, 1}) {
        // While the stamps are written the calculation must be off. Otherwise storing the time on
        // an unlocked line would already clear the date stored just before it.
        m_recordings->SetAutoCalculate(0);
        Store(line, RecordingColumn::LockDate, "20260201");
        Store(line, RecordingColumn::LockTime, "101010000");
        m_recordings->SetAutoCalculate(1);
        // Set after the stamps are in place and before the store that is tested. The second round
        // writes both stamps again, because the first one has cleared them.
        m_recordings->Lines().At(line)->SetProtection(locked ? Line::Locked : Line::Free);
        // Reports a store in the Description, a column the posting does not need, so any store is
        // seen to clear the stamps and not just one that changes an amount.
        ASSERT_EQ(m_book.CellStored(m_recordings.get(), line, RecordingColumn::Description), 1);
        EXPECT_EQ(Recording(line, RecordingColumn::LockDate).empty(), !locked) << locked;
        EXPECT_EQ(Recording(line, RecordingColumn::LockTime).empty(), !locked) << locked;
    }
}

} // namespace

namespace {

TEST_F(DoubleEntryPostingTest, TypedCodesLoseTheMarksThatWouldBreakThePostingRules) {
    // Leading dots and commas mark allocation accounts, so a debit or credit loses them, however
    // many there are, while an allocation keeps its own. Parentheses exclude a side from the
    // posting and may stay in a recording, but an account code starting with one could never be
    // posted to. Only the start is stripped: "((CASH)" becomes "CASH)". Descriptions are left
    // alone.
    const struct {
        int table, column;
        const char* typed;
        const char* kept;
    } cases[] = {
        {AccountingTable::Recordings, RecordingColumn::Debit, ".,.X", "X"},
        {AccountingTable::Recordings, RecordingColumn::Credit, ",COSTS", "COSTS"},
        {AccountingTable::Recordings, RecordingColumn::Allocation1, ".100", ".100"},
        {AccountingTable::Recordings, RecordingColumn::Debit, "(CASH)", "(CASH)"},
        {AccountingTable::Accounts, AccountColumn::Account, "((CASH)", "CASH)"},
        {AccountingTable::Accounts, AccountColumn::Description, "(CASH)", "(CASH)"},
        {AccountingTable::Totals, ChartColumn::Description, ".X", ".X"},
    };
    for (const auto& c : cases) {
        String text(c.typed);
        // The text is corrected in place and the result is 1 in each case, so a forbidden mark
        // never makes the input fail.
        EXPECT_EQ(m_book.ValidateInput(m_book.FindSheetWindow(c.table), c.column, text), 1);
        EXPECT_EQ(std::string(text.View()), c.kept) << c.typed;
    }
    // The examples window of the Recordings normalises as the Recordings do.
    SheetCellsDouble examples(m_book, 1001, DoubleEntryWorksheet::RecordingsColumns(2));
    // The examples have a table id of their own, 1001, so this link is what leads to the rules of
    // the Recordings.
    examples.SetExamplesOfTableId(AccountingTable::Recordings);
    String text(".,X");
    EXPECT_EQ(m_book.ValidateInput(&examples, RecordingColumn::Debit, text), 1);
    EXPECT_EQ(std::string(text.View()), "X");
}

} // namespace
