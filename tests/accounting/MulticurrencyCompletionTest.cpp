// F6 on the multicurrency transactions: the currency fields completed from the accounts and the
// rates, each completion one undo step that leaves the balances Shift+F9 gives, a refused
// removal of the old postings writing nothing; and the example lines of a document code.
#include "MulticurrencyFrameFixture.h"

#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "tests/workbench/support/SheetCellsDouble.h"

namespace {

namespace R = RecordingColumn;
namespace E = ExchangeColumn;

// Puts transactions in through the fixture, calls CellAction on one cell and compares the four
// currency fields and the derived balances before and after. F6 gives back the action's own
// result: 1 when it was carried out, 0 when nothing was done.
class MulticurrencyCompletionTest : public MulticurrencyFrameTest {
protected:
    int F6(int line, int columnId, const char* text) {
        String typed(text);
        return m_book->CellAction(&Window(AccountingTable::Recordings), line, columnId, typed);
    }
    // 1 when a message holds the text (the posting may report after the completion).
    int Reported(const char* text) {
        for (const std::string& line : Messages())
            if (line.find(text) != std::string::npos) return 1;
        return 0;
    }
    // Currency, Currency Amount, Exchange, Amount of the line, joined by '|'.
    std::string Fields(int line) {
        std::string shown;
        for (const int column : {R::Currency, R::CurrencyAmount, R::Exchange, R::Amount}) {
            // The bar is left out before Currency, so that column has to stay first in the list
            // above. A line with none of the four filled gives "|||".
            if (column != R::Currency) shown += '|';
            shown += At(AccountingTable::Recordings, line, column);
        }
        return shown;
    }
};

TEST_F(MulticurrencyCompletionTest, EachCompletionFillsTheFieldsLeavesTheRecalculatedBalancesAndIsOneUndo) {
    // Adds an account in a currency that has no rate, needed by the case "a currency without
    // rate".
    Put(AccountingTable::Accounts, 8, AccountColumn::Account, "GBP1");
    Put(AccountingTable::Accounts, 8, AccountColumn::Currency, "GBP");
    // The amount follows from the rate: 100 USD * 1.5 = 150.00. On Exchange the rate follows from
    // the amounts, and EUR is quoted by 100: 150 / 100 * 100 = 150. A rate already on the line
    // wins over the listed one: 10 * 1.6 = 16.00. Without a rate for GBP the amount of 70 typed
    // before is emptied, while unequal amounts in the basic currency stay as they are and are
    // reported.
    const struct {
        const char* name;
        std::initializer_list<const char*> typed; // debit, credit, currency, currency amount, exchange, amount
        int column;
        const char* text;
        std::string fields;
        const char* message;
    } cases[] = {
        {"both accounts basic", {"BANK", "COSTS", "", "", "", ""}, R::CurrencyAmount, "250",
         "CHF|250.00|1.0000000000|250.00", ""},
        {"a USD debit account", {"USD1", "BANK", "", "", "", ""}, R::CurrencyAmount, "100",
         "USD|100.00|1.5000000000|150.00", ""},
        {"the exchange of EUR by 100", {"EUR1", "BANK", "EUR", "100", "", "150"}, R::Exchange, "",
         "EUR|100.00|150.0000000000|150.00", ""},
        {"basic with unequal amounts", {"BANK", "COSTS", "CHF", "100", "", "120"}, R::Exchange, "",
         "CHF|100.00||120.00", "divisa base importi devono essere uguali"},
        {"basic without exchange, on Amount", {"BANK", "COSTS", "CHF", "80", "", ""}, R::Amount, "",
         "CHF|80.00||80.00", ""},
        {"a currency without rate", {"GBP1", "BANK", "", "", "", "70"}, R::CurrencyAmount, "50",
         "GBP|50.00||", "Currency not found"},
        {"a USD amount at the line's exchange", {"USD1", "BANK", "USD", "10", "1.6", ""}, R::Amount, "",
         "USD|10.00|1.6000000000|16.00", ""},
    };
    // Every case gets a line of its own, so the transactions of earlier cases remain posted
    // beneath the later ones.
    int line = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction(line, c.typed);
        SheetWindow* grid = m_book->FindGridWindow(AccountingTable::Recordings);
        ASSERT_EQ(grid->GoToCell(line, 0), 1);
        const std::string before = Fields(line);
        const std::vector<std::string> posted = Derived();
        ClearMessages();
        // The result is 1 also for the cases that end with a message, since the fields they could
        // fill were written.
        EXPECT_EQ(F6(line, c.column, c.text), 1);
        EXPECT_EQ(Fields(line), c.fields);
        if (*c.message) {
            EXPECT_TRUE(Reported(c.message));
        }
        // The postings made by the completion must already equal what a full recalculation gives;
        // a difference here means that old postings were not taken off or new ones not made.
        const std::vector<std::string> completed = Derived();
        Command(kCmdRecalculate);
        EXPECT_EQ(Derived(), completed);
        // One Undo must reach back over the recalculation to the completion, so a recalculation
        // that changes nothing may not leave a step of its own. Fields and balances have to go
        // back together.
        m_frame->Undo();
        EXPECT_EQ(Fields(line), before);
        EXPECT_EQ(Derived(), posted);
        ++line;
    }
}

