// The multicurrency posting on the door's doubles: opening balances in the accounts' currencies,
// the accounts' balances and the Totals, transactions in the basic and in foreign currencies with
// their VAT and cost allocations, and the checks of accounts, currencies and exchanges.
#include "tests/accounting/PostingFixture.h"

#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"

#include <vector>

namespace {

using MC = MulticurrencyWorksheet;
using namespace AccountColumn;
namespace R = RecordingColumn;
namespace E = ExchangeColumn;

// Each test drives the posting through cell stores: SetAccount and Post write cells into table
// doubles, the book's posting runs inside those stores, and the results are read back from account
// cells, Totals lines and the book's kept messages. Accounts, transactions and exchanges hang on
// one shared book, so postings add up within a test. Tests that loop over independent cases
// therefore call SetUp again for each one. Settings such as the VAT mode must be in place before
// Post, because the amounts are worked out during the stores.
class MulticurrencyPostingTest : public BookPostingTest<MC> {
protected:
    struct CurrencyAccount {
        const char *code, *accountClass, *currency;
    };
    struct Rate {
        const char *code, *mult, *aperture, *minimum, *maximum;
    };
    // The fields follow the way a test reads a transaction, not the order in which Post stores
    // them. The percent comes last with an empty default, so transactions without VAT can leave it
    // out.
    struct Transaction {
        const char *debit, *credit, *currency, *currencyAmount, *exchange, *amount;
        const char* percent = "";
    };

    ColumnList TransactionColumns(int decimals) const override { return MC::TransactionsColumns(decimals); }

    // Besides the framework's call before each test, the table-driven tests call this themselves
    // to start a case without the previous one's movements. The exchanges table and the basic
    // currency come before the accounts, so that every account is entered into a book that is
    // ready to post.
    void SetUp() override {
        BookPostingTest::SetUp();
        m_exchanges = std::make_unique<SheetCellsDouble>(m_book, AccountingTable::Exchanges,
                                                         MC::ExchangesColumns(), E::Code);
        m_book.Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
        AddRates(
            {{"USD", "1", "1.50", "1.40", "1.60"}, {"EUR", "1", "1.50", "", ""}, {"GBP", "", "", "", ""}});
        AddCurrencyAccounts({{"VATD", "1", "CHF"},
                             {"VATC", "2", "CHF"},
                             {"3000", "3", "CHF"},
                             {"1000", "1", "CHF"},
                             {"1050", "1", "USD"},
                             {"1020", "1", "EUR"},
                             {".100", "", "CHF"},
                             {",200", "", "EUR"}});
    }
    void AddRates(std::initializer_list<Rate> rates) {
        for (const Rate& rate : rates) {
            // The count before the append is the index of the new line. A failing ASSERT leaves
            // only this helper, not the calling test, which goes on with the rates entered so far.
            const int line = m_exchanges->LineCount();
            ASSERT_EQ(m_exchanges->AppendLine(), 1);
            const std::pair<int, const char*> cells[] = {{E::Code, rate.code},
                                                         {E::Mult, rate.mult},
                                                         {E::ApertureExchange, rate.aperture},
                                                         {E::Min, rate.minimum},
                                                         {E::Max, rate.maximum}};
            for (const auto& [column, text] : cells)
                ASSERT_EQ(m_exchanges->SetCell(line, column, String(text), 0), 1) << column;
        }
    }
    void AddCurrencyAccounts(std::initializer_list<CurrencyAccount> rows) {
        for (const CurrencyAccount& row : rows) {
            // The account is added first and its currency set afterwards by looking the code up
            // again, so each row needs a code of its own. A line without a code has to be added
            // through AddAccounts directly.
            AddAccounts({{row.code, row.accountClass}});
            SetAccount(row.code, Currency, row.currency);
        }
    }
    void SetAccount(const char* code, int columnId, const char* text) {
        // The line is looked up by code on each call, so callers need not track line numbers. The
        // text goes through SetCell, which is what makes the book post the change; it is not a
        // plain write into the line.
        const int line = m_accounts->FindLineByKey(String(code));
        ASSERT_GE(line, 0) << code;
        ASSERT_EQ(m_accounts->SetCell(line, columnId, String(text), 0), 1) << code << " " << columnId;
    }
    // Appends the transaction, its cells stored in the order the amounts need, and keeps the
    // count of messages before the last store.
    int Post(const Transaction& t) {
        const int line = m_recordings->LineCount();
        EXPECT_EQ(m_recordings->AppendLine(), 1);
        // CurrencyAmount is missing from this list because it is stored separately at the end,
        // when the exchange and the basic amount it is checked against are already in the line.
        const std::pair<int, const char*> cells[] = {{R::Debit, t.debit},        {R::Credit, t.credit},
                                                     {R::Currency, t.currency},  {R::Exchange, t.exchange},
                                                     {R::VatPercent, t.percent}, {R::Amount, t.amount}};
        for (const auto& [column, text] : cells)
            Store(line, column, text);
        // The count is taken here so that LastMessages shows what the complete transaction
        // reports, without anything a half-filled line may have raised. In a basic transaction the
        // last text is empty, yet that store still runs the posting: the VAT tests read their
        // messages from it.
        m_beforeLastStore = m_book.KeptMessages().size();
        Store(line, R::CurrencyAmount, t.currencyAmount);
        return line;
    }
    // What the last store of Post reported.
    std::vector<String> LastMessages() const { return MessagesSince(m_beforeLastStore); }
    // The new messages since the count given.
    std::vector<String> MessagesSince(size_t count) const {
        const std::vector<String>& all = m_book.KeptMessages();
        // The count is capped at the list's size, so a count larger than the list gives an empty
        // result instead of an iterator past the end.
        return std::vector<String>(all.begin() + static_cast<long>(std::min(count, all.size())), all.end());
    }
    // Debit trans., Credit trans. and BalanceCurrency of an account.
    std::vector<std::string> Movements(const char* code) {
        // A zero amount reads as an empty text, so three empty strings mean either that nothing
        // was booked or that everything booked was taken back.
        return {AccountCell(code, DebitTrans), AccountCell(code, CreditTrans),
                AccountCell(code, BalanceCurrency)};
    }

