// The exchange differences on the door's doubles, and through their commands in a frame: the Calculated Balance of every account at
// today's rates, the differences of the balance-sheet accounts recorded as transactions or added
// as one net to the exchange account, and the problems of currencies, rates and accounts.
#include "tests/accounting/MulticurrencyFrameFixture.h"
#include "tests/accounting/PostingFixture.h"

#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/text/Calendar.h"
#include "sheetview/undo/UndoHistory.h"

#include <vector>

namespace {

using MC = MulticurrencyWorksheet;
using namespace AccountColumn;
namespace R = RecordingColumn;
namespace E = ExchangeColumn;

// Adds an exchanges table and the exchange accounts to the posting fixture, so that
// RevalueAccounts can be called directly on the book, with 0 to compute or 1 to record.
class ExchangeDifferencesTest : public BookPostingTest<MC> {
protected:
    // One account to open. The opening amount is in the account's own currency, and an empty text
    // leaves the account without an opening balance.
    struct Opening {
        const char *code, *accountClass, *currency, *opening;
    };

    ColumnList TransactionColumns(int decimals) const override { return MC::TransactionsColumns(decimals); }

    void SetUp() override {
        BookPostingTest::SetUp();
        // The table is keyed by the currency code, which is what lets SetRate find a currency's
        // line with FindLineByKey.
        m_exchanges =
            std::make_unique<SheetCellsDouble>(m_book, AccountingTable::Exchanges, MC::ExchangesColumns(), E::Code);
        m_book.Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
        m_book.Parameters().SetText(MC::ExchangeIncomeAccountField, String("7900"));
        m_book.Parameters().SetText(MC::ExchangeLossAccountField, String("6900"));
        // Both currencies open at 1.50.
        for (const char* code : {"USD", "EUR"}) {
            // The count before the append is the index of the line about to be added.
            const int line = m_exchanges->LineCount();
            ASSERT_EQ(m_exchanges->AppendLine(), 1);
            ASSERT_EQ(m_exchanges->SetCell(line, E::Code, String(code), 0), 1);
            ASSERT_EQ(m_exchanges->SetCell(line, E::ApertureExchange, String("1.50"), 0), 1);
        }
        // The rates must be in place before accounts are opened, since a foreign opening is valued
        // with them: 1000 USD at 1.50 gives a balance of 1500.00. Account 1000 is in the basic
        // currency and serves as the one that no rate moves.
        Open({{"7900", "4", "CHF", ""}, {"6900", "3", "CHF", ""}, {"1000", "1", "CHF", "200"}});
    }
    void Open(std::initializer_list<Opening> rows) {
        for (const Opening& row : rows) {
            AddAccounts({{row.code, row.accountClass}});
            const int line = m_accounts->FindLineByKey(String(row.code));
            ASSERT_EQ(m_accounts->SetCell(line, Currency, String(row.currency), 0), 1);
            // The description is derived from the code because the recorded transactions repeat
            // it, as in "Income exchange Acc 1050".
            String description("Acc ");
            description += row.code;
            ASSERT_EQ(m_accounts->SetCell(line, Description, description, 0), 1);
            if (*row.opening) {
                ASSERT_EQ(m_accounts->SetCell(line, ApertureCurrency, String(row.opening), 0), 1);
            }
        }
    }
    // Sets the current rate and leaves the opening rate alone, so the gap between the two is the
    // difference under test. Leaving out mult clears the cell, and the rate then counts as it
    // stands.
    void SetRate(const char* code, const char* exchange, const char* mult = "") {
        const int line = m_exchanges->FindLineByKey(String(code));
        ASSERT_GE(line, 0);
        ASSERT_EQ(m_exchanges->SetCell(line, E::Exchange, String(exchange), 0), 1);
        ASSERT_EQ(m_exchanges->SetCell(line, E::Mult, String(mult), 0), 1);
    }
    std::vector<String> MessagesSince(size_t count) const {
        const std::vector<String>& all = m_book.KeptMessages();
        // The minimum keeps the start within the vector when fewer messages are kept than were
        // counted before. An iterator past the end would be undefined.
        return std::vector<String>(all.begin() + static_cast<long>(std::min(count, all.size())), all.end());
    }
    // Date, Description, Ct debit, Ct credit, Amount of a transaction.
    std::vector<std::string> Transaction(int line) {
        return {Recording(line, R::Date), Recording(line, R::Description), Recording(line, R::Debit),
                Recording(line, R::Credit), Recording(line, R::Amount)};
    }
    std::string Today() const { return std::string(TodayText().View()); }