// A rate of zero is treated unlike a missing one: the amount of 90 stays on the line, where the
// GBP case above loses its 70.
TEST_F(MulticurrencyCompletionTest, ARateOfZeroKeepsTheAmountAndSaysSo) {
    for (const char* rate : {"0", "0.00"}) {
        SCOPED_TRACE(rate);
        // A rate as a file may hold it, past the column's format.
        Line* usd = Window(AccountingTable::Exchanges).Lines().At(0);
        ASSERT_NE(usd, nullptr);
        (void)usd->SetCell(E::Exchange, String(rate), FieldFormat(FieldFormat::Text));
        // The second pass writes the same line again, which clears the currency fields filled by
        // the first.
        Transaction(0, {"USD1", "BANK", "", "", "", "90"});
        ClearMessages();
        EXPECT_EQ(F6(0, R::CurrencyAmount, "60"), 1);
        // The zero rate is stored as the format stores 0: empty.
        EXPECT_EQ(Fields(0), "USD|60.00||90.00");
        EXPECT_TRUE(Reported("Cambio non trovato"));
    }
}

TEST_F(MulticurrencyCompletionTest, F6ElsewhereOrWithoutExchangesChangesNothing) {
    // USD1 is set as debit account, so a completion would have something to fill in; the empty
    // fields at the end show that none took place.
    Transaction(0, {"USD1", "BANK", "", "", "", ""});
    EXPECT_EQ(F6(0, R::Description, "x"), 0);
    EXPECT_EQ(F6(0, R::Debit, "x"), 0);
    String text("100");
    // The column id belongs to the Recordings but the window is that of the Accounts, and the
    // window decides.
    EXPECT_EQ(m_book->CellAction(&Window(AccountingTable::Accounts), 0, R::Amount, text), 0);
    m_book->DeleteSheetWindow(AccountingTable::Exchanges);
    EXPECT_EQ(F6(0, R::CurrencyAmount, "100"), 0);
    EXPECT_EQ(Fields(0), "|||");
}

// Refuses to take a transaction's postings off.
class RefusingMulticurrency : public MulticurrencyWorksheet {
public:
    using MulticurrencyWorksheet::MulticurrencyWorksheet;
    // Answers 0 whatever the line, which stops the completion before its first write.
    int LineDeleting(SheetCells*, int) override { return 0; }
};

// Calls CompleteCurrency directly on doubles, without a frame. The old postings must come off
// before any field is written; otherwise a refusal would leave a line whose amounts no longer
// match its postings.
TEST(MulticurrencyCompletionRefusal, ARefusedRemovalOfThePostingsWritesNothing) {
    RefusingMulticurrency book(nullptr);
    // There is no fixture to set up this book, so the basic currency is given by hand.
    book.Parameters().SetText(MulticurrencyWorksheet::BasicCurrencyField, String("CHF"));
    const int decimals = book.AmountDecimals();
    SheetCellsDouble accounts(book, AccountingTable::Accounts, MulticurrencyWorksheet::AccountsColumns(decimals),
                              AccountColumn::Account);
    SheetCellsDouble transactions(book, AccountingTable::Recordings,
                                  MulticurrencyWorksheet::TransactionsColumns(decimals));
    SheetCellsDouble exchanges(book, AccountingTable::Exchanges, MulticurrencyWorksheet::ExchangesColumns(),
                               E::Code);
    ASSERT_EQ(transactions.AppendLine(), 1);
    ASSERT_EQ(transactions.SetCell(0, R::Amount, String("5"), 0), 1);
    EXPECT_EQ(book.CompleteCurrency(&transactions, 0, R::CurrencyAmount, String("100")), 0);
    // The second string receives the Currency Amount and not the currency code; it must stay empty
    // although "100" was passed in.
    String amount, currency;
    (void)transactions.GetCell(0, R::Amount, amount);
    (void)transactions.GetCell(0, R::CurrencyAmount, currency);
    EXPECT_EQ(std::string(amount.View()), "5.00");
    EXPECT_EQ(std::string(currency.View()), "");
}

// Copied examples must be posted like typed transactions, not just written into the cells.
TEST_F(MulticurrencyCompletionTest, F6OnDocCopiesTheExamplesOfTheCodeWithTheNextDocument) {
    LineList examples;
    for (const char* doc : {"ft", "XX"}) {
        Line* example = examples.AppendNew();
        ASSERT_NE(example, nullptr);
        (void)example->SetCell(R::Doc, String(doc), FieldFormat(FieldFormat::Text));
        (void)example->SetCell(R::Debit, String("COSTS"), FieldFormat(FieldFormat::Text));
        (void)example->SetCell(R::Credit, String("BANK"), FieldFormat(FieldFormat::Text));
        (void)example->SetCell(R::Amount, String("12"), FieldFormat(FieldFormat::Text));
    }
    Table(m_book, AccountingTable::Recordings).SetExamples(examples);
    Put(AccountingTable::Recordings, 0, R::Doc, "17");
    Put(AccountingTable::Recordings, 1, R::Date, "20260315");
    // The answers are used in order: the first F6 is declined and leaves the two lines alone, the
    // second copies.
    m_answers = {kMessBoxNo, kMessBoxYes};
    EXPECT_EQ(F6(1, R::Doc, "FT"), 0);
    EXPECT_EQ(Window(AccountingTable::Recordings).LineCount(), 2);
    EXPECT_EQ(F6(1, R::Doc, "FT"), 1);
    // The Doc above is 17, so the copy gets 18; the example's own "ft" is not carried over.
    EXPECT_EQ(At(AccountingTable::Recordings, 1, R::Doc), "18");
    // The example's 12 has reached the balance of its debit account, which shows that the copy was
    // posted.
    EXPECT_EQ(Account("COSTS", AccountColumn::Balance), "12.00");
    ExpectRecalculationKeeps();
    EXPECT_EQ(F6(1, R::Doc, "A7"), 0);
    EXPECT_TRUE(LastMessageHas(kStrNoExampleLines));
}

} // namespace