    // Held by pointer so that SetUp can replace the table and a test can take it away from the
    // book with reset.
    std::unique_ptr<SheetCellsDouble> m_exchanges;
    size_t m_beforeLastStore = 0;
};

// ---- accounts -----------------------------------------------------------------------------

TEST_F(MulticurrencyPostingTest, AForeignOpeningIsConvertedAtTheApertureExchange) {
    // With a multiplier of 1 and an aperture exchange of 1.50, 1000 EUR become 1500.00 CHF. The
    // balance in currency keeps the 1000; Aperture, Balance and the Totals carry the converted
    // amount.
    SetAccount("1020", ApertureCurrency, "1000");
    EXPECT_EQ(AccountCell("1020", BalanceCurrency), "1000.00");
    EXPECT_EQ(AccountCell("1020", Aperture), "1500.00");
    EXPECT_EQ(AccountCell("1020", Balance), "1500.00");
    for (const int line : {1, 2, 4, 8})
        EXPECT_EQ(Total(line), "1500.00") << line;
    // A new amount sets Aperture anew; BalanceCurrency changes by the difference.
    SetAccount("1020", ApertureCurrency, "2000");
    EXPECT_EQ(AccountCell("1020", Aperture), "3000.00");
    EXPECT_EQ(AccountCell("1020", BalanceCurrency), "2000.00");
    EXPECT_EQ(Total(8), "3000.00");
    SetAccount("1020", ApertureCurrency, "");
    EXPECT_EQ(AccountCell("1020", Aperture), "");
    EXPECT_EQ(AccountCell("1020", BalanceCurrency), "");
    EXPECT_EQ(Total(1), "");
    EXPECT_TRUE(m_book.KeptMessages().empty());
}

TEST_F(MulticurrencyPostingTest, ABasicOpeningIsTheApertureAfterEveryEntry) {
    // The second entry has to replace the first: adding it would give 250.00. CHF has no line
    // among the exchanges, so an account in the basic currency must work without a rate.
    SetAccount("1000", ApertureCurrency, "100");
    SetAccount("1000", ApertureCurrency, "150");
    EXPECT_EQ(AccountCell("1000", Aperture), "150.00");
    EXPECT_EQ(AccountCell("1000", BalanceCurrency), "150.00");
    EXPECT_EQ(AccountCell("1000", Balance), "150.00");
    EXPECT_EQ(Total(1), "150.00");
    EXPECT_EQ(Total(2), "150.00");
}

TEST_F(MulticurrencyPostingTest, AnOpeningWithoutRateOrAccountIsReportedAndKept) {
    // The new lines are 8, 9 and 10, the numbers used in the cases. GBP is listed without an
    // aperture exchange and JPY is not listed at all, which gives two different messages: the
    // first names the currency, the second the account. The third line has a class but no code.
    AddCurrencyAccounts({{"1060", "1", "GBP"}, {"1070", "1", "JPY"}});
    AddAccounts({{"", "1"}});
    const struct {
        int line;
        const char* message;
    } cases[] = {
        {8, "\"GBP\" Aperture exchange not found"},
        {9, "\"1070\" Currency not found"},
        {10, "Aperture amount without account"},
    };
    for (const auto& c : cases) {
        const size_t before = m_book.KeptMessages().size();
        ASSERT_EQ(m_accounts->SetCell(c.line, ApertureCurrency, String("500"), 0), 1);
        EXPECT_EQ(MessagesSince(before), std::vector<String>{String(c.message)});
        // The typed amount stays in its cell although it could not be converted. Aperture and the
        // balance in currency stay empty, so no half-posted opening remains.
        EXPECT_EQ(Cell(*m_accounts, c.line, ApertureCurrency), "500.00");
        EXPECT_EQ(Cell(*m_accounts, c.line, Aperture), "");
        EXPECT_EQ(Cell(*m_accounts, c.line, BalanceCurrency), "");
        // Taking the amount back reports nothing.
        ASSERT_EQ(m_accounts->SetCell(c.line, ApertureCurrency, String(""), 0), 1);
        // The count still includes the one message from the entry, so clearing the amount added
        // none.
        EXPECT_EQ(m_book.KeptMessages().size(), before + 1);
    }
    EXPECT_EQ(Total(1), "");
}

TEST_F(MulticurrencyPostingTest, AClassChangeMovesTheBalanceBetweenTheTotals) {
    SetAccount("3000", ApertureCurrency, "100");
    EXPECT_EQ(Total(5), "100.00");
    SetAccount("3000", Class, "4");
    EXPECT_EQ(Total(5), "");
    EXPECT_EQ(Total(6), "100.00");
    EXPECT_EQ(Total(7), "100.00");
    EXPECT_EQ(Total(8), "100.00");
    // No Totals line receives class 7, so the balance leaves its class line and both sums without
    // appearing elsewhere.
    SetAccount("3000", Class, "7");
    for (const int line : {5, 6, 7, 8})
        EXPECT_EQ(Total(line), "") << line;
    EXPECT_EQ(Total(1), "");
    // Class 5 is totalled on line 9 and has no opening in line 1.
    SetAccount("3000", Class, "5");
    // Aperture is stored directly here, not derived from ApertureCurrency. The 40 replaces the 100
    // entered before, which is why Balance reads 40.00 and not 140.00.
    SetAccount("3000", Aperture, "40");
    EXPECT_EQ(AccountCell("3000", Balance), "40.00");
    EXPECT_EQ(Total(9), "40.00");
    EXPECT_EQ(Total(1), "");
}

TEST_F(MulticurrencyPostingTest, AGroupTotalBesideACodeOrAClassIsReportedWithTheBooksTexts) {
    const size_t before = m_book.KeptMessages().size();
    // Account 3000 has both a code and a class, so one store raises both messages, in this order.
    // The group text is kept in the cell all the same.
    SetAccount("3000", TotalGroup, "X");
    EXPECT_EQ(MessagesSince(before),
              (std::vector<String>{String("If you have an account you can't have a TotGR"),
                                   String("If you have a class you can't have a TotGR")}));
    EXPECT_EQ(AccountCell("3000", TotalGroup), "X");
}

TEST_F(MulticurrencyPostingTest, DeletingAnAccountTakesBackItsBalanceAndOpening) {
    SetAccount("1000", ApertureCurrency, "100");
    const int line = m_accounts->FindLineByKey(String("1000"));
    // The book's hook is called directly, as a table would before removing the line. It needs the
    // line still filled, because the amounts to take back are read from it.
    ASSERT_EQ(m_book.LineDeleting(m_accounts.get(), line), 1);
    EXPECT_EQ(Total(1), "");
    EXPECT_EQ(Total(2), "");
    EXPECT_EQ(Total(8), "");
}

TEST_F(MulticurrencyPostingTest, NothingIsPostedWhileAutomaticCalculationIsOff) {
    // Both tables are switched off because each posts from its own stores: the accounts their
    // openings, the transactions their movements.
    m_accounts->SetAutoCalculate(0);
    m_recordings->SetAutoCalculate(0);
    SetAccount("1020", ApertureCurrency, "1000");
    Post({"1050", "3000", "USD", "100", "1.55", "155"});
    EXPECT_EQ(AccountCell("1020", Aperture), "");
    EXPECT_EQ(AccountCell("1020", BalanceCurrency), "");
    EXPECT_EQ(Movements("1050"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Total(1), "");
}

TEST_F(MulticurrencyPostingTest, WithoutTheExchangesWindowNothingIsPosted) {
    // The table goes before any amount is stored. Even a CHF transaction, which needs no rate, is
    // then left unposted, and without a message.
    m_exchanges.reset();
    SetAccount("1000", ApertureCurrency, "100");
    Post({"1000", "3000", "CHF", "", "", "155"});
    EXPECT_EQ(AccountCell("1000", Aperture), "");
    EXPECT_EQ(Movements("1000"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Total(1), "");
    EXPECT_TRUE(m_book.KeptMessages().empty());
}

// ---- transactions -------------------------------------------------------------------------

TEST_F(MulticurrencyPostingTest, AForeignTransactionBooksTheBasicAmountAndTheCurrencyAmount) {
    // 100 USD at 1.55 are 155 CHF, so the exchange check passes. The USD account gets 155.00 in
    // basic currency and 100.00 in its own; the CHF account's balance in currency moves by the
    // basic amount.
    const int line = Post({"1050", "3000", "USD", "100", "1.55", "155"});
    EXPECT_EQ(Movements("1050"), (std::vector<std::string>{"155.00", "", "100.00"}));
    EXPECT_EQ(Movements("3000"), (std::vector<std::string>{"", "155.00", "-155.00"}));
    EXPECT_EQ(Total(0), "");
    EXPECT_TRUE(m_book.KeptMessages().empty());
    // 150 for 100 USD means an exchange of 1.5, not the 1.55 in the line. The mismatch is reported
    // but still booked: the old 155.00 is taken back and 150.00 takes its place, with the currency
    // balance unchanged at 100.00.
    Store(line, R::Amount, "150");
    EXPECT_EQ(m_book.KeptMessages(), std::vector<String>{String("\"1.55\" Wrong exchange")});
    EXPECT_EQ(Movements("1050"), (std::vector<std::string>{"150.00", "", "100.00"}));
    // Deleting the line takes back every posting and reports nothing.
    ASSERT_EQ(m_book.LineDeleting(m_recordings.get(), line), 1);
    EXPECT_EQ(Movements("1050"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Movements("3000"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Total(2), "");
    EXPECT_EQ(m_book.KeptMessages().size(), 1u);
    // On the credit side the currency amount lowers the balance in currency.
    Post({"3000", "1050", "USD", "100", "1.55", "155"});
    EXPECT_EQ(Movements("1050"), (std::vector<std::string>{"", "155.00", "-100.00"}));
    EXPECT_EQ(Movements("3000"), (std::vector<std::string>{"155.00", "", "155.00"}));
}

TEST_F(MulticurrencyPostingTest, TheExchangeMustLieWithinTheCurrencysBounds) {
    // Each amount equals 100 times its exchange, so a wrong exchange cannot add a message of its
    // own. The rows with an empty minimum show that the two bounds are independent: 1.3 then
    // passes, while 1.7 still exceeds the maximum of 1.60.
    const struct {
        const char *minimum, *exchange, *amount, *message;
    } cases[] = {
        {"1.40", "1.3", "130", "\"1.3\" Exchange inferior to minimum"},
        {"1.40", "1.7", "170", "\"1.7\" Exchange superior to maximum"},
        {"1.40", "1.5", "150", nullptr},
        {"", "1.3", "130", nullptr},
        {"", "1.7", "170", "\"1.7\" Exchange superior to maximum"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(m_exchanges->SetCell(0, E::Min, String(c.minimum), 0), 1);
        Post({"1050", "3000", "USD", "100", c.exchange, c.amount});
        const std::vector<String> expected =
            c.message ? std::vector<String>{String(c.message)} : std::vector<String>{};
        EXPECT_EQ(LastMessages(), expected) << c.exchange;
    }
}

TEST_F(MulticurrencyPostingTest, TheVatGoesToItsAccountAndLeavesTheDifferenceAtZero) {
    // The sign of the percent picks the side: positive VAT is debited to VATD and the debit
    // account takes the net amount, negative VAT is credited to VATC and the credit account takes
    // the net. Included, 108 at 8 % holds 108 * 8 / 108 = 8.00; net, 100 gains 100 * 8 / 100 =
    // 8.00. Both modes end with 100.00 and 108.00 on the two sides.
    const struct {
        const char *percent, *amount;
        int included;
        const char* vat;
        std::vector<std::string> vatDebit, vatCredit, debit, credit;
    } cases[] = {
        {"8",
         "108",
         1,
         "8.00",
         {"8.00", "", "8.00"},
         {"", "", ""},
         {"100.00", "", "100.00"},
         {"", "108.00", "-108.00"}},
        {"-8",
         "108",
         1,
         "-8.00",
         {"", "", ""},
         {"", "8.00", "-8.00"},
         {"108.00", "", "108.00"},
         {"", "100.00", "-100.00"}},
        {"8",
         "100",
         0,
         "8.00",
         {"8.00", "", "8.00"},
         {"", "", ""},
         {"100.00", "", "100.00"},
         {"", "108.00", "-108.00"}},
        {"-8",
         "100",
         0,
         "-8.00",
         {"", "", ""},
         {"", "8.00", "-8.00"},
         {"108.00", "", "108.00"},
         {"", "100.00", "-100.00"}},
    };
    for (const auto& c : cases) {
        SetUp();
        m_book.Parameters().SetFlag(MC::VatIncludedField, c.included);
        const int line = Post({"3000", "1000", "CHF", "", "", c.amount, c.percent});
        EXPECT_EQ(Recording(line, R::VatAmount), c.vat) << c.percent;
        EXPECT_EQ(Movements("VATD"), c.vatDebit) << c.percent;
        EXPECT_EQ(Movements("VATC"), c.vatCredit) << c.percent;
        EXPECT_EQ(Movements("3000"), c.debit) << c.percent;
        EXPECT_EQ(Movements("1000"), c.credit) << c.percent;
        EXPECT_EQ(Total(0), "") << c.percent;
        EXPECT_TRUE(LastMessages().empty()) << c.percent;
    }
}

// Each row changes the setting of a VAT transaction of 108.00 at 8 %, included: what is reported,
// the two sides, what the VAT debit account receives and Totals line 0; the split agrees.
TEST_F(MulticurrencyPostingTest, VatOutsideTheBasicCurrencyIsNotPosted) {
    const struct {
        const char* name;
        const char *vatCredit, *vatDebitCurrency, *currency, *debit;
        std::vector<String> messages;
        const char *debitSide, *creditSide, *vatDebit, *difference;
    } cases[] = {
        {"missing VAT account",
         "NOPE",
         "CHF",
         "CHF",
         "3000",
         {String("\"NOPE\" VAT account not in Basic Currency")},
         "108.00",
         "108.00",
         "",
         ""},
        {"empty currency",
         "VATC",
         "CHF",
         "",
         "3000",
         {String("Cannot entry VAT if Currency is not the Basic one")},
         "108.00",
         "108.00",
         "",
         ""},
        {"foreign VAT account",
         "VATC",
         "EUR",
         "CHF",
         "3000",
         {String("\"VATD\" VAT account not in Basic Currency")},
         "100.00",
         "108.00",
         "",
         "-8.00"},
        {"missing debit account",
         "VATC",
         "CHF",
         "CHF",
         "NOWHERE",
         {String("\"NOWHERE\" Account not found"),
          String("Cannot entry VAT if Currency is not the Basic one")},
         "",
         "108.00",
         "",
         "-108.00"},
    };
    for (const auto& c : cases) {
        SetUp();
        m_book.Parameters().SetText(MC::VatCreditAccountField, String(c.vatCredit));
        SetAccount("VATD", Currency, c.vatDebitCurrency);
        const int line = Post({c.debit, "1000", c.currency, "", "", "108", "8"});
        EXPECT_EQ(LastMessages(), c.messages) << c.name;
        EXPECT_EQ(AccountCell("3000", DebitTrans), *c.debitSide ? c.debitSide : "") << c.name;
        EXPECT_EQ(AccountCell("1000", CreditTrans), c.creditSide) << c.name;
        EXPECT_EQ(AccountCell("VATD", DebitTrans), c.vatDebit) << c.name;
        EXPECT_EQ(Total(0), c.difference) << c.name;
        // The split works the amounts out again from the stored line without booking them, so it
        // must agree with the posting in every case: no VAT and a credit of 108.00.
        const RecordingSplit split = m_book.SplitRecording(m_recordings.get(), line);
        EXPECT_EQ(split.vat, String()) << c.name;
        EXPECT_EQ(split.creditAmount, String("108.00")) << c.name;
        EXPECT_EQ(LastMessages().size(), c.messages.size()) << c.name; // the split reports nothing
    }
}

TEST_F(MulticurrencyPostingTest, AccountsInOtherCurrenciesTakeOnlyTheBasicAmount) {
    const struct {
        const char* name;
        Transaction transaction;
        std::vector<String> messages;
        std::vector<std::string> foreign;
        const char* difference;
    } cases[] = {
        {"other currency",
         {"1050", "3000", "EUR", "100", "1.5", "150"},
         {String("\"1050\" Currency account is different from transaction account")},
         {"150.00", "", ""},
         ""},
        {"no amount",
         {"1050", "3000", "USD", "100", "1.5", ""},
         {String("It's impossible to entry the transaction: Basic Currency amount missing")},
         {"", "", ""},
         ""},
        {"no amount nor currency", {"1050", "3000", "", "100", "", ""}, {}, {"", "", ""}, ""},
        {"currency without rates",
         {"1050", "3000", "JPY", "100", "1.5", "150"},
         {String("\"1050\" Currency account is different from transaction account"),
          String("\"JPY\" Currency not found")},
         {"150.00", "", ""},
         ""},
        {"parenthesised debit", {"(1050)", "3000", "USD", "100", "1.5", "150"}, {}, {"", "", ""}, "-150.00"},
        {"unknown credit",
         {"1050", "NOWHERE", "USD", "100", "1.5", "150"},
         {String("\"NOWHERE\" Account not found")},
         {"150.00", "", "100.00"},
         "150.00"},
    };
    for (const auto& c : cases) {
        SetUp();
        Post(c.transaction);
        EXPECT_EQ(LastMessages(), c.messages) << c.name;
        EXPECT_EQ(Movements("1050"), c.foreign) << c.name;
        EXPECT_EQ(Total(0), c.difference) << c.name;
    }
}

TEST_F(MulticurrencyPostingTest, CostAllocationsBookTheAmountOnBasicAccountsOnly) {
    const int line = Post({"1000", "3000", "CHF", "", "", "155"});
    // The sign chooses the side: 100 debits .100 and -100 credits it. Storing the second value
    // first takes back the debit of 155.00, so only the credit remains.
    Store(line, R::Allocation1, "100");
    EXPECT_EQ(Movements(".100"), (std::vector<std::string>{"155.00", "", "155.00"}));
    Store(line, R::Allocation1, "-100");
    EXPECT_EQ(Movements(".100"), (std::vector<std::string>{"", "155.00", "-155.00"}));
    Store(line, R::Allocation2, "200");
    EXPECT_EQ(m_book.KeptMessages(), std::vector<String>{String("\",200\" CA not in Basic Currency")});
    EXPECT_EQ(Movements(",200"), (std::vector<std::string>{"", "", ""}));
    // Allocations are booked beside the double entry and must not disturb the difference between
    // debit and credit.
    EXPECT_EQ(Total(0), "");
}

// The VAT amount is written into the line by the hook of the Amount's store; the store writes
// nothing after its hook, so the line keeps it and the posting books it.
TEST_F(MulticurrencyPostingTest, TheVatWrittenInsideTheStoreIsKept) {
    // The amount is left empty so that its later store is the one that works out the VAT from the
    // 8 % already in the line.
    const int line = Post({"3000", "1000", "CHF", "", "", "", "8"});
    Store(line, R::Description, "Rent");
    const int repaints = m_recordings->CellRepaints();
    Store(line, R::Amount, "108");
    EXPECT_EQ(Recording(line, R::VatAmount), "8.00");
    EXPECT_EQ(Recording(line, R::Amount), "108.00");
    EXPECT_EQ(Recording(line, R::Description), "Rent");
    EXPECT_EQ(AccountCell("VATD", DebitTrans), "8.00");
    // The hidden VAT column is not repainted; only the Amount's cell is.
    EXPECT_EQ(m_recordings->CellRepaints(), repaints + 1);
    // Doubling the amount must replace the earlier VAT: 216 * 8 / 108 = 16.00, with 200.00 left
    // for the debit account. If the old posting were not taken back, VATD would show 24.00.
    Store(line, R::Amount, "216");
    EXPECT_EQ(Recording(line, R::VatAmount), "16.00");
    EXPECT_EQ(AccountCell("VATD", DebitTrans), "16.00");
    EXPECT_EQ(AccountCell("3000", DebitTrans), "200.00");
    EXPECT_EQ(Total(0), "");
}

TEST_F(MulticurrencyPostingTest, AStoreClearsTheLockStampsOfAnUnlockedLineOnly) {
    const int line = Post({"3000", "1000", "CHF", "", "", "10"});
    for (const int locked : {0, 1}) {
        // Calculation is off while the stamps are entered, because a store on the still unlocked
        // line would clear them at once. The protection is set only afterwards, and the hook is
        // then called directly so that it alone decides their fate.
        m_recordings->SetAutoCalculate(0);
        Store(line, R::LockDate, "20260201");
        Store(line, R::LockTime, "101010000");
        m_recordings->SetAutoCalculate(1);
        m_recordings->Lines().At(line)->SetProtection(locked ? Line::Locked : Line::Free);
        ASSERT_EQ(m_book.CellStored(m_recordings.get(), line, R::Description), 1);
        EXPECT_EQ(Recording(line, R::LockDate).empty(), !locked) << locked;
        EXPECT_EQ(Recording(line, R::LockTime).empty(), !locked) << locked;
    }
    // The hook ran twice more without a change of amount, and the 10.00 is still booked just once.
    EXPECT_EQ(AccountCell("3000", DebitTrans), "10.00");
}

} // namespace
