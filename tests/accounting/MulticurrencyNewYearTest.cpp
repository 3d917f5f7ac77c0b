// The multicurrency accounting's new year in a frame, the questions and the open dialog answered
// by the modal handler: the balances in the accounts' currencies become their openings, a closed
// cost or revenue account in a foreign currency opens at 0, and the openings are carried from
// another year's file.
#include "MulticurrencyFrameFixture.h"

#include "core/table/Line.h"
#include "kit/gui/MessBox.h"
#include "core/table/LineList.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "shell/windows/MessagesWindow.h"
#include "sheetview/undo/UndoHistory.h"

namespace {

namespace A = AccountColumn;

// Adds to the eight accounts of the base fixture one whose two balances disagree: zero in francs,
// 100 in euros. The new year and the carried openings must both treat such an account by its class
// and not by what its currency balance still holds.
class MulticurrencyNewYearTest : public MulticurrencyFrameTest {
protected:
    void SetUp() override {
        MulticurrencyFrameTest::SetUp();
        // A EUR cost account, its 160.00 closed in the basic currency: 100 EUR stay in its
        // currency balance.
        Put(AccountingTable::Accounts, 8, A::Account, "EURC");
        Put(AccountingTable::Accounts, 8, A::Class, "3");
        Put(AccountingTable::Accounts, 8, A::Currency, "EUR");
        // At 160 francs per 100 euros this opens at 160.00 in the basic currency, which the first
        // transaction below takes away again.
        Put(AccountingTable::Accounts, 8, A::ApertureCurrency, "100");
        // The transactions carry a basic amount and no currency amount, so they move the Balance
        // and leave BalanceCurrency alone. BANK becomes 1000 + 160 + 10 = 1170.
        const char* transactions[][3] = {{"BANK", "EURC", "160"}, {"BANK", "USD1", "10"}};
        for (int line = 0; line < 2; ++line) {
            Put(AccountingTable::Recordings, line, RecordingColumn::Debit, transactions[line][0]);
            Put(AccountingTable::Recordings, line, RecordingColumn::Credit, transactions[line][1]);
            Put(AccountingTable::Recordings, line, RecordingColumn::Amount, transactions[line][2]);
        }
    }
};

TEST_F(MulticurrencyNewYearTest, TheCurrencyBalancesOpenTheUnnamedNewYear) {
    // 500 USD at 1.5 open at 750.00, less the 10 credited. These four checks fix the starting
    // point, so a later failure points to the new year and not to the posting.
    ASSERT_EQ(Account("USD1", A::Balance), "740.00");
    ASSERT_EQ(Account("USD1", A::BalanceCurrency), "500.00");
    ASSERT_EQ(Account("EURC", A::Balance), "");
    ASSERT_EQ(Account("EURC", A::BalanceCurrency), "100.00");
    // Answers are queued before the command, since the modal handler needs them while the command
    // runs. No still lets the new year go on; Cancel, in the next test, stops it.
    m_answers = {kMessBoxNo};
    Command(kCmdNewYear);
    // The old transactions are gone, and one empty line remains for typing.
    EXPECT_EQ(Window(AccountingTable::Recordings).LineCount(), 1);
    EXPECT_EQ(Window(AccountingTable::Recordings).Lines().At(0)->Cells().View(), "");
    EXPECT_EQ(Account("USD1", A::ApertureCurrency), "500.00");
    // Previous keeps the old year's closing balance of 740.00, which differs from the new opening
    // by the 10 posted without a currency amount.
    EXPECT_EQ(Account("USD1", A::Previous), "740.00");
    // The opening in basic currency comes again from the currency's opening exchange.
    EXPECT_EQ(Account("USD1", A::Aperture), "750.00");
    EXPECT_EQ(Account("USD1", A::DebitTrans), "");
    EXPECT_EQ(Account("USD1", A::CreditTrans), "");
    EXPECT_EQ(Account("BANK", A::Aperture), "1170.00");
    // A class 3 account starts again from nothing, so its 100 EUR must not be carried as BANK's
    // and USD1's balances are.
    EXPECT_EQ(Account("EURC", A::ApertureCurrency), "");
    EXPECT_EQ(Account("EURC", A::BalanceCurrency), "");
    EXPECT_EQ(Account("EURC", A::Aperture), "");
    // rfind from position 0 can match just at the start, so this checks that the name begins with
    // the archive prefix.
    EXPECT_EQ(std::string(m_book->FileName().View()).rfind(kit::ResourceString(kStrArchivePrefix), 0), 0u);
    // The history is emptied, so no undo can bring cells of the old year into the new one.
    EXPECT_EQ(m_frame->GetUndoHistory().CanUndo(), 0);
}

// Cancel has to leave the transactions, openings and balances as they were, without a part of the
// new year already done.
TEST_F(MulticurrencyNewYearTest, ARefusedCloseQuestionChangesNothing) {
    m_answers = {MessBoxResultCancel};
    Command(kCmdNewYear);
    EXPECT_EQ(Window(AccountingTable::Recordings).LineCount(), 2);
    EXPECT_EQ(Account("USD1", A::ApertureCurrency), "500.00");
    EXPECT_EQ(Account("USD1", A::Balance), "740.00");
    EXPECT_EQ(Account("EURC", A::ApertureCurrency), "100.00");
}

// ---- carried balances ------------------------------------------------------------------------

class MulticurrencyCarryTest : public MulticurrencyNewYearTest {
protected:
    // Builds last year's accounting with the same helpers. They work on m_book, so it points to
    // the old accounting while that is filled and is set back at the end.
    void SetUp() override {
        MulticurrencyNewYearTest::SetUp();
        m_current = m_book;
        MC* old = New<MC>();
        ASSERT_NE(old, nullptr);
        m_book = old;
        old->Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
        Put(AccountingTable::Exchanges, 0, ExchangeColumn::Code, "USD");
        Put(AccountingTable::Exchanges, 0, ExchangeColumn::ApertureExchange, "1.5");
        Put(AccountingTable::Exchanges, 1, ExchangeColumn::Code, "EUR");
        Put(AccountingTable::Exchanges, 1, ExchangeColumn::ApertureExchange, "1.5");
        const char* accounts[][4] = {{"USD1", "1", "USD", "300"}, {"EURC", "3", "EUR", "40"},
                                     {"ONLY", "1", "CHF", "5"}, {"BANK", "2", "CHF", ""}};
        // The old file differs on purpose: other openings for USD1 and EURC, an account ONLY that
        // the current year lacks, and a BANK with no opening.
        for (int line = 0; line < 4; ++line) {
            Put(AccountingTable::Accounts, line, A::Account, accounts[line][0]);
            Put(AccountingTable::Accounts, line, A::Class, accounts[line][1]);
            Put(AccountingTable::Accounts, line, A::Currency, accounts[line][2]);
            if (*accounts[line][3]) Put(AccountingTable::Accounts, line, A::ApertureCurrency, accounts[line][3]);
        }
        // The file must be written before the worksheet is removed, as the command reads the
        // balances from it.
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("old.ac2"), old), 1);
        m_frame->RemoveWorksheet(old);
        m_book = m_current;
    }
    MC* m_current = nullptr;
};

