// The multicurrency accounting's period balance through its own period dialog (6101), answered
// by the modal handler: the dates as the user types them, both limits included, an invalid date
// kept out, a second period replacing the first, the codes that are reported or passed over, the
// cost allocations' signs, and without dates each account's Partial End equal to its Balance,
// whatever the currencies and the VAT of its transactions.
#include "MulticurrencyFrameFixture.h"

#include "accounting/multicurrency/MulticurrencyPeriodDialog.h"
#include "kit/gui/TestSeams.h"
#include "resources/help/HelpIds.h"
#include "shell/windows/MessagesWindow.h"

namespace {

namespace A = AccountColumn;
namespace R = RecordingColumn;

class MulticurrencyPeriodTest : public MulticurrencyFrameTest {
protected:
    // A stored date as the user types it.
    static std::string National(const char* stored) {
        String date(stored);
        (void)date.FormatDate();
        return date.Text();
    }
    // The period dialog answered with the two dates as typed; other dialogs are cancelled.
    void AnswerPeriod(std::string begin, std::string end) {
        m_onDialog = [begin, end](DialogWindow& dialog) {
            if (!dynamic_cast<MulticurrencyPeriodDialog*>(&dialog)) return dialog.EndDlg(0);
            kit::test::DialogDriver driver(dialog);
            driver.Type(10, begin.c_str());
            driver.Type(11, end.c_str());
            driver.Click(1);
        };
    }
    // A transaction from COSTS to BANK of the amount, on the date.
    void Dated(int line, const char* date, const char* amount) {
        Put(AccountingTable::Recordings, line, R::Date, date);
        Transaction(line, {"COSTS", "BANK"});
        Put(AccountingTable::Recordings, line, R::Amount, amount);
    }
    std::vector<std::string> Partials(const char* code) {
        return {Account(code, A::PartialStart), Account(code, A::PartialTrans), Account(code, A::PartialEnd)};
    }
    int CurrentView(int tableId) { return Table(m_book, tableId).ColumnSets().CurrentId(); }
    void ExpectEveryPartialEndIsTheBalance() {
        SheetCells& accounts = Window(AccountingTable::Accounts);
        for (int line = 0; line < accounts.LineCount(); ++line) {
            SCOPED_TRACE(At(AccountingTable::Accounts, line, A::Account));
            EXPECT_EQ(At(AccountingTable::Accounts, line, A::PartialEnd),
                      At(AccountingTable::Accounts, line, A::Balance));
        }
    }
    using Partial = std::vector<std::string>;
};

TEST_F(MulticurrencyPeriodTest, TheDialogKeepsAnInvalidDateOutAndBothLimitsAreIncluded) {
    Dated(0, "20240131", "1");
    Dated(1, "20240201", "2");
    Dated(2, "20240229", "4");
    Dated(3, "20240301", "8");
    Dated(4, "", "16");
    std::string caption;
    int helpId = 0, runs = 0;
    std::vector<std::string> afterRefusal;
    m_onDialog = [&](DialogWindow& dialog) {
        auto* period = dynamic_cast<MulticurrencyPeriodDialog*>(&dialog);
        if (!period) return dialog.EndDlg(0);
        ++runs;
        caption = dialog.GetCaption();
        helpId = period->HelpId();
        kit::test::DialogDriver driver(dialog);
        driver.Type(10, National("20240201").c_str());
        driver.Type(11, "31.31.2024");
        driver.Click(1);
        afterRefusal = {period->BeginDate().Text(), period->EndDate().Text(), std::to_string(dialog.Result())};
        driver.Type(11, National("20240229").c_str());
        driver.Click(1);
    };
    Command(kCmdComputePeriod);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(caption, "Compute period balance");
    EXPECT_EQ(helpId, kHelpBalancePeriod);
    EXPECT_EQ(Seen(ModalRequest::InformationBox), std::vector<std::string>{kit::ResourceString(kStrInvalidDate)});
    EXPECT_EQ(afterRefusal[0], "");
    EXPECT_EQ(afterRefusal[1], "");
    // Before the beginning: the 31 January and the undated line; inside: on both limits; the
    // day after the end not at all.
    EXPECT_EQ(Partials("COSTS"), (Partial{"17.00", "6.00", "23.00"}));
    EXPECT_EQ(Partials("BANK"), (Partial{"983.00", "-6.00", "977.00"}));
    EXPECT_EQ(Partials("USD1"), (Partial{"750.00", "", "750.00"}));
    EXPECT_EQ(CurrentView(AccountingTable::Accounts), 5);

    // A second period leaves only its own values.
    AnswerPeriod("", National("20240131"));
    Command(kCmdComputePeriod);
    EXPECT_EQ(Partials("COSTS"), (Partial{"", "17.00", "17.00"}));
    AnswerPeriod("", "");
    Command(kCmdComputePeriod);
    ExpectEveryPartialEndIsTheBalance();
}

TEST_F(MulticurrencyPeriodTest, CancelChangesNothing) {
    Dated(0, "", "5");
    Command(kCmdComputePeriod);
    EXPECT_EQ(Partials("COSTS"), (Partial{"", "", ""}));
    EXPECT_EQ(CurrentView(AccountingTable::Accounts), 1);
}

TEST_F(MulticurrencyPeriodTest, CodesAreReportedOrPassedOverAndAllocationsBookTheirSide) {
    Put(AccountingTable::Accounts, 8, A::Account, ".12");
    Put(AccountingTable::Accounts, 8, A::Class, "5");
    Put(AccountingTable::Accounts, 8, A::Currency, "CHF");
    const struct {
        const char *debit, *allocation, *message;
        Partial allocated;
    } cases[] = {
        {"(CASH)", "", nullptr, {"", "", ""}},
        {"CASH", "", "\"CASH\" Account not found", {"", "", ""}},
        {"COSTS", "-12", nullptr, {"", "-30.00", "-30.00"}},
        {"COSTS", "12", nullptr, {"", "30.00", "30.00"}},
        {"COSTS", "99", nullptr, {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.debit) + "/" + c.allocation);
        Transaction(0, {c.debit, "BANK"});
        Put(AccountingTable::Recordings, 0, R::Allocation1, c.allocation);
        Put(AccountingTable::Recordings, 0, R::Amount, "30");
        ClearMessages();
        AnswerPeriod("", "");
        Command(kCmdComputePeriod);
        const std::vector<std::string> messages = Messages();
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
            const MessageItem& item = m_frame->GetMessagesWindow()->MessageAt(0);
            EXPECT_EQ(item.Position().GetLine(), 0);
            EXPECT_EQ(item.Source(), m_book->FindGridWindow(AccountingTable::Recordings));
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{});
        }
        EXPECT_EQ(Partials(".12"), c.allocated);
        EXPECT_EQ(Partials("BANK"), (Partial{"1000.00", "-30.00", "970.00"}));
        ExpectEveryPartialEndIsTheBalance();
    }
}