    // Built in SetUp on the inherited m_book. As a member of the derived class it is destroyed
    // before the book it refers to.
    std::unique_ptr<SheetCellsDouble> m_exchanges;
};

TEST_F(ExchangeDifferencesTest, ComputeModeRevaluesAndAddsTheNetToTheExchangeAccount) {
    Open({{"1050", "1", "USD", "1000"}});
    ASSERT_EQ(AccountCell("1050", Balance), "1500.00");
    SetRate("USD", "1.52");
    m_book.RevalueAccounts(0);
    EXPECT_EQ(AccountCell("1050", CalculatedBalance), "1520.00");
    // An account in the basic currency gets its own balance as Calculated Balance, without a line
    // in the exchanges table.
    EXPECT_EQ(AccountCell("1000", CalculatedBalance), "200.00");
    // The account is worth 20 more than booked: an income, added below 0.
    EXPECT_EQ(AccountCell("7900", CalculatedBalance), "-20.00");
    EXPECT_EQ(AccountCell("6900", CalculatedBalance), "");
    // Computing touches the Calculated Balance alone, so no transaction appears.
    EXPECT_EQ(m_recordings->LineCount(), 0);
    // A second run starts again from nothing.
    SetRate("USD", "1.48");
    m_book.RevalueAccounts(0);
    EXPECT_EQ(AccountCell("1050", CalculatedBalance), "1480.00");
    // The -20.00 of the first run is gone. At 1.48 the account is worth 1480 against 1500 booked,
    // so the 20 is a loss and goes to 6900 as a positive amount.
    EXPECT_EQ(AccountCell("7900", CalculatedBalance), "");
    EXPECT_EQ(AccountCell("6900", CalculatedBalance), "20.00");
    EXPECT_TRUE(m_book.KeptMessages().empty());
}

TEST_F(ExchangeDifferencesTest, RecordModeWritesOneTransactionPerDifferenceAndPostsIt) {
    // At the opening rate of 1.50 the three accounts are booked at 1500, -150 and 750. The new
    // rates make them 1520, -120 and 600.
    Open({{"1050", "1", "USD", "1000"}, {"1060", "2", "EUR", "-100"}, {"1070", "1", "EUR", "500"}});
    SetRate("USD", "1.52");
    SetRate("EUR", "1.20");
    m_book.RevalueAccounts(1);
    // 1050 gains 20, 1060 (a debt of 100) gains 30, 1070 loses 150: the net
    // +100 is added nowhere.
    ASSERT_EQ(m_recordings->LineCount(), 3);
    // A gain debits the account and credits the income account. A loss debits the loss account and
    // credits the account. The amount is positive either way.
    EXPECT_EQ(Transaction(0), (std::vector<std::string>{Today(), "Income exchange Acc 1050", "1050", "7900", "20.00"}));
    EXPECT_EQ(Transaction(1), (std::vector<std::string>{Today(), "Income exchange Acc 1060", "1060", "7900", "30.00"}));
    EXPECT_EQ(Transaction(2), (std::vector<std::string>{Today(), "Loss exchange Acc 1070", "6900", "1070", "150.00"}));
    // The currency cell stays empty because the difference is an amount in the basic currency.
    EXPECT_EQ(Recording(0, R::Currency), "");
    EXPECT_EQ(AccountCell("7900", CalculatedBalance), "");
    EXPECT_EQ(AccountCell("6900", CalculatedBalance), "");
    // The postings reached the accounts.
    EXPECT_EQ(AccountCell("1050", Balance), "1520.00");
    // The two gains are posted separately, 20 and 30, and both are credits, hence -50.00.
    EXPECT_EQ(AccountCell("7900", Balance), "-50.00");
    EXPECT_EQ(AccountCell("6900", Balance), "150.00");
}

TEST_F(ExchangeDifferencesTest, OnlyNonEmptyClassesWithinTheBalanceSheetCount) {
    // The class is not compared as a whole number: 12 and 34 are recorded, although both are
    // greater than the 5 that is left out. An empty class is left out too.
    Open({{"1080", "5", "USD", "1000"}, {"1081", "", "USD", "1000"}, {"1082", "12", "USD", "1000"},
          {"1083", "34", "USD", "1000"}, {"1084", "1", "USD", ""}});
    SetRate("USD", "1.52");
    m_book.RevalueAccounts(1);
    // The class decides only what is recorded. All four accounts are revalued, 1000 USD at 1.52
    // giving 1520.00.
    for (const char* code : {"1080", "1081", "1082", "1083"})
        EXPECT_EQ(AccountCell(code, CalculatedBalance), "1520.00") << code;
    // Without a balance the cell stays empty and does not show 0.00.
    EXPECT_EQ(AccountCell("1084", CalculatedBalance), "");
    ASSERT_EQ(m_recordings->LineCount(), 2);
    EXPECT_EQ(Recording(0, R::Debit), "1082");
    EXPECT_EQ(Recording(1, R::Debit), "1083");
}

TEST_F(ExchangeDifferencesTest, NoDifferenceWritesAndAddsNothingEvenWithoutExchangeAccounts) {
    Open({{"1050", "1", "USD", "1000"}});
    // The same rate as at the opening, so the account is worth exactly what is booked.
    SetRate("USD", "1.50");
    // No account has this code, yet no message is expected, since a missing exchange account
    // matters only when there is a difference to put on it.
    m_book.Parameters().SetText(MC::ExchangeIncomeAccountField, String("none"));
    m_book.Parameters().SetText(MC::ExchangeLossAccountField, String("none"));
    m_book.RevalueAccounts(1);
    m_book.RevalueAccounts(0);
    EXPECT_EQ(m_recordings->LineCount(), 0);
    EXPECT_EQ(AccountCell("1050", CalculatedBalance), "1500.00");
    EXPECT_TRUE(m_book.KeptMessages().empty());
}

TEST_F(ExchangeDifferencesTest, ProblemsAreReportedAtTheirAccountsAndSkipThem) {
    // Each account has a different problem: the USD rate is set to 0 below, GBP has no line in the
    // exchanges table, and EUR has an opening rate but no current one. A rate of 0 is reported
    // like a missing one.
    Open({{"1050", "1", "USD", "1000"}, {"1060", "1", "GBP", "100"}, {"1070", "1", "EUR", "100"}});
    SetRate("USD", "0");
    // A basic account whose two balances differ keeps its currency balance.
    Line& basic = *m_accounts->Lines().At(m_accounts->FindLineByKey(String("1000")));
    FieldFormat format(FieldFormat::Amount);
    format.SetDecimals(2);
    // Writes the Balance directly on the line, so the currency balance stays at 200 and the two
    // disagree.
    ASSERT_EQ(basic.CellOperation(Balance, String("250"), format, Line::SetOperation), 0);
    // Counted after the setup, so messages kept while the accounts were opened stay out of the
    // comparison.
    const size_t before = m_book.KeptMessages().size();
    m_book.RevalueAccounts(0);
    EXPECT_EQ(MessagesSince(before),
              (std::vector<String>{String("\"CHF\" Basic Currency account: Balance different from Currency balance"),
                                   String("\"1050\" Cambio non trovato"), String("\"GBP\" Currency not found"),
                                   String("\"1070\" Cambio non trovato")}));
    // The mismatch is reported but does not skip the basic account. The value taken is the
    // currency balance of 200, not the 250 written above.
    EXPECT_EQ(AccountCell("1000", CalculatedBalance), "200.00");
    for (const char* code : {"1050", "1060", "1070"})
        EXPECT_EQ(AccountCell(code, CalculatedBalance), "") << code;
}

TEST_F(ExchangeDifferencesTest, AMissingExchangeAccountIsReportedOrLeftEmpty) {
    Open({{"1050", "1", "USD", "1000"}});
    SetRate("USD", "1.52");
    m_book.Parameters().SetText(MC::ExchangeIncomeAccountField, String("7999"));
    const size_t before = m_book.KeptMessages().size();
    m_book.RevalueAccounts(0);
    // A code that is set but not in the accounts is reported by name.
    EXPECT_EQ(MessagesSince(before), std::vector<String>{String("\"7999\" Credit Exchange account not found")});
    // An empty parameter is a different case: the transaction is still recorded, with its credit
    // side left empty. The computing run before it left the bookings alone, so the difference is
    // still 20.
    m_book.Parameters().SetText(MC::ExchangeIncomeAccountField, String(""));
    m_book.RevalueAccounts(1);
    ASSERT_EQ(m_recordings->LineCount(), 1);
    EXPECT_EQ(Recording(0, R::Debit), "1050");
    EXPECT_EQ(Recording(0, R::Credit), "");
    EXPECT_EQ(Recording(0, R::Amount), "20.00");
}

TEST_F(ExchangeDifferencesTest, MultDividesTheRate) {
    Open({{"1050", "1", "USD", "1000"}});
    // The rate is quoted per 100 units: 152 / 100 = 1.52, and 1000 USD become 1520.00.
    SetRate("USD", "152", "100");
    m_book.RevalueAccounts(0);
    EXPECT_EQ(AccountCell("1050", CalculatedBalance), "1520.00");
}

// In the frame: the recorded differences are one undo step that removes exactly them, their
// postings with them, and leaves the user's own last transaction.
class ExchangeDifferencesUndoTest : public MulticurrencyFrameTest {
protected:
    // The exchange accounts must exist with their classes and currency before the command runs,
    // because the recorded difference is posted to them. The user's transaction of 80 comes last
    // and leaves 7900 at -80.00 and BANK at 1080.00.
    void SetUp() override {
        MulticurrencyFrameTest::SetUp();
        m_book->Parameters().SetText(MC::ExchangeIncomeAccountField, String("7900"));
        m_book->Parameters().SetText(MC::ExchangeLossAccountField, String("6900"));
        Put(AccountingTable::Accounts, 8, AccountColumn::Account, "7900");
        Put(AccountingTable::Accounts, 8, Class, "4");
        Put(AccountingTable::Accounts, 9, AccountColumn::Account, "6900");
        Put(AccountingTable::Accounts, 9, Class, "3");
        for (const int line : {8, 9})
            Put(AccountingTable::Accounts, line, Currency, "CHF");
        // USD1 opened 500 USD at 1.5; the rate is now 1.52.
        Put(AccountingTable::Exchanges, 0, E::Exchange, "1.52");
        // The user's own last transaction.
        Put(AccountingTable::Recordings, 0, R::Debit, "BANK");
        Put(AccountingTable::Recordings, 0, R::Credit, "7900");
        Put(AccountingTable::Recordings, 0, R::Amount, "80");
    }
};

TEST_F(ExchangeDifferencesUndoTest, OneUndoRemovesExactlyTheRecordedDifferences) {
    SheetCells& recordings = Window(AccountingTable::Recordings);
    // Also the index at which the recorded difference will appear, since it is appended after the
    // existing lines.
    const int before = recordings.LineCount();
    ASSERT_EQ(Account("USD1", Balance), "750.00");
    Command(kCmdExchangeDifferences);
    ASSERT_EQ(recordings.LineCount(), before + 1);
    // The account has no description in this fixture, so nothing follows the fixed text.
    EXPECT_EQ(At(AccountingTable::Recordings, before, R::Description), "Income exchange");
    // 500 USD at 1.52 are 760, which is 10 more than booked. The 10 is credited to 7900 and takes
    // it from -80 to -90.
    EXPECT_EQ(Account("USD1", Balance), "760.00");
    EXPECT_EQ(Account("7900", Balance), "-90.00");
    // A single undo has to take back both the appended line and its postings. If they were
    // separate steps, the balances checked below would still hold the difference.
    m_frame->Undo();
    EXPECT_EQ(recordings.LineCount(), before);
    EXPECT_EQ(At(AccountingTable::Recordings, 0, R::Amount), "80.00");
    EXPECT_EQ(Account("USD1", Balance), "750.00");
    EXPECT_EQ(Account("7900", Balance), "-80.00");
    EXPECT_EQ(Account("BANK", Balance), "1080.00");
}

TEST_F(ExchangeDifferencesUndoTest, TheAccountTotalsFirstRevalueWithoutRecording) {
    const int before = Window(AccountingTable::Recordings).LineCount();
    Command(kCmdGroupTotals);
    EXPECT_EQ(Window(AccountingTable::Recordings).LineCount(), before);
    EXPECT_EQ(Account("USD1", CalculatedBalance), "760.00");
    // The net is added to what the account already holds: -80 from the user's transaction and -10
    // from the revaluation.
    EXPECT_EQ(Account("7900", CalculatedBalance), "-90.00");
}

} // namespace