TEST_F(MulticurrencyCarryTest, TheOtherYearsBalanceSheetCurrencyBalancesOpenThisOne) {
    m_fileNames = {SystemPath("old.ac2")};
    m_answers = {kMessBoxYes};
    Command(kCmdOpeningBalances);
    // The carried 300 replaces the 500 that stood here and is not added to it. The basic opening
    // follows from the rate: 300 x 1.5 = 450.00.
    EXPECT_EQ(Account("USD1", A::ApertureCurrency), "300.00");
    EXPECT_EQ(Account("USD1", A::Aperture), "450.00");
    // Carried only for classes 1 and 2: the cost account here is emptied.
    EXPECT_EQ(Account("EURC", A::ApertureCurrency), "");
    // BANK opened at 1000 here but has no balance in the old file, so its opening is cleared, not
    // kept.
    EXPECT_EQ(Account("BANK", A::ApertureCurrency), "");
    const MessagesWindow* messages = m_frame->GetMessagesWindow();
    ASSERT_NE(messages, nullptr);
    // One message, for ONLY. Accounts that exist here but not in the old file, such as COSTS, are
    // not reported.
    ASSERT_EQ(messages->Count(), 1);
    EXPECT_NE(std::string(messages->MessageAt(0).Text().View()).find("\"ONLY\" VAT account not found"),
              std::string::npos);
    EXPECT_EQ(m_frame->GetUndoHistory().CanUndo(), 0);
}

// Two ways to stop the command, tried in turn: a file of another accounting kind, then a suitable
// file with the question answered No.
TEST_F(MulticurrencyCarryTest, ADoubleEntryFileOrNoChangesNothing) {
    DoubleEntryWorksheet* other = New<DoubleEntryWorksheet>();
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("de.ac2"), other), 1);
    m_frame->RemoveWorksheet(other);
    m_book = m_current;
    m_fileNames = {SystemPath("de.ac2"), SystemPath("old.ac2")};
    m_answers = {kMessBoxNo};
    // The cells are checked after each attempt, so a change made by the first cannot be hidden by
    // the second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Command(kCmdOpeningBalances);
        EXPECT_EQ(Account("USD1", A::ApertureCurrency), "500.00");
        EXPECT_EQ(Account("EURC", A::ApertureCurrency), "100.00");
    }
    const MessagesWindow* messages = m_frame->GetMessagesWindow();
    ASSERT_NE(messages, nullptr);
    // The count after both attempts is one: the wrong kind of file is reported, while the user's
    // own No adds no message.
    ASSERT_EQ(messages->Count(), 1);
    EXPECT_NE(std::string(messages->MessageAt(0).Text().View()).find(kit::ResourceString(kStrIncompatibleUnion)),
              std::string::npos);
}

} // namespace
