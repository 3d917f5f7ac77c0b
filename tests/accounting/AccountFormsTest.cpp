// The account forms on the door's doubles: the lines, counter accounts and carries of an
// account's ledger card, the VAT and cost allocation cases, the narrowing of a form by a value,
// and the invariant that the last carry of every form is the account's Balance.
#include "tests/accounting/PostingFixture.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"

#include <random>
#include <vector>

namespace {

using namespace RecordingColumn;

// A form line as the user reads it.
struct FormLine {
    std::string description, counterpart, debit, credit, carry;
    bool operator==(const FormLine&) const = default;
};

// googletest finds this function through the argument's type and uses it to print the lines when a
// comparison fails.
void PrintTo(const FormLine& line, std::ostream* out) {
    *out << "{" << line.description << "|" << line.counterpart << "|" << line.debit << "|" << line.credit << "|"
         << line.carry << "}";
}

class AccountFormTest : public PostingTest {
protected:
    // The base comes first because the form's columns are taken from the book. Two tests call this
    // again for every case or mode, and the new form table then replaces the old one.
    void SetUp() override {
        PostingTest::SetUp();
        m_form = std::make_unique<SheetCellsDouble>(m_book, AccountingTable::AccountForm,
                                                    m_book.AccountFormColumns(m_book.AmountDecimals()));
    }
    // All forms share one table, which is emptied first so that no lines of an earlier account
    // remain. A call therefore also changes what Lines() and m_form show afterwards.
    std::vector<FormLine> Form(const char* account) {
        m_form->DeleteAllLines();
        m_book.FillAccountForm(String(account), m_form.get());
        return Lines();
    }
    // Takes the cells as shown text, so amounts are compared after rounding to the displayed
    // decimals.
    std::vector<FormLine> Lines() {
        std::vector<FormLine> lines;
        for (int i = 0; i < m_form->LineCount(); ++i)
            lines.push_back({Cell(*m_form, i, Description), Cell(*m_form, i, Counterpart), Cell(*m_form, i, FormDebit),
                             Cell(*m_form, i, FormCredit), Cell(*m_form, i, Carry)});
        return lines;
    }
    void SetAperture(const char* code, const char* amount) {
        const int line = m_accounts->FindLineByKey(String(code));
        // The account has to be added beforehand. A failed ASSERT leaves only this helper, and the
        // calling test runs on.
        ASSERT_GE(line, 0);
        ASSERT_EQ(m_accounts->SetCell(line, AccountColumn::Aperture, String(amount), 0), 1);
    }
    void SetVatDebitAccount(const char* code) {
        m_book.Parameters().SetText(DoubleEntryFamily::VatDebitAccountField, String(code));
    }

