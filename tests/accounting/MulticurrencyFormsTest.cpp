// The multicurrency accounting's account forms in a frame: the two running balances of a
// foreign account, the opening line, the VAT as posting books it, the last Carry and Currency
// Balance of every form against the account's balances, the double clicks that open forms, the
// expiring dates and all forms printed one job each on a recording device.
#include "MulticurrencyFrameFixture.h"
#include "PrintCounting.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/AppDialog.h"

#include <vector>

namespace {

namespace A = AccountColumn;
namespace R = RecordingColumn;
using kit::test::DialogDriver;

// A form line as the user reads it: description, counter account, then debit, credit and carry
// in the basic currency and in the account's own.
struct FormLine {
    std::string description, counterpart, debit, credit, carry, debitCurrency, creditCurrency, balanceCurrency;
    // Compares all eight texts, so a form matches only if each cell is formatted as expected,
    // including the empty ones.
    bool operator==(const FormLine&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// FormLine. Without it a failed comparison would not show the lines in readable form.
void PrintTo(const FormLine& line, std::ostream* out) {
    *out << "{" << line.description << "|" << line.counterpart << "|" << line.debit << "|" << line.credit << "|"
         << line.carry << "|" << line.debitCurrency << "|" << line.creditCurrency << "|" << line.balanceCurrency
         << "}";
}

using Form = std::vector<FormLine>;

class MulticurrencyFormsTest : public MulticurrencyFrameTest {
protected:
    // Null while no account form is open. The helpers below ask for the window each time and do
    // not keep the pointer, because opening a form or starting a new year can change which window
    // there is.
    SheetWindow* FormWindow() const { return m_book->FindGridWindow(AccountingTable::AccountForm); }
    std::string FormTitle() const { return FormWindow() ? std::string(FormWindow()->Title().View()) : "(none)"; }
    // Reads the open form cell by cell. Without a form the result is an empty vector, which
    // differs from the single blank line of a form that has no entries.
    Form Shown() {
        Form lines;
        for (int i = 0; FormWindow() && i < FormWindow()->LineCount(); ++i) {
            auto cell = [&](int column) { return At(AccountingTable::AccountForm, i, column); };
            lines.push_back({cell(R::Description), cell(R::Counterpart), cell(R::FormDebit), cell(R::FormCredit),
                             cell(R::Carry), cell(R::FormDebitCurrency), cell(R::FormCreditCurrency),
                             cell(R::FormCurrencyBalance)});
        }
        return lines;
    }
    Form FormOf(const char* account) {
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. After a failure the caller still gets whatever form is open.
        EXPECT_EQ(m_book->ShowAccountForm(String(account)), 1) << account;
        return Shown();
    }
    void DoubleClick(int table, int line, int column) {
        // Hands the double click straight to the book, with the window of the table as its source.
        m_book->CellDoubleClicked(m_book->FindSheetWindow(table), line, column);
    }
    // A basic-currency transaction of the amount with a VAT percentage.
    void VatTransaction(int line, const char* debit, const char* credit, const char* currency, const char* percent,
                        const char* amount) {
        // No currency amount or rate is entered, so the own-currency balance of a foreign account
        // does not move with such a transaction.
        Put(AccountingTable::Recordings, line, R::Debit, debit);
        Put(AccountingTable::Recordings, line, R::Credit, credit);
        Put(AccountingTable::Recordings, line, R::Currency, currency);
        Put(AccountingTable::Recordings, line, R::VatPercent, percent);
        Put(AccountingTable::Recordings, line, R::Amount, amount);
    }
    // A fresh fixture, for cases that need their own parameters before anything is posted.
    void Restart() {
        // Runs the fixture's own steps in the order GoogleTest uses, so its final TearDown still
        // meets a set up fixture. Windows fetched before the call belong to the old setup and must
        // be fetched again.
        TearDown();
        SetUp();
    }
};

TEST_F(MulticurrencyFormsTest, AForeignAccountCarriesItsBalanceInBothCurrencies) {
    Put(AccountingTable::Accounts, 5, A::Description, "Dollars");
    Transaction(0, {"USD1", "BANK", "USD", "100", "1.5", "150"});
    Transaction(1, {"BANK", "USD1", "USD", "40", "1.5", "60"});
    // Another currency moves the basic balance only; a currency amount without Amount nothing.
    Transaction(2, {"USD1", "BANK", "EUR", "10", "160", "16"});
    Transaction(3, {"USD1", "BANK", "USD", "5"});
    // The code is given in small letters and still finds USD1. The account opens with 500 USD at
    // 1.5, or 750. The basic carry then runs 900, 840, 856, and the currency balance runs 600, 560
    // and stays there, since the EUR transaction has no USD amount.
    EXPECT_EQ(FormOf("usd1"), (Form{{"Initial balance", "", "", "", "750.00", "", "", "500.00"},
                                    {"", "BANK", "150.00", "", "900.00", "100.00", "", "600.00"},
                                    {"", "BANK", "", "60.00", "840.00", "", "40.00", "560.00"},
                                    {"", "BANK", "16.00", "", "856.00", "", "", "560.00"},
                                    {"", "BANK", "", "", "856.00", "", "", "560.00"}}));
    EXPECT_EQ(FormTitle(), "Account form : USD1 Dollars");
    // This text of the page layout also names the currency, which the window title leaves out.
    EXPECT_EQ(std::string(Table(m_book, AccountingTable::AccountForm).DisplayColumns().GetPageLayout().Text(5).View()), "USD1 USD Dollars");
    EXPECT_EQ(Account("USD1", A::Balance), "856.00");
    EXPECT_EQ(Account("USD1", A::BalanceCurrency), "560.00");
    EXPECT_EQ(FormWindow()->Lines().At(4)->SourceLine(), 3);
    EXPECT_EQ(FormWindow()->SourceTableId(), AccountingTable::Recordings);
    // A basic account moves both balances alike by what it books.
    EXPECT_EQ(FormOf("BANK"), (Form{{"Initial balance", "", "", "", "1000.00", "", "", "1000.00"},
                                    {"", "USD1", "", "150.00", "850.00", "", "150.00", "850.00"},
                                    {"", "USD1", "60.00", "", "910.00", "60.00", "", "910.00"},
                                    {"", "USD1", "", "16.00", "894.00", "", "16.00", "894.00"},
                                    {"", "USD1", "", "", "894.00", "", "", "894.00"}}));
}

TEST_F(MulticurrencyFormsTest, OnlyAnOpeningBalanceGivesTheInitialBalanceLine) {
    // The rate is per 100 units here: 50 EUR at 160 are 80 in the basic currency. COSTS shows
    // 80.00 in both pairs of columns, EUR1 shows 80.00 and its own 50.00.
    Transaction(0, {"COSTS", "EUR1", "EUR", "50", "160", "80"});
    const struct {
        const char* account;
        const char* title;
        Form lines;
    } cases[] = {
        {"COSTS", "Account form : COSTS ", {{"", "EUR1", "80.00", "", "80.00", "80.00", "", "80.00"}}},
        {"EUR1", "Account form : EUR1 ", {{"", "COSTS", "", "80.00", "-80.00", "", "50.00", "-50.00"}}},
        {"NONE", "Account form : NONE ", {{}}}, // an empty form keeps one empty line
    };
    for (const auto& c : cases) {
        // The titles end in a space because these accounts have no description to follow the code.
        EXPECT_EQ(FormOf(c.account), c.lines) << c.account;
        EXPECT_EQ(FormTitle(), c.title);
    }
}

TEST_F(MulticurrencyFormsTest, TheVatGoesWherePostingBooksIt) {
    const struct {
        const char* name;
        // With 1 the amount contains the VAT: 108 at 8% splits into 100 for the cost account and 8
        // for the VAT account. With 0 the VAT comes on top: 100 is booked as cost and the bank
        // pays 108.
        int included;
        const char* debit;
        const char* currency;
        const char* amount;
        const char* account;
        Form lines;
    } cases[] = {
        {"included, the cost account", 1, "COSTS", "CHF", "108", "COSTS",
         {{"", "BANK", "100.00", "", "100.00", "100.00", "", "100.00"}}},
        {"included, the VAT account", 1, "COSTS", "CHF", "108", "VATD",
         {{"", "BANK", "8.00", "", "8.00", "8.00", "", "8.00"}}},
        {"net, the cost account", 0, "COSTS", "CHF", "100", "COSTS",
         {{"", "BANK", "100.00", "", "100.00", "100.00", "", "100.00"}}},
        {"net, the bank", 0, "COSTS", "CHF", "100", "BANK",
         {{"Initial balance", "", "", "", "1000.00", "", "", "1000.00"},
          {"", "COSTS", "", "108.00", "892.00", "", "108.00", "892.00"}}},
        {"a foreign account books the whole amount", 1, "USD1", "USD", "108", "USD1",
         {{"Initial balance", "", "", "", "750.00", "", "", "500.00"},
          {"", "BANK", "108.00", "", "858.00", "", "", "500.00"}}},
        {"and its VAT books nothing", 1, "USD1", "USD", "108", "VATD", {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The flag is set before anything is posted, and each case starts from a fresh fixture, so
        // no posting of an earlier mode is left in the balances.
        m_book->Parameters().SetFlag(MC::VatIncludedField, c.included);
        VatTransaction(0, c.debit, "BANK", c.currency, "8", c.amount);
        EXPECT_EQ(FormOf(c.account), c.lines);
        // Ties the expected form to the posting itself: its last carry must be the balance that
        // the accounts table shows, as the same text.
        EXPECT_EQ(c.lines.back().carry, Account(c.account, A::Balance));
    }
}

// Over every kind of transaction, in both VAT modes and with VAT accounts missing or foreign,
// the last Carry of every account's form is its Balance, the last Currency Balance its
// BalanceCurrency.
TEST_F(MulticurrencyFormsTest, TheLastCarriesOfEveryFormAreTheAccountsBalances) {
    const struct {
        const char* name;
        int included;
        // "NOVAT" names no account and USD1 is not in the basic currency, so the forms must follow
        // posting in both of these cases too.
        const char* vatDebit;
    } variants[] = {
        {"included", 1, "VATD"}, {"net", 0, "VATD"}, {"a missing VAT account", 1, "NOVAT"},
        {"a foreign VAT account", 0, "USD1"},
    };
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.name);
        Restart();
        m_book->Parameters().SetFlag(MC::VatIncludedField, variant.included);
        m_book->Parameters().SetText(MC::VatDebitAccountField, String(variant.vatDebit));
        // An amount that does not divide evenly: 8% contained in 108.35 is about 8.026, so form
        // and posting must also round alike.
        VatTransaction(0, "COSTS", "BANK", "CHF", "8", "108.35");
        VatTransaction(1, "BANK", "SALES", "CHF", "-8", "54");
        VatTransaction(2, "USD1", "BANK", "USD", "8", "30");
        Transaction(3, {"USD1", "BANK", "USD", "100", "1.5", "150"});
        // Both accounts are foreign but the currency is USD, so only USD1 moves in its own
        // currency, by 20. EUR1 takes just the basic amount of 30.
        Transaction(4, {"EUR1", "USD1", "USD", "20", "1.5", "30"});
        Transaction(5, {"BANK", "EUR1", "EUR", "12.5", "160", "20"});
        Transaction(6, {"COSTS", "BANK", "", "", "", "17"});
        // The sign of an allocation chooses the side: 100 debits the account .100 and -100, in the
        // next transaction, credits it.
        Put(AccountingTable::Recordings, 6, R::Allocation1, "100");
        Transaction(7, {"BANK", "SALES", "", "", "", "4"});
        Put(AccountingTable::Recordings, 7, R::Allocation1, "-100");
        // Fetched after Restart, inside the loop, because the window of the previous variant is
        // gone.
        SheetCells& accounts = Window(AccountingTable::Accounts);
        for (int line = 0; line < accounts.LineCount(); ++line) {
            const std::string code = At(AccountingTable::Accounts, line, A::Account);
            const Form lines = FormOf(code.c_str());
            // Compares as numbers, so that an empty cell equals a zero balance shown with
            // decimals.
            const auto number = [](const std::string& text) { return String(text.c_str()).ToReal(); };
            EXPECT_EQ(number(lines.back().carry), number(Account(code.c_str(), A::Balance))) << code;
            EXPECT_EQ(number(lines.back().balanceCurrency), number(Account(code.c_str(), A::BalanceCurrency)))
                << code;
        }
    }
}

TEST_F(MulticurrencyFormsTest, DoubleClicksOpenTheFormOfTheAccountTheCellNames) {
    // The negative percentage makes the VAT amount negative, and a double click on that amount
    // then leads to the VAT credit account.
    VatTransaction(0, "BANK", "SALES", "CHF", "-8", "54");
    Put(AccountingTable::Recordings, 0, R::Allocation1, "-12");
    Put(AccountingTable::Recordings, 0, R::Doc, "D1");
    // The order of the cases matters. The last one clicks inside the form of SALES that the case
    // before it opened, whose first line has BANK as counter account.
    const struct {
        const char* name;
        int table, line, column;
        const char* title;
    } cases[] = {
        {"a credited allocation", AccountingTable::Recordings, 0, R::Allocation1, "Account form : .12 "},
        {"a negative VAT amount", AccountingTable::Recordings, 0, R::VatAmount, "Account form : VATC "},
        {"an account line", AccountingTable::Accounts, 5, A::Account, "Account form : USD1 "},
        {"a credit account", AccountingTable::Recordings, 0, R::Credit, "Account form : SALES "},
        {"a counter account in the form", AccountingTable::AccountForm, 0, R::Counterpart, "Account form : BANK "},
    };
    for (const auto& c : cases) {
        DoubleClick(c.table, c.line, c.column);
        EXPECT_EQ(FormTitle(), c.title) << c.name;
    }
    // Another cell of the form selects the lines of its value and leaves the form as it was.
    const Form bank = Shown();
    DoubleClick(AccountingTable::AccountForm, 1, R::Doc);
    EXPECT_EQ(Shown(), bank);
    ASSERT_NE(m_book->FindGridWindow(Worksheet::kSelectionsTableId), nullptr);
    EXPECT_EQ(m_book->FindGridWindow(Worksheet::kSelectionsTableId)->LineCount(), 1);

    // An empty CA1 asks for the account, with this accounting's prompt and help page.
    int helpId = 0;
    // Must be set before the double click, because the dialog is answered while that call is still
    // running.
    m_onDialog = [&](DialogWindow& dialog) {
        // The cast to a reference throws if the dialog is of another kind, so a wrong dialog fails
        // the test and is not read as one.
        helpId = dynamic_cast<AppDialog&>(dialog).HelpId();
        DialogDriver driver(dialog);
        (void)driver.Type(11, "eur1");
        (void)driver.Click(1);
    };
    // Gives transaction 1 some content while its allocation cell stays empty, which is what brings
    // up the question.
    Put(AccountingTable::Recordings, 1, R::Doc, "D2");
    DoubleClick(AccountingTable::Recordings, 1, R::Allocation1);
    EXPECT_EQ(helpId, kHelpAccount);
    EXPECT_EQ(FormTitle(), "Account form : EUR1 ");
}

TEST_F(MulticurrencyFormsTest, ExpiringDatesListTheUnpaidTransactionsProtectedByDate) {
    const char* dates[][2] = {{"20260310", ""}, {"20260201", "20260115"}, {"20260105", ""}, {"", ""}};
    for (int line = 0; line < 4; ++line) {
        // A document number in each line gives even the one without dates some content, so it is
        // left out for its missing date and not for being blank.
        Put(AccountingTable::Recordings, line, R::Doc, std::to_string(line).c_str());
        if (*dates[line][0]) Put(AccountingTable::Recordings, line, R::ExpiringDate, dates[line][0]);
        if (*dates[line][1]) Put(AccountingTable::Recordings, line, R::PaymentDate, dates[line][1]);
    }
    Command(kCmdExpiringDates);
    SheetWindow* selections = m_book->FindGridWindow(Worksheet::kSelectionsTableId);
    ASSERT_NE(selections, nullptr);
    ASSERT_EQ(selections->LineCount(), 2);
    const LineList& lines = selections->GetTableData()->Lines();
    for (int i = 0; i < 2; ++i) {
        // The lines come by date, not by position: 2 - 2 * i gives transaction 2 of January first
        // and then transaction 0 of March.
        EXPECT_EQ(lines.At(i)->SourceLine(), 2 - 2 * i);
        EXPECT_EQ(lines.At(i)->Protection(), Line::Protected);
    }
    EXPECT_EQ(selections->GetTableData()->DisplayColumns().GetId(), 2);
    EXPECT_EQ(std::string(selections->Title().View()), "Selections(Transactions)");
}

TEST_F(MulticurrencyFormsTest, ANewYearClosesTheFormAndSelectionsOfTheOldYear) {
    Transaction(0, {"USD1", "BANK", "USD", "100", "1.5", "150"});
    Put(AccountingTable::Recordings, 0, R::ExpiringDate, "20260310");
    (void)FormOf("USD1");
    Command(kCmdExpiringDates);
    ASSERT_NE(m_book->FindGridWindow(Worksheet::kSelectionsTableId), nullptr);
    // Closes the form and the selections, whose lines refer to transactions of the old year.
    m_book->NewYear();
    EXPECT_EQ(FormWindow(), nullptr);
    EXPECT_EQ(m_book->FindGridWindow(Worksheet::kSelectionsTableId), nullptr);
    // The closing balances have become the opening ones, 750 + 150 = 900 and 500 + 100 = 600 USD,
    // and no transaction line follows them.
    EXPECT_EQ(FormOf("USD1"), (Form{{"Initial balance", "", "", "", "900.00", "", "", "600.00"}}));
}

using PrintingBook = PrintCounting<MulticurrencyWorksheet, AccountingTable::AccountForm>;

// Runs the same frame setup with a book that counts its print jobs, by overriding the one step
// that creates the book.
class MulticurrencyPrintAllFormsTest : public MulticurrencyFormsTest {
protected:
    MC* CreateBook() override {
        m_printing = new PrintingBook(m_frame.get());
        // The tables are created before the book is handed to the frame.
        m_printing->CreateTables();
        m_frame->AddWorksheet(m_printing);
        return m_printing;
    }

    // The same book as m_book, kept under its own type to reach the job counter, the titles and
    // the cancel setting. It is a plain pointer and deletes nothing.
    PrintingBook* m_printing = nullptr;
};

TEST_F(MulticurrencyPrintAllFormsTest, EveryAccountIsPrintedInAJobOfItsOwnUntilOneIsCancelled) {
    // Released from its smart pointer and handed to the frame. The raw pointer is kept to read the
    // device's record at the end.
    PrintingDevice* device = kit::test::MakeRecordingDevice({400, 600}, 254).release();
    m_frame->SetPrintingDevice(device);
    // The question comes before the first job, so answering No leaves the counter at 0.
    m_answers = {kMessBoxNo};
    Command(kCmdPrintAllForms);
    EXPECT_EQ(m_printing->jobs, 0);
    EXPECT_EQ(Seen(ModalRequest::MessageBox), (std::vector<std::string>{"Continue printing all forms?"}));

    m_answers = {kMessBoxYes};
    // The result counts the forms printed, one for each of the eight accounts, and the titles show
    // that they follow the order of the accounts.
    EXPECT_EQ(m_book->PrintAllForms(), 8);
    ASSERT_EQ(m_printing->titles.size(), 8u);
    EXPECT_EQ(m_printing->titles[0], "Account form : VATD ");
    EXPECT_EQ(m_printing->titles[7], "Account form : .100 ");

    // The counter goes on from the previous run, so it is reset before the job to cancel is
    // chosen.
    m_printing->jobs = 0;
    m_printing->cancelJob = 2;
    m_answers = {kMessBoxYes};
    // The second job is started and then cancelled: two jobs are counted, one form is complete,
    // the device records one abort, and the remaining accounts are not tried.
    EXPECT_EQ(m_book->PrintAllForms(), 1);
    EXPECT_EQ(m_printing->jobs, 2);
    EXPECT_EQ(kit::test::RecordOf(*device).aborted, 1);
}

} // namespace
