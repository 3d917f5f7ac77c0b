// The single entry's posting as the user types, on the door's doubles: what a transaction posts
// to its account, its category, its CA category and the VAT account in each VAT mode, the VAT
// counted once so that a complete transaction leaves the Difference at 0, the codes that are not
// found, the opening balance, and Shift+F9 rebuilding the same cells.
#include "tests/accounting/SingleEntryFixture.h"

#include "core/table/LineList.h"
#include "resources/menus/CommandIds.h"

#include <vector>

namespace {

using namespace TransactionColumn;
namespace K = SingleChart;

class SingleEntryPostingTest : public SingleEntryTest {};

// With VAT included, the VAT is amount * rate / (100 + the rate without its sign): 122 * 22 / 122
// = 22, and at -100, 122 * -100 / 200 = -61, which leaves a net of 183. With net amounts it is
// added on top: 122 * 22 / 100 = 26.84, so the account takes 148.84.
TEST_F(SingleEntryPostingTest, ATransactionPostsItsGrossToTheAccountItsNetToTheCategoryAndItsVatOnce) {
    const struct {
        const char* name;
        int included;
        TransactionRow transaction;
        const char *vat, *bankCredit, *bankDebit, *foodCredit, *foodDebit, *ivaCredit, *ivaDebit;
    } cases[] = {
        {"VAT included", 1, {"122", "22", "BANK", "", "FOOD", "SHOP"}, "22.00", "122.00", "", "100.00", "", "", "22.00"},
        // Net amounts: the account takes the amount with its VAT, the category the amount.
        {"net amounts", 0, {"122", "22", "BANK", "", "FOOD", "SHOP"}, "26.84", "148.84", "", "122.00", "", "",
         "26.84"},
        {"on the debit side", 1, {"122", "22", "", "BANK", "FOOD", "SHOP"}, "22.00", "", "122.00", "", "100.00",
         "22.00", ""},
        // A negative rate gives a negative VAT on the same side, and never divides by zero.
        {"a negative rate", 1, {"122", "-22", "BANK", "", "FOOD", "SHOP"}, "-22.00", "122.00", "", "144.00", "", "",
         "-22.00"},
        {"a rate of -100", 1, {"122", "-100", "BANK", "", "FOOD", "SHOP"}, "-61.00", "122.00", "", "183.00", "", "",
         "-61.00"},
        {"no rate", 1, {"122", "", "BANK", "", "FOOD", "SHOP"}, "", "122.00", "", "122.00", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case on empty tables, so that postings do not add up from case to case.
        SetUp();
        // Set after SetUp and before the transaction, because the VAT is worked out in the current
        // mode as the cells are stored.
        SetIncluded(c.included);
        const int line = Transact(c.transaction);
        EXPECT_EQ(Transaction(line, Vat), c.vat);
        EXPECT_EQ(Account("BANK", K::Credit), c.bankCredit);
        EXPECT_EQ(Account("BANK", K::Debit), c.bankDebit);
        EXPECT_EQ(CategoryLine("FOOD", K::Credit), c.foodCredit);
        EXPECT_EQ(CategoryLine("FOOD", K::Debit), c.foodDebit);
        // The transaction names the CA as SHOP, but the chart line is .SHOP. It takes the same net
        // amount, on the same side, as the category.
        EXPECT_EQ(CategoryLine(".SHOP", K::Credit), c.foodCredit);
        EXPECT_EQ(CategoryLine(".SHOP", K::Debit), c.foodDebit);
        // The VAT goes to the side opposite the account's: BANK credited with 122 leaves 22 in the
        // debit of IVA.
        EXPECT_EQ(Account("IVA", K::Credit), c.ivaCredit);
        EXPECT_EQ(Account("IVA", K::Debit), c.ivaDebit);
        // The Difference is credit less debit of the accounts, less the same for the category.
        // Here 122 - 22 - 100 = 0; the 100 on .SHOP stays out, or the result would be -100.
        EXPECT_EQ(Difference(), "");
        EXPECT_TRUE(m_book.KeptMessages().empty());
    }
}

// With an account on each side the transaction posts twice, once per side, so the category and the
// VAT account each end with equal credit and debit.
TEST_F(SingleEntryPostingTest, BothAccountsPostTheCategoryOnBothSides) {
    AddCode(*m_accounts, "CASH");
    (void)Transact({"122", "22", "BANK", "CASH", "FOOD", ""});
    EXPECT_EQ(Account("BANK", K::Credit), "122.00");
    EXPECT_EQ(Account("CASH", K::Debit), "122.00");
    EXPECT_EQ(CategoryLine("FOOD", K::Credit), "100.00");
    EXPECT_EQ(CategoryLine("FOOD", K::Debit), "100.00");
    EXPECT_EQ(Account("IVA", K::Credit), "22.00");
    EXPECT_EQ(Account("IVA", K::Debit), "22.00");
    EXPECT_EQ(Difference(), "");
}

// The part that finds no line is missing from the balance, and the rest shows up as the
// Difference. Without the category: 122 - 22 = 100. Without the account: -22 - 100 = -122. Without
// the VAT account: 122 - 100 = 22.
TEST_F(SingleEntryPostingTest, ACodeThatNamesNoLineIsReportedAndEntersTheDifference) {
    const struct {
        const char* name;
        TransactionRow transaction;
        std::vector<String> messages;
        const char* difference;
    } cases[] = {
        {"category", {"122", "22", "BANK", "", "MEAT", ""}, {"\"MEAT\" Category not found"}, "100.00"},
        {"account", {"122", "22", "SAFE", "", "FOOD", ""}, {"\"SAFE\" Account not found"}, "-122.00"},
        {"VAT account", {"122", "22", "BANK", "", "FOOD", ""}, {"\"VAT\" VAT account not found"}, "22.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The book outlives the case, so messages left from the one before must go.
        m_book.ClearMessages();
        // Has to follow SetUp, which names IVA again, and precede the transaction that looks the
        // account up.
        if (std::string(c.name) == "VAT account") m_book.Parameters().SetText(SE::VatAccountField, String("VAT"));
        (void)Transact(c.transaction);
        // Stops here on an empty list, as back() below needs at least one message.
        ASSERT_FALSE(m_book.KeptMessages().empty());
        EXPECT_EQ(m_book.KeptMessages().back(), c.messages.back());
        EXPECT_EQ(Difference(), c.difference);
    }
}

TEST_F(SingleEntryPostingTest, ANegativeAmountOrARateOutOfRangeIsRefusedAndPostsNothing) {
    // Stores only the two codes, so the line is ready to post and waits for an amount.
    const int line = Transact({"", "", "BANK", "", "FOOD", ""});
    EXPECT_EQ(m_transactions->SetCell(line, Amount, String("-5"), 0), 0);
    // The upper limit is passed at 101, while the negative rate of -100 is accepted in the first
    // test.
    EXPECT_EQ(m_transactions->SetCell(line, VatPercent, String("101"), 0), 0);
    EXPECT_EQ(Account("BANK", K::Credit), "");
    EXPECT_EQ(Transaction(line, Vat), "");
}

TEST_F(SingleEntryPostingTest, AChangedOrDeletedTransactionTakesItsPostingsBack) {
    const int line = Transact({"122", "22", "BANK", "", "FOOD", "SHOP"});
    // The old posting is taken away before the new one is added. At 61 the VAT is 61 * 22 / 122 =
    // 11 and the net 50, so the balance shows 61 and not 183.
    Store(line, Amount, "61");
    EXPECT_EQ(Transaction(line, Vat), "11.00");
    EXPECT_EQ(Account("BANK", K::Balance), "61.00");
    EXPECT_EQ(CategoryLine("FOOD", K::Credit), "50.00");
    EXPECT_EQ(Account("IVA", K::Debit), "11.00");
    // The credit side is emptied first; with BANK on both sides the transaction would post to
    // both. The VAT then changes sides too, from the debit of IVA to its credit.
    Store(line, CreditAccount, "");
    Store(line, DebitAccount, "BANK");
    EXPECT_EQ(Account("BANK", K::Credit), "");
    EXPECT_EQ(Account("BANK", K::Debit), "61.00");
    EXPECT_EQ(Account("IVA", K::Credit), "11.00");
    // Must come before the line is removed: the book needs the cells still in it to know what to
    // take back.
    ASSERT_EQ(m_book.LineDeleting(m_transactions.get(), line), 1);
    ASSERT_EQ(m_transactions->Lines().Delete(line), 1);
    // A column whose postings cancel out reads as empty, not as "0.00".
    for (const char* code : {"BANK", "IVA"})
        for (const int column : {K::Credit, K::Debit, K::Balance})
            EXPECT_EQ(Account(code, column), "") << code << " " << column;
    for (const int column : {K::Credit, K::Debit, K::Balance})
        EXPECT_EQ(CategoryLine("FOOD", column), "") << column;
    EXPECT_EQ(Difference(), "");
}

TEST_F(SingleEntryPostingTest, TheApertureOpensTheBalanceAndTheRebuildKeepsIt) {
    const int bank = m_accounts->FindLineByKey(String("BANK"));
    ASSERT_EQ(m_accounts->SetCell(bank, K::Aperture, String("500"), 0), 1);
    (void)Transact({"122", "22", "", "BANK", "FOOD", ""});
    // Balance is opening plus credit less debit: 500 - 122 = 378. The opening amount does not
    // enter the Difference, which stays empty.
    EXPECT_EQ(Account("BANK", K::Balance), "378.00");
    Command(kCmdRecalculate);
    EXPECT_EQ(Account("BANK", K::Balance), "378.00");
    EXPECT_EQ(Account("BANK", K::Debit), "122.00");
    EXPECT_EQ(Difference(), "");
}

TEST_F(SingleEntryPostingTest, AChangedModeDriftsUntilTheRebuildRecomputesEveryVatAmount) {
    const int line = Transact({"122", "22", "BANK", "", "FOOD", ""});
    SetIncluded(0);
    // Taken away in the new mode with the old VAT, posted with the new one: the charts drift, the
    // Difference, balanced either way, does not.
    Store(line, Amount, "122.00");
    EXPECT_EQ(Transaction(line, Vat), "26.84");
    // The first posting gave BANK 122. The new mode takes away 122 plus the old VAT of 22, leaving
    // -22, and then posts 148.84, which makes 126.84.
    EXPECT_EQ(Account("BANK", K::Credit), "126.84");
    // FOOD is still at 100 and IVA now has 26.84 in debit, so 126.84 - 26.84 - 100 = 0.
    EXPECT_EQ(Difference(), "");
    // The rebuild forces the automatic calculation on and gives the tables' own flags back.
    m_transactions->SetAutoCalculate(0);
    Command(kCmdRecalculate);
    EXPECT_EQ(m_transactions->isAutoCalculate(), 0);
    EXPECT_EQ(Transaction(line, Vat), "26.84");
    // Posted afresh from the transactions, BANK gets the full 122 + 26.84, with nothing left of
    // the drift.
    EXPECT_EQ(Account("BANK", K::Credit), "148.84");
    EXPECT_EQ(CategoryLine("FOOD", K::Credit), "122.00");
    EXPECT_EQ(Account("IVA", K::Debit), "26.84");
    EXPECT_EQ(Difference(), "");
}

TEST_F(SingleEntryPostingTest, AnUnlockedTransactionLosesItsLockStampsWhenPosted) {
    const int line = Transact({"10", "", "BANK", "", "FOOD", ""});
    // The stamp is written straight into the line, past the table's SetCell and the posting that
    // it sets off. Only the amount stored next posts the transaction again and clears the date.
    Line* stamped = m_transactions->Lines().At(line);
    ASSERT_EQ(stamped->SetCell(LockDate, String("20260101"), FieldFormat(FieldFormat::Date)), 0);
    Store(line, Amount, "12");
    EXPECT_EQ(Transaction(line, LockDate), "");
}

TEST_F(SingleEntryPostingTest, TheTotalsAddTheGroupsAndTheBudgetDifference) {
    ASSERT_EQ(m_accounts->AppendLine(), 1);
    // Taken after the append here, so the new line is the count less one.
    const int total = m_accounts->LineCount() - 1;
    ASSERT_EQ(m_accounts->SetCell(total, K::TotalGroup, String("T1"), 0), 1);
    const int bank = m_accounts->FindLineByKey(String("BANK"));
    // BANK is the only line in group T1, so the total line, which has no code of its own, must
    // show exactly BANK's figures.
    ASSERT_EQ(m_accounts->SetCell(bank, K::Group, String("T1"), 0), 1);
    ASSERT_EQ(m_accounts->SetCell(bank, K::Budget, String("200"), 0), 1);
    (void)Transact({"122", "", "BANK", "", "FOOD", ""});
    // The total line and the budget difference are read only after this command has run.
    Command(kCmdGroupTotals);
    EXPECT_EQ(Cell(*m_accounts, total, K::Credit), "122.00");
    EXPECT_EQ(Cell(*m_accounts, total, K::Balance), "122.00");
    // Budget less balance: 200 - 122 = 78.
    EXPECT_EQ(Account("BANK", K::BudgetDiff), "78.00");
}

} // namespace