// Whatever the posting books, the VAT included or net, a VAT account missing or kept in a
// foreign currency, a transaction in another currency than its account's, the period over all
// transactions books the same.
struct OpenPeriodCase {
    int included;
    const char *vatDebitAccount, *vatDebitBalance;
};

class MulticurrencyOpenPeriodTest : public MulticurrencyPeriodTest,
                                    public testing::WithParamInterface<OpenPeriodCase> {};

TEST_P(MulticurrencyOpenPeriodTest, WithoutDatesEveryPartialEndIsTheBalance) {
    const OpenPeriodCase& c = GetParam();
    m_book->Parameters().SetFlag(MC::VatIncludedField, c.included);
    m_book->Parameters().SetText(MC::VatDebitAccountField, String(c.vatDebitAccount));
    Transaction(0, {"COSTS", "BANK", "CHF"});
    Put(AccountingTable::Recordings, 0, R::VatPercent, "8");
    Put(AccountingTable::Recordings, 0, R::Amount, "108");
    Transaction(1, {"USD1", "BANK", "USD", "100", "1.5", "150"});
    Transaction(2, {"USD1", "SALES", "EUR", "100", "160", "160"});
    Transaction(3, {"BANK", "SALES"});
    Put(AccountingTable::Recordings, 3, R::VatPercent, "-8");
    Put(AccountingTable::Recordings, 3, R::Amount, "40");
    AnswerPeriod("", "");
    Command(kCmdComputePeriod);
    ASSERT_EQ(Account("VATD", A::Balance), c.vatDebitBalance);
    ExpectEveryPartialEndIsTheBalance();
}

INSTANTIATE_TEST_SUITE_P(Vat, MulticurrencyOpenPeriodTest,
                         testing::Values(OpenPeriodCase{1, "VATD", "8.00"}, OpenPeriodCase{0, "VATD", "8.64"},
                                         OpenPeriodCase{1, "MISSING", ""}, OpenPeriodCase{0, "USD1", ""}));

} // namespace