    std::unique_ptr<SheetCellsDouble> m_form;
};

TEST_F(AccountFormTest, AFormOpensWithTheApertureAndCarriesEveryRecordingWithItsCounterAccount) {
    AddAccounts({{"1000", "1"}, {"2000", "2"}, {"3000", "3"}});
    ASSERT_EQ(m_accounts->SetCell(0, AccountColumn::Description, String("Cash"), 0), 1);
    SetAperture("1000", "500");
    Record("1000", "2000", "", "200");
    Record("3000", "1000", "", "50");
    Record("2000", "3000", "", "70");
    // The carry runs 500 + 200 = 700 and 700 - 50 = 650. The recording of 70 between 2000 and 3000
    // does not touch 1000 and is absent.
    EXPECT_EQ(Form("1000"), (std::vector<FormLine>{{"Initial balance", "", "", "", "500.00"},
                                                   {"", "2000", "200.00", "", "700.00"},
                                                   {"", "3000", "", "50.00", "650.00"}}));
    EXPECT_EQ(m_form->Title().View(), "Account form : 1000 Cash");
    EXPECT_EQ(m_form->Lines().At(1)->SourceLine(), 0);
    EXPECT_EQ(m_form->Lines().At(2)->SourceLine(), 1);
    // Aperture 0: no opening line; an account Accounts does not have still gets its lines.
    EXPECT_EQ(Form("2000"), (std::vector<FormLine>{{"", "1000", "", "200.00", "-200.00"},
                                                   {"", "3000", "70.00", "", "-130.00"}}));
    Record("9999", "3000", "", "5");
    EXPECT_EQ(Form("9999"), (std::vector<FormLine>{{"", "3000", "5.00", "", "5.00"}}));
    EXPECT_EQ(m_form->Title().View(), "Account form : 9999 ");
}

// A form books what posting booked, with the VAT included in the amount or net.
TEST_F(AccountFormTest, TheVatGoesToTheVatAccountsSideAsPostingBooksIt) {
    // At 22 per cent an included amount of 122 splits into 100 for the cost account and 22 for the
    // VAT account, while a net amount of 100 gets 22 on top; the credit account bears 122 both
    // ways. When the debited account is the VAT account itself, its 100 and 22 come together in a
    // single line of 122.
    const struct {
        const char* name;
        int included;
        const char* debit;
        const char* amount;
        const char* account;
        std::vector<FormLine> lines;
    } cases[] = {
        {"included, the cost account", 1, "4000", "122", "4000", {{"", "1000", "100.00", "", "100.00"}}},
        {"included, the VAT account", 1, "4000", "122", "1170", {{"", "1000", "22.00", "", "22.00"}}},
        {"included, the credit account", 1, "4000", "122", "1000", {{"", "4000", "", "122.00", "-122.00"}}},
        {"net, the cost account", 0, "4000", "100", "4000", {{"", "1000", "100.00", "", "100.00"}}},
        {"net, the VAT account", 0, "4000", "100", "1170", {{"", "1000", "22.00", "", "22.00"}}},
        {"net, the credit account", 0, "4000", "100", "1000", {{"", "4000", "", "122.00", "-122.00"}}},
        {"net, the VAT account debited itself", 0, "1170", "100", "1170", {{"", "1000", "122.00", "", "122.00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddAccounts({{"1000", "1"}, {"1170", "1"}, {"4000", "3"}});
        SetVatDebitAccount("1170");
        // Set before the recording is made, so that posting and the form work under the same VAT
        // mode.
        m_book.Parameters().SetFlag(DoubleEntryFamily::VatIncludedField, c.included);
        Record(c.debit, "1000", "22", c.amount);
        EXPECT_EQ(Form(c.account), c.lines);
        EXPECT_EQ(m_form->Lines().At(0)->SourceLine(), 0);
        // Ties the expected lines to posting as well: the last carry written in the table must be
        // the Balance of the account.
        EXPECT_EQ(c.lines.back().carry, AccountCell(c.account, AccountColumn::Balance));
    }
}

TEST_F(AccountFormTest, ANegativeVatCreditsTheVatCreditAccountWithTheDebitAccountAsCounterpart) {
    AddAccounts({{"1000", "1"}, {"4000", "3"}, {"VATC", "2"}});
    Record("1000", "4000", "-22", "122");
    // The 22.00 is the VAT contained in 122, as 100 + 22; reckoned on top of 122 it would be
    // 26.84.
    EXPECT_EQ(Form("VATC"), (std::vector<FormLine>{{"", "1000", "", "22.00", "-22.00"}}));
    EXPECT_EQ(AccountCell("VATC", AccountColumn::Balance), "-22.00");
}

TEST_F(AccountFormTest, AnAllocationFormListsItsDebitsAndCreditsOnly) {
    AddAccounts({{"1000", "1"}, {"4000", "3"}, {".P1", ""}, {",P1", ""}});
    // Three recordings of 30: one debits P1, one credits it, and the one without an allocation
    // must stay out of the form.
    for (const char* allocation : {"P1", "-P1", ""}) {
        const int line = Record("4000", "1000", "", "30");
        if (*allocation) Store(line, Allocation1, allocation);
    }
    const int other = Record("4000", "1000", "", "7");
    // The same name in the second allocation column belongs to another account: ,P1 instead of
    // .P1.
    Store(other, Allocation2, "P1");
    // The carry after 30 - 30 is shown as an empty text, not as 0.00. Allocation lines have no
    // counter account.
    EXPECT_EQ(Form(".P1"), (std::vector<FormLine>{{"", "", "30.00", "", "30.00"}, {"", "", "", "30.00", ""}}));
    EXPECT_EQ(Form(",P1"), (std::vector<FormLine>{{"", "", "7.00", "", "7.00"}}));
    EXPECT_EQ(Form(".P1").back().carry, AccountCell(".P1", AccountColumn::Balance));
}

TEST_F(AccountFormTest, NarrowingAFormKeepsTheLinesOfTheValueAndCarriesThemFromZero) {
    AddAccounts({{"1000", "1"}, {"2000", "2"}, {"3000", "3"}});
    SetAperture("1000", "500");
    // The third decimal is kept out of sight: the carry shows 200.00 here and 210.00 once the 10
    // is added.
    Record("1000", "2000", "", "200.004");
    Record("3000", "1000", "", "50");
    Record("1000", "2000", "", "10");
    (void)Form("1000");
    m_book.FilterAccountForm(Counterpart, String("2000"));
    // The opening line of 500 goes too, so the first carry is 200.00 and not 700.00.
    EXPECT_EQ(Lines(), (std::vector<FormLine>{{"", "2000", "200.00", "", "200.00"},
                                              {"", "2000", "10.00", "", "210.00"}}));
    // The second line left is recording 2, so the lines keep their sources when those between them
    // are removed.
    EXPECT_EQ(m_form->Lines().At(1)->SourceLine(), 2);
    // An emptied form keeps the one empty line of every table.
    m_book.FilterAccountForm(Counterpart, String("3000"));
    // The inner braces make one FormLine of five empty texts, not an empty vector. The narrowing
    // works on the form as it stands, where just the lines of 2000 were left.
    EXPECT_EQ(Lines(), (std::vector<FormLine>{{}}));
}

// The strongest check of the fillers: over a seeded journal, in both VAT modes, with VAT of both
// signs, VAT accounts as the recordings' own accounts and cost allocations, the last carry of
// every account's form is the Balance that posting keeps.
TEST_F(AccountFormTest, TheLastCarryOfEveryFormIsTheAccountsBalance) {
    // The two VAT accounts are among the codes so that recordings also debit and credit them
    // directly, on top of the VAT booked there. The same code may be drawn for both sides.
    const char* codes[] = {"1000", "2000", "3000", "4000", "VATD", "VATC"};
    // The empty text stands twice, so about two recordings in five carry no VAT.
    const char* percents[] = {"", "", "22", "-10", "4"};
    const char* allocations[] = {"", "P1", "-P1", "P2"};
    for (const int included : {1, 0}) {
        SCOPED_TRACE(included ? "included" : "net");
        SetUp();
        m_book.Parameters().SetFlag(DoubleEntryFamily::VatIncludedField, included);
        AddAccounts({{"1000", "1"}, {"2000", "2"}, {"3000", "3"}, {"4000", "4"}, {"VATD", "1"}, {"VATC", "2"},
                     {".P1", ""}, {".P2", ""}});
        // Gives one account a negative opening balance, which its form has to carry along.
        SetAperture("2000", "-123.45");
        // A fixed seed for each mode lets a failing journal come back on the next run.
        std::mt19937 random(included ? 7 : 11);
        for (int i = 0; i < 120; ++i) {
            const std::string amount = std::to_string(random() % 5000) + "." + std::to_string(random() % 100);
            const int line = Record(codes[random() % 6], codes[random() % 6], percents[random() % 5], amount.c_str());
            if (const char* allocation = allocations[random() % 4]; *allocation) Store(line, Allocation1, allocation);
        }
        for (const char* account : {"1000", "2000", "3000", "4000", "VATD", "VATC", ".P1", ".P2"}) {
            const std::vector<FormLine> lines = Form(account);
            // A form may have no lines at all; it then counts as the empty text that a zero carry
            // shows.
            const std::string last = lines.empty() ? "" : lines.back().carry;
            const long double carry = String(last.c_str()).ToReal();
            const long double balance = String(AccountCell(account, AccountColumn::Balance).c_str()).ToReal();
            // The tolerance absorbs floating-point noise but is far below 0.01, so a difference of
            // one hundredth still fails.
            EXPECT_NEAR(static_cast<double>(carry), static_cast<double>(balance), 0.001) << account;
        }
    }
}

} // namespace
