// The tables of a new multicurrency accounting as the factory makes it: every column with its
// settings, the views of each table, the stored definitions of the account form and the
// Prospect, the hidden Exchanges and the default Totals lines.
#include "AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "core/table/ColumnSetList.h"
#include "core/table/ViewSet.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"

namespace {

using MC = MulticurrencyWorksheet;

// Each test gets its own new accounting, taken straight from the factory path with no parameters
// or cells filled in, so the expected values below are the defaults. A test that needs a currency
// or a rate has to store it first.
class MulticurrencyLayoutTest : public AccountingTest {
protected:
    // The base set-up runs first because New makes the accounting inside the frame the base
    // fixture prepares. A fatal failure here keeps the test body from running, so the tests can
    // use m_book without checking it again.
    void SetUp() override {
        AccountingTest::SetUp();
        m_book = New<MC>();
        ASSERT_NE(m_book, nullptr);
    }
    // Binds the fixture's two-argument lookup to m_book. The name hides the inherited one, so the
    // call has to be qualified with AccountingTest.
    const ColumnSetList& Sets(int tableId) const { return AccountingTest::Sets(m_book, tableId); }
    MC* m_book = nullptr;
};

// Compares whole ordered lists of setting strings, so a column that is added, dropped or moved
// fails the test just as a changed setting does. The first number of each string is the column id,
// and the ids do not ascend: 19 stands between 3 and 4 in Accounts.
TEST_F(MulticurrencyLayoutTest, EveryColumnHasItsSettings) {
    const int d = m_book->AmountDecimals();
    // The amount columns share this middle part, placed between the column id and the closing
    // letters. With two decimals, column 41 of Accounts is expected as "41 2 20 0 2 250 Sr".
    // Taking the decimals from the accounting keeps the strings right if that number changes.
    const std::string a = " 2 20 0 " + std::to_string(d) + " 250 ";
    EXPECT_EQ(AllSettings(MC::AccountsColumns(d)),
              (std::vector<std::string>{"18 0 80 1 0 150 Sl", "1 0 80 1 0 150 Sl", "2 0 140 0 0 500 Sl",
                                        "3 0 1 1 0 100 Sl", "19 0 10 1 0 130 Sl", "4 0 10 1 0 130 SHl",
                                        "5 0 10 1 0 130 SHl", "40 0 10 1 0 100 Sl", "41" + a + "Sr",
                                        "7" + a + "SPr", "8" + a + "SPHr", "9" + a + "SPHr", "42" + a + "SPr",
                                        "10" + a + "SPr", "43" + a + "SPr", "11" + a + "SHr", "12" + a + "SPHr",
                                        "13" + a + "SHr", "14" + a + "SPHr", "15" + a + "SPHr", "16" + a + "SPHr",
                                        "17" + a + "SPHr"}));
    // Kept in a variable, like the exchanges below, because the limits table further down refers
    // to the same list again.
    const ColumnList transactions = MC::TransactionsColumns(d);
    EXPECT_EQ(AllSettings(transactions),
              (std::vector<std::string>{"1 3 20 0 0 200 Sl", "2 0 20 0 0 150 Sc", "3 0 140 0 0 500 SBl",
                                        "4 0 10 1 0 150 Sl", "5 0 10 1 0 150 Sl", "40 0 10 1 0 150 Sl",
                                        "41" + a + "r", "42 1 20 0 10 250 Sr", "6" + a + "Sr",
                                        "7 0 80 1 0 100 Sc", "8 0 80 1 0 100 Sc", "13 0 80 1 0 100 SHc",
                                        "9 1 20 0 2 150 SHr", "10" + a + "SPHr", "25 3 20 0 0 200 SHl",
                                        "26 3 20 0 0 200 SHl", "27 3 20 0 0 200 SHl", "11 3 20 0 0 200 SPHl",
                                        "12 4 10 0 0 200 SPHl"}));
    const ColumnList exchanges = MC::ExchangesColumns();
    EXPECT_EQ(AllSettings(exchanges),
              (std::vector<std::string>{"1 0 80 1 0 150 Sl", "2 0 80 0 0 500 Sl", "3 1 20 0 10 200 SHr",
                                        "4 1 20 0 10 200 Sr", "5 1 20 0 10 200 Sr", "6 1 20 0 10 200 Sr",
                                        "7 1 20 0 10 200 Sr", "8 1 20 0 10 200 Sr"}));
    // An H among the closing letters goes with a column that the table's first view leaves out:
    // here 35 and 36, in Exchanges column 3. A change to that letter therefore has to agree with
    // the view lists in the next test.
    EXPECT_EQ(AllSettings(m_book->TotalsColumns(d)),
              (std::vector<std::string>{"31 0 80 1 0 150 SPl", "2 0 80 0 0 800 Sl", "33 0 10 1 0 100 SPc",
                                        "34" + a + "SPr", "35 5 5 0 0 200 Hr", "36 5 5 0 0 200 Hr"}));
    // Limits and display formats: amounts and rates never negative, the VAT a percentage.
    const struct {
        // A reference, not a copy: the rows borrow the two lists above, which must outlive the
        // loop.
        const ColumnList& list;
        int id;
        const char *lower, *upper, *pattern;
    } limits[] = {
        {transactions, 41, "0", "", ""}, {transactions, 42, "0", "", "0.0000"}, {transactions, 6, "0", "", ""},
        {transactions, 9, "-100", "100", ""}, {transactions, 12, "", "", "hh:mm:ss:iii"},
        {exchanges, 3, "0", "", "0.0000"}, {exchanges, 4, "0", "", "0.00"}, {exchanges, 5, "0", "", "0.0000"},
        {exchanges, 6, "0", "", "0.0000"}, {exchanges, 7, "0", "", "0.0000"}, {exchanges, 8, "0", "", "0.0000"},
    };
    for (const auto& c : limits) {
        // The lookup is by column id, not by position, and the pointer is checked first so that a
        // missing column ends the test with its id instead of a crash.
        const Column* column = c.list.FindColumn(c.id);
        ASSERT_NE(column, nullptr) << c.id;
        EXPECT_EQ(std::string(column->GetFieldFormat().LowerLimit().View()), c.lower) << c.id;
        EXPECT_EQ(std::string(column->GetFieldFormat().UpperLimit().View()), c.upper) << c.id;
        EXPECT_EQ(std::string(column->Format().View()), c.pattern) << c.id;
    }
    // The two trailing spaces belong to the heading and are compared too.
    EXPECT_EQ(std::string(exchanges.FindColumn(6)->Heading().View()), "Aperture Exchange  ");
    EXPECT_EQ(std::string(transactions.FindColumn(9)->Heading().View()), "VAT account");
}

// A row for ExpectViews holds the table id, the view id, the view's name and its columns from left
// to right. The order of the rows counts as well: in tables 101 and 103 the VAT view has id 4 but
// comes second.
TEST_F(MulticurrencyLayoutTest, EachTableHasItsViewsInOrder) {
    const std::vector<int> accounts1 = {18, 1, 2, 3, 19, 40, 41, 7, 42, 10, 43};
    const std::vector<int> transactions1 = {1, 2, 3, 4, 5, 40, 41, 42, 6, 7, 8};
    const std::vector<int> form1 = {1, 2, 3, 15, 16, 17, 18, 45, 46, 47, 7, 8};
    const std::vector<int> formHead = {1, 2, 3, 15, 16, 17, 18, 45, 46, 47};
    const std::vector<int> prospect1 = {31, 1, 2, 40, 41, 7, 42, 10, 43, 33};
    // Takes the ids by value, so the shared base list stays unchanged between calls. For Budget,
    // the 11 ids of accounts1 are followed by 11 and 12, giving 13 columns.
    const auto with = [](std::vector<int> ids, std::initializer_list<int> more) {
        ids.insert(ids.end(), more);
        return ids;
    };
    ExpectViews(m_book, {
        {100, 1, "Accounts", accounts1},
        {100, 2, "Transaction", {18, 1, 2, 3, 19, 40, 41, 7, 8, 9, 42, 10, 43}},
        {100, 3, "Budget", with(accounts1, {11, 12})},
        {100, 4, "Previous", with(accounts1, {13, 14})},
        {100, 5, "Period", with(accounts1, {15, 16, 17})},
        {101, 1, "Transactions", transactions1},
        {101, 4, "VAT", {1, 2, 3, 4, 5, 40, 41, 42, 6, 13, 9, 10}},
        {101, 2, "Expiring date", {1, 2, 3, 4, 5, 40, 41, 42, 6, 25, 26, 27}},
        {101, 3, "Lock", {1, 2, 3, 4, 5, 40, 41, 42, 6, 11, 12}},
        {110, 1, "Exchanges", {1, 2, 4, 5, 6, 7, 8}},
        {102, 1, "Totals", {31, 2, 33, 34}},
        {103, 1, "Account form", form1},
        {103, 4, "VAT", with(formHead, {13, 9, 10})},
        {103, 2, "Expiring date", with(formHead, {25, 26, 27})},
        {103, 3, "Lock", with(formHead, {11, 12})},
        {104, 1, "Accounts", prospect1},
        {104, 2, "Transaction", {31, 1, 2, 40, 41, 7, 8, 9, 42, 10, 43, 33}},
        {104, 3, "Budget", {31, 1, 2, 40, 41, 7, 42, 10, 43, 12, 33}},
        {104, 4, "Previous", {31, 1, 2, 40, 41, 7, 42, 10, 43, 13, 14, 33}},
        {104, 5, "Period", {31, 1, 2, 40, 41, 7, 42, 10, 43, 15, 16, 17, 33}},
    });
    for (const int table : {100, 101, 110, 102, 103, 104}) {
        const std::vector<int> ids = SetIds(Sets(table));
        // Three patterns: Totals and Exchanges have a single set, the transactions and the account
        // form have 1, 4, 2, 3, and Accounts and the Prospect have 1 to 5.
        const std::vector<int> expected = table == 102 || table == 110       ? std::vector<int>{1}
                                          : table == 101 || table == 103 ? std::vector<int>{1, 4, 2, 3}
                                                                         : std::vector<int>{1, 2, 3, 4, 5};
        EXPECT_EQ(ids, expected) << table;
    }
    // A set holds more columns than its views show. The form's 4, 5, 40, 41, 42 and 6 are in the
    // set but in none of its four views.
    EXPECT_EQ(Ids(*Sets(103).Find(1)), (std::vector<int>{1,  2,  3, 15, 16, 17, 18, 45, 46, 47, 4,  5,  40, 41, 42, 6,
                                                         7,  8,  13, 9, 10, 25, 26, 27, 11, 12}));
    // The Prospect's set is the 22 Accounts columns in their own order, with 31 put before them
    // and 33, 35 and 36 after them, ids that come from Totals. A column added to Accounts would
    // have to be considered here too.
    EXPECT_EQ(Ids(*Sets(104).Find(1)), (std::vector<int>{31, 18, 1,  2,  3,  19, 4,  5,  40, 41, 7,  8,  9,  42,
                                                         10, 43, 11, 12, 13, 14, 15, 16, 17, 33, 35, 36}));
}

// The account form and the Prospect exist as view sets without a sheet window, so code that wants
// their layout must go through FindViewSet; FindSheetWindow gives null for them.
TEST_F(MulticurrencyLayoutTest, TheFormAndTheProspectAreFixedStoredDefinitions) {
    for (const int table : {103, 104}) {
        const ViewSet* set = m_book->FindViewSet(table);
        ASSERT_NE(set, nullptr) << table;
        EXPECT_EQ(set->ColumnSets().isFieldsFixed(), 1) << table;
        EXPECT_EQ(m_book->FindSheetWindow(table), nullptr) << table;
    }
    // No column of the form or of the transactions has the id 0, so these two have no key column.
    // The others are looked up by the column named here, as FindLineByKey does with column 31 of
    // Totals in the next test.
    EXPECT_EQ(m_book->FindViewSet(103)->KeyColumn(), 0);
    EXPECT_EQ(m_book->FindViewSet(104)->KeyColumn(), 31);
    EXPECT_EQ(Table(m_book, 100).KeyColumn(), 1);
    EXPECT_EQ(Table(m_book, 101).KeyColumn(), 0);
    EXPECT_EQ(Table(m_book, 110).KeyColumn(), 1);
    EXPECT_EQ(Table(m_book, 102).KeyColumn(), 31);
    // View numbers do not follow the table ids: view 4 is Exchanges, table 110, which pushes the
    // form and the Prospect to views 5 and 6.
    const struct {
        int view, table;
    } views[] = {{1, 100}, {2, 101}, {3, 102}, {4, 110}, {5, 103}, {6, 104}};
    for (const auto& v : views)
        EXPECT_EQ(m_book->TableIdOfView(v.view), v.table) << v.view;
}

TEST_F(MulticurrencyLayoutTest, ANewAccountingShowsThreeWindowsKeepsTheExchangesHiddenAndHasTheDefaultTotals) {
    std::vector<int> tables;
    for (const auto& window : m_book->Windows())
        tables.push_back(window->TableId());
    // The order in which the windows are held, with Exchanges before Totals. The form and the
    // Prospect are absent because they have no window.
    EXPECT_EQ(tables, (std::vector<int>{100, 101, 110, 102}));
    for (const int table : {100, 101, 102})
        EXPECT_EQ(m_book->FindGridWindow(table)->isVisible(), 1) << table;
    EXPECT_EQ(m_book->FindGridWindow(110)->isVisible(), 0);
    // The transactions are active although their window is neither the first nor the last of the
    // list.
    EXPECT_EQ(m_frame->ActiveSheet(), m_book->FindSheetWindow(101));
    for (const int table : {100, 101, 110})
        EXPECT_EQ(Table(m_book, table).LineCount(), 1) << table;
    EXPECT_EQ(m_book->FindGridWindow(101)->ShowsInfoPanel(), 1);
    EXPECT_EQ(std::string(m_book->Title().View()), "Multicurrency Accounting");
    EXPECT_EQ(m_book->VatIncluded(), 1);
    EXPECT_EQ(m_book->BasicCurrency().isEmpty(), 1);
    EXPECT_EQ(m_book->ExchangeIncomeAccount().isEmpty(), 1);
    EXPECT_EQ(m_book->ExchangeLossAccount().isEmpty(), 1);
    // The lines and totals put in while the accounting is made must not count as a change by the
    // user.
    EXPECT_EQ(m_book->isModified(), 0);
    EXPECT_EQ(m_book->HelpId(), kHelpMulticurrency);
    ExpectDefaultTotals(m_book, "Total Assets");
    TableData& totals = Table(m_book, 102);
    // Lines count from 0, so UT2 is the eighth of the eleven default lines.
    EXPECT_EQ(totals.FindLineByKey(String("UT2")), 7);
    // Totals refuses new lines: the append returns 0, leaves a message and, as the count below
    // confirms, adds nothing. The message check must directly follow the append, as it looks at
    // the last message.
    EXPECT_EQ(m_book->FindSheetWindow(102)->AppendLine(), 0);
    EXPECT_EQ(LastMessageHas(kStrProtectedTable), 1);
    EXPECT_EQ(totals.LineCount(), 11);
}

// Sets two of the three currency parameters and leaves the exchange income account alone, so the
// test shows both that stored values survive the file and that an unset one comes back empty.
TEST_F(MulticurrencyLayoutTest, AReopenedAccountingKeepsItsExchangesAndCurrencyParameters) {
    m_book->Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
    m_book->Parameters().SetText(MC::ExchangeLossAccountField, String("6900"));
    (void)m_book->FindSheetWindow(110)->SetCell(0, 1, String("eur"), 0);
    // The checks from here on read the reopened accounting, so they see what went through the file
    // and not what is still in memory.
    MC* reopened = SaveAndReopen(m_book, "currencies.ac2");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(std::string(reopened->BasicCurrency().View()), "CHF");
    EXPECT_EQ(std::string(reopened->ExchangeLossAccount().View()), "6900");
    EXPECT_EQ(reopened->ExchangeIncomeAccount().isEmpty(), 1);
    EXPECT_EQ(reopened->VatIncluded(), 1);
    // The code was stored as "eur" and is found as "EUR", so the case typed by the user must not
    // matter. The result is the line in Exchanges, here the first.
    EXPECT_EQ(reopened->FindCurrency(String("EUR")), 0);
}

} // namespace
