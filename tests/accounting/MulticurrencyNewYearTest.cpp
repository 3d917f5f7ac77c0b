// The multicurrency accounting's new year in a frame, the close question answered by the modal
// handler: the balances in the accounts' currencies become their openings, and a closed cost or
// revenue account in a foreign currency opens at 0.
#include "MulticurrencyFrameFixture.h"

#include "core/table/Line.h"
#include "kit/gui/MessBox.h"
#include "core/table/LineList.h"
#include "sheetview/UndoHistory.h"

namespace {

namespace A = AccountColumn;

class MulticurrencyNewYearTest : public MulticurrencyFrameTest {
protected:
    void SetUp() override {
        MulticurrencyFrameTest::SetUp();
        // A EUR cost account, its 160.00 closed in the basic currency: 100 EUR stay in its
        // currency balance.
        Put(AccountingTable::Accounts, 8, A::Account, "EURC");
        Put(AccountingTable::Accounts, 8, A::Class, "3");
        Put(AccountingTable::Accounts, 8, A::Currency, "EUR");
        Put(AccountingTable::Accounts, 8, A::ApertureCurrency, "100");
        const char* transactions[][3] = {{"BANK", "EURC", "160"}, {"BANK", "USD1", "10"}};
        for (int line = 0; line < 2; ++line) {
            Put(AccountingTable::Recordings, line, RecordingColumn::Debit, transactions[line][0]);
            Put(AccountingTable::Recordings, line, RecordingColumn::Credit, transactions[line][1]);
            Put(AccountingTable::Recordings, line, RecordingColumn::Amount, transactions[line][2]);
        }
    }
};

TEST_F(MulticurrencyNewYearTest, TheCurrencyBalancesOpenTheUnnamedNewYear) {
    ASSERT_EQ(Account("USD1", A::Balance), "740.00");
    ASSERT_EQ(Account("USD1", A::BalanceCurrency), "500.00");
    ASSERT_EQ(Account("EURC", A::Balance), "");
    ASSERT_EQ(Account("EURC", A::BalanceCurrency), "100.00");
    m_answers = {MessBoxNo};
    Command(kCmdNewYear);
    EXPECT_EQ(Window(AccountingTable::Recordings).LineCount(), 1);
    EXPECT_EQ(Window(AccountingTable::Recordings).Lines().At(0)->Cells().View(), "");
    EXPECT_EQ(Account("USD1", A::ApertureCurrency), "500.00");
    EXPECT_EQ(Account("USD1", A::Previous), "740.00");
    // The opening in basic currency comes again from the currency's opening exchange.
    EXPECT_EQ(Account("USD1", A::Aperture), "750.00");
    EXPECT_EQ(Account("USD1", A::DebitTrans), "");
    EXPECT_EQ(Account("USD1", A::CreditTrans), "");
    EXPECT_EQ(Account("BANK", A::Aperture), "1170.00");
    EXPECT_EQ(Account("EURC", A::ApertureCurrency), "");
    EXPECT_EQ(Account("EURC", A::BalanceCurrency), "");
    EXPECT_EQ(Account("EURC", A::Aperture), "");
    EXPECT_EQ(std::string(m_book->FileName().View()), "");
    EXPECT_EQ(m_frame->GetUndoHistory().CanUndo(), 0);
}

TEST_F(MulticurrencyNewYearTest, ARefusedCloseQuestionChangesNothing) {
    m_answers = {MessBoxResultCancel};
    Command(kCmdNewYear);
    EXPECT_EQ(Window(AccountingTable::Recordings).LineCount(), 2);
    EXPECT_EQ(Account("USD1", A::ApertureCurrency), "500.00");
    EXPECT_EQ(Account("USD1", A::Balance), "740.00");
    EXPECT_EQ(Account("EURC", A::ApertureCurrency), "100.00");
}

} // namespace
