// The conversion of currency amounts into the basic currency, the lookup of a currency in the
// Exchanges and the test for the basic currency.
#include "AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/CurrencyConversion.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "tests/workbench/support/SheetCellsDouble.h"

namespace {

TEST(CurrencyConversion, AmountTimesExchangeOverMultAtTheDecimals) {
    const struct {
        const char *mult, *exchange, *amount;
        int decimals;
        const char* converted;
        int result;
    } cases[] = {
        {"", "1.35", "250", 2, "337.50", 1},
        {"100", "86.40", "1000", 2, "864.00", 1},
        {"", "1.333", "10.00", 2, "13.33", 1},
        // An empty, zero or unreadable mult is one unit.
        {"0", "1.333", "10.00", 2, "13.33", 1},
        {"1", "1.333", "10.00", 2, "13.33", 1},
        {"x", "1.333", "10.00", 2, "13.33", 1},
        // Halves round away from zero on the decimal value.
        {"", "0.67", "1.5", 2, "1.01", 1},
        {"", "0.67", "-1.5", 2, "-1.01", 1},
        {"", "2", "1.25", 0, "3", 1},
        // No amount: nothing to convert, whatever the exchange.
        {"", "1.35", "", 2, "", 1},
        {"", "", "", 2, "", 1},
        // No exchange: the amount is emptied.
        {"", "", "250", 2, "", 0},
        {"", "0", "250", 2, "", 0},
        {"", "abc", "250", 2, "", 0},
    };
    for (const auto& c : cases) {
        String amount(c.amount);
        EXPECT_EQ(ConvertCurrencyAmount(String(c.mult), String(c.exchange), amount, c.decimals), c.result)
            << c.mult << " " << c.exchange << " " << c.amount;
        EXPECT_EQ(std::string(amount.View()), c.converted) << c.mult << " " << c.exchange << " " << c.amount;
    }
}

class CurrencyLookupTest : public AccountingTest {
protected:
    void SetUp() override {
        AccountingTest::SetUp();
        m_book = New<MulticurrencyWorksheet>();
        ASSERT_NE(m_book, nullptr);
    }
    MulticurrencyWorksheet* m_book = nullptr;
};

TEST_F(CurrencyLookupTest, ConvertsAtTheWorksheetsAmountDecimals) {
    String amount("250");
    EXPECT_EQ(m_book->ConvertToBasic(String(""), String("1.35"), amount), 1);
    String expected;
    expected.SetNumber(337.5L, m_book->AmountDecimals());
    EXPECT_EQ(std::string(amount.View()), std::string(expected.View()));
}

// On the door: the lookup asks the Exchanges table by its key and scans nothing.
TEST(CurrencyLookup, FindsACurrencyByItsCodeInTheExchanges) {
    MulticurrencyWorksheet book(nullptr);
    SheetCellsDouble exchanges(book, AccountingTable::Exchanges, MulticurrencyWorksheet::ExchangesColumns(),
                               ExchangeColumn::Code);
    ASSERT_EQ(exchanges.AppendLine(), 1);
    ASSERT_EQ(exchanges.AppendLine(), 1);
    (void)exchanges.SetCell(0, ExchangeColumn::Code, String("eur"), 0);
    (void)exchanges.SetCell(1, ExchangeColumn::Code, String("USD"), 0);
    EXPECT_EQ(book.FindCurrency(String("EUR")), 0);
    EXPECT_EQ(book.FindCurrency(String("USD")), 1);
    EXPECT_LT(book.FindCurrency(String("CHF")), 0);
    EXPECT_LT(book.FindCurrency(String("")), 0);
}

TEST_F(CurrencyLookupTest, WithoutExchangesWindowNoCurrencyIsFound) {
    m_book->DeleteSheetWindow(AccountingTable::Exchanges);
    EXPECT_LT(m_book->FindCurrency(String("EUR")), 0);
}

TEST_F(CurrencyLookupTest, TheBasicCurrencyIsTheCodeThatEqualsIt) {
    // While no basic currency is set, the empty code is the basic one.
    EXPECT_EQ(m_book->isBasic(String("")), 1);
    EXPECT_EQ(m_book->isBasic(String("CHF")), 0);
    m_book->Parameters().SetText(MulticurrencyWorksheet::BasicCurrencyField, String("CHF"));
    EXPECT_EQ(m_book->isBasic(String("CHF")), 1);
    EXPECT_EQ(m_book->isBasic(String("")), 0);
    EXPECT_EQ(m_book->isBasic(String("EUR")), 0);
}

} // namespace
