// The single entry's menu and commands in a frame, offscreen: the SAccount1 menu, the account and
// category forms as posting booked them in both VAT modes, opened by double clicks, narrowed and
// printed one job per code, the expiring dates, F6, the panel with the Difference, the
// suggestions, and the union.
#include "SingleEntryFrameFixture.h"

#include "core/table/LineList.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "kit/gui/TestSeams.h"
#include "resources/help/HelpIds.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/dialogs/AppDialog.h"
#include "shell/windows/InfoPanel.h"

namespace {

using namespace TransactionColumn;
using kit::test::DialogDriver;
namespace K = SingleChart;
namespace T = SingleEntryTable;

// The tests run a single entry book inside a frame: Transact and Put fill the transactions,
// posting carries them to the accounts and categories, and commands, double clicks or typed codes
// then open forms, selections, the panel or suggestions that are read back as text. Dialogs run
// while the command that opens them is still working, so m_onDialog, m_answers and m_fileNames
// must be filled before the call. The expected texts rest on the fixture's charts, with the
// accounts BANK, IVA and CASH in that order and the categories FOOD and .SHOP.
class SingleEntryCommandsTest : public SingleEntryFrameTest {
protected:
    std::string LastSaldo() const { return LastFormCell(FormSaldo); }
    int ShowForm(const char* code, int kind) { return m_book->ShowForm(String(code), kind); }
};

TEST_F(SingleEntryCommandsTest, TheMenuHoldsItsCommandsWithTheGridsKeys) {
    // The text behind a tab is the key shown beside the item, and & marks the letter that picks
    // it.
    ExpectMenuItems({
        {kCmdSingleAccountForm, "Account &form..."},
        {kCmdCategoryForm, "&Category form..."},
        {kCmdCashRecordingExamples, "&Transactions Example"},
        {kCmdPrintSingleAccountForms, "&Print all account forms..."},
        {kCmdPrintCategoryForms, "Print all ca&tegory forms..."},
        {kCmdGroupTotals, "Recompute &totals\tF9"},
        {kCmdRecalculate, "Recomp&ute all\tShift+F9"},
        {kCmdTransactionExpiringDates, "&Expiring dates"},
        {kCmdSortRecordings, "&Sort records by date"},
        {kCmdLockRecordings, "&Lock records..."},
    });
    const std::vector<std::string> bars = kit::test::ShownMenuBars(*m_transactions);
    ASSERT_FALSE(bars.empty());
    EXPECT_NE(bars.front().find("|SAccount&1"), std::string::npos) << bars.front();
}

TEST_F(SingleEntryCommandsTest, AFormListsWhatPostingBookedOnItsLineSoItEndsAtTheBalance) {
    // The arguments are amount, VAT percentage, credit account, debit account, category and CA.
    // The three lines cover a credit with VAT, a debit without it and a debit with it.
    Transact(0, "122", "22", "BANK", "", "FOOD", "SHOP");
    Transact(1, "50", "", "", "BANK", "FOOD");
    Transact(2, "10", "10", "", "CASH", "FOOD");
    // With VAT included, 122 at 22% splits into 100.00 and 22.00, and 10 at 10% into 9.09 and
    // 0.91. With VAT on top, the category gets 122.00 and 10.00, the VAT is 26.84 and 1.00, and
    // the bank moves by 148.84.
    for (const int included : {1, 0}) {
        SCOPED_TRACE(included);
        m_book->Parameters().SetFlag(SE::VatIncludedField, included);
        // The lines were booked under the earlier setting, so everything is booked anew before a
        // form is compared with the charts.
        EXPECT_EQ(Command(kCmdRecalculate), 1);
        EXPECT_EQ(Difference(), "");
        ASSERT_EQ(ShowForm("food", SE::kCategoryFormKind), 1);
        EXPECT_EQ(FormTitle(), "Form : FOOD Food");
        EXPECT_EQ(FormColumn(FormCredit), (std::vector<std::string>{included ? "100.00" : "122.00", "", ""}));
        EXPECT_EQ(FormColumn(FormDebit), (std::vector<std::string>{"", "50.00", included ? "9.09" : "10.00"}));
        // A form line keeps the number of the transaction it came from.
        EXPECT_EQ(Form()->GetTableData()->Lines().At(1)->SourceLine(), 1);
        ASSERT_EQ(ShowForm("BANK", SE::kAccountFormKind), 1);
        EXPECT_EQ(FormColumn(FormCredit), (std::vector<std::string>{included ? "122.00" : "148.84", ""}));
        // The VAT account: the VAT of every transaction, on the side opposite to the money's.
        ASSERT_EQ(ShowForm("IVA", SE::kAccountFormKind), 1);
        EXPECT_EQ(FormColumn(FormDebit), (std::vector<std::string>{included ? "22.00" : "26.84", ""}));
        EXPECT_EQ(FormColumn(FormCredit), (std::vector<std::string>{"", included ? "0.91" : "1.00"}));
        for (const auto& [kind, table, code] : {std::tuple{SE::kCategoryFormKind, T::Categories, "FOOD"},
                                                std::tuple{SE::kCategoryFormKind, T::Categories, ".SHOP"},
                                                std::tuple{SE::kAccountFormKind, T::Accounts, "BANK"},
                                                std::tuple{SE::kAccountFormKind, T::Accounts, "IVA"},
                                                std::tuple{SE::kAccountFormKind, T::Accounts, "CASH"}}) {
            // The running balance adds credits and subtracts debits, so its last line must meet
            // the chart's balance. With VAT included FOOD ends at 100.00 - 50.00 - 9.09 = 40.91
            // and IVA at -22.00 + 0.91 = -21.09.
            ASSERT_EQ(ShowForm(code, kind), 1);
            EXPECT_EQ(LastSaldo(), ChartCell(table, code, K::Balance)) << code;
        }
    }
}

TEST_F(SingleEntryCommandsTest, AnOpeningBalanceBeginsTheFormAndTheVatAccountIsItsOwnForm) {
    Put(T::Accounts, 0, K::Aperture, "-50");
    Transact(0, "122", "22", "BANK", "", "FOOD");
    ASSERT_EQ(ShowForm("BANK", SE::kAccountFormKind), 1);
    EXPECT_EQ(FormColumn(Description), (std::vector<std::string>{"Beginning amount", ""}));
    // The opening amount keeps its minus sign in the debit column, and the balance goes on from
    // it: -50.00 + 122.00 = 72.00. The VAT account has no opening amount, so its form starts
    // directly with the transaction.
    EXPECT_EQ(FormColumn(FormDebit), (std::vector<std::string>{"-50.00", ""}));
    EXPECT_EQ(FormColumn(FormSaldo), (std::vector<std::string>{"-50.00", "72.00"}));
    EXPECT_EQ(ChartCell(T::Accounts, "BANK", K::Balance), "72.00");
    ASSERT_EQ(ShowForm("IVA", SE::kAccountFormKind), 1);
    EXPECT_EQ(FormColumn(FormDebit), std::vector<std::string>{"22.00"});
    EXPECT_EQ(FormColumn(FormSaldo), std::vector<std::string>{"-22.00"});
}

TEST_F(SingleEntryCommandsTest, TheFormCommandAsksForAnAccount) {
    Transact(0, "122", "22", "BANK", "", "FOOD");
    std::string prompt, proposed;
    int helpId = 0;
    // The handler writes to the test's local variables, so it may run no later than this test.
    // Control 11 holds the proposed code, 10 and 12 the texts around it, and 1 accepts the dialog.
    m_onDialog = [&](DialogWindow& dialog) {
        DialogDriver driver(dialog);
        prompt = driver.Text(10) + driver.Text(12);
        proposed = driver.Text(11);
        helpId = dynamic_cast<AppDialog&>(dialog).HelpId();
        (void)driver.Click(1);
    };
    m_frame->SetActiveSheetWindow(m_transactions);
    int position = -1;
    // GoToCell wants the position of the column on display, not its identifier. The cursor must
    // stand on the credit account, because the dialog proposes the code of the current cell.
    ASSERT_EQ(m_transactions->DisplayColumns().FindPosition(CreditAccount, position), 1);
    (void)m_transactions->GoToCell(0, position);
    EXPECT_EQ(Command(kCmdSingleAccountForm), 1);
    EXPECT_EQ(proposed, "BANK");
    EXPECT_NE(prompt.find("Account"), std::string::npos) << prompt;
    EXPECT_EQ(helpId, kHelpSingleEntry);
    EXPECT_EQ(FormTitle(), "Form : BANK Bank");
    EXPECT_EQ(Form()->SourceTableId(), T::Transactions);
}

TEST_F(SingleEntryCommandsTest, DoubleClicksOpenTheFormOfTheCodeOrNarrowIt) {
    Transact(0, "122", "22", "BANK", "", "FOOD", "SHOP");
    Put(T::Transactions, 0, Date, "20260301");
    Transact(1, "10", "", "BANK", "", "FOOD");
    Put(T::Transactions, 1, Date, "20260302");
    const struct {
        const char* name;
        int table, line, column;
        const char* title;
    } cases[] = {
        {"a CA", T::Transactions, 0, CostAllocation, "Form : .SHOP Shop"},
        {"a VAT amount", T::Transactions, 0, Vat, "Form : IVA Value added tax"},
        {"a Ct. Credit", T::Transactions, 0, CreditAccount, "Form : BANK Bank"},
        {"a Category in a form", T::Form, 0, Category, "Form : FOOD Food"},
        {"an account line", T::Accounts, 2, K::Code, "Form : CASH Cash"},
        {"a category line", T::Categories, 1, K::Code, "Form : .SHOP Shop"},
    };
    for (const auto& c : cases) {
        DoubleClick(c.table, c.line, c.column);
        EXPECT_EQ(FormTitle(), c.title) << c.name;
    }
    Put(T::Accounts, 0, K::Aperture, "500");
    DoubleClick(T::Transactions, 0, CreditAccount);
    ASSERT_EQ(Form()->LineCount(), 3);
    DoubleClick(T::Form, 2, Date);
    EXPECT_EQ(FormColumn(Date), std::vector<std::string>{"20260302"});
    EXPECT_EQ(FormColumn(FormSaldo), std::vector<std::string>{"10.00"}) << "from 0";
}

TEST_F(SingleEntryCommandsTest, PrintAllFormsPrintsAJobPerCodeUntilOneIsCancelled) {
    PrintingDevice* device = kit::test::MakeRecordingDevice({400, 600}, 254).release();
    m_frame->SetPrintingDevice(device);
    // After a No the command still reports 1, but no job may start.
    m_answers = {kMessBoxNo};
    EXPECT_EQ(Command(kCmdPrintSingleAccountForms), 1);
    EXPECT_EQ(m_book->jobs, 0);
    EXPECT_EQ(Seen(ModalRequest::MessageBox), (std::vector<std::string>{"Continue printing all forms?"}));
    m_answers = {kMessBoxYes};
    // The result counts the forms printed, in the order of the accounts table.
    EXPECT_EQ(m_book->PrintAllAccountForms(), 3);
    EXPECT_EQ(m_book->titles,
              (std::vector<std::string>{"Form : BANK Bank", "Form : IVA Value added tax", "Form : CASH Cash"}));
    // cancelJob is compared with the running number of jobs. Without this reset the first category
    // form would be job 4, and a cancelJob of 1 would never be met.
    m_book->jobs = 0;
    m_book->cancelJob = 1;
    m_answers = {kMessBoxYes};
    // The cancelled job has started but does not count as printed, hence 0 with one job, and the
    // remaining categories are not tried.
    EXPECT_EQ(m_book->PrintAllCategoryForms(), 0);
    EXPECT_EQ(m_book->jobs, 1);
}

TEST_F(SingleEntryCommandsTest, TheExpiringDatesListTheUnpaidEarliestFirstProtected) {
    const char* dates[][2] = {{"20260410", ""}, {"20260301", "20260302"}, {"20260320", ""}, {"", ""}};
    for (int line = 0; line < 4; ++line) {
        // Doc carries the line's own number, so that the selection shows where its lines came
        // from.
        Put(T::Transactions, line, Doc, std::to_string(line).c_str());
        if (*dates[line][0]) Put(T::Transactions, line, ExpiringDate, dates[line][0]);
        if (*dates[line][1]) Put(T::Transactions, line, PaymentDate, dates[line][1]);
    }
    EXPECT_EQ(Command(kCmdTransactionExpiringDates), 1);
    SheetWindow* selection = m_book->FindGridWindow(Worksheet::kSelectionsTableId);
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->LineCount(), 2);
    EXPECT_EQ(At(Worksheet::kSelectionsTableId, 0, Doc), "2");
    EXPECT_EQ(At(Worksheet::kSelectionsTableId, 1, Doc), "0");
    EXPECT_EQ(selection->GetTableData()->Lines().At(0)->Protection(), 1);
    EXPECT_EQ(selection->GetTableData()->ColumnSets().CurrentId(), 2);
}

TEST_F(SingleEntryCommandsTest, F6CopiesTheExamplesWithTheirVatAndLeavesNoDifference) {
    // Both examples share the Doc "FT", so a single "ft", typed in small letters, must bring in
    // the two of them.
    LineList examples;
    AddExample(examples, {{Doc, "FT"}, {Amount, "122"}, {CreditAccount, "BANK"}, {Category, "FOOD"},
                          {VatPercent, "22"}, {Vat, "22.00"}});
    AddExample(examples, {{Doc, "FT"}, {Amount, "30"}, {DebitAccount, "CASH"}, {Category, "FOOD"}});
    Table(m_book, T::Transactions).SetExamples(examples);
    m_answers = {kMessBoxYes};
    String typed("ft");
    EXPECT_EQ(m_book->CellAction(m_transactions, 0, Doc, typed), 1);
    EXPECT_EQ(At(T::Transactions, 0, Vat), "22.00");
    EXPECT_EQ(ChartCell(T::Accounts, "BANK", K::Credit), "122.00");
    EXPECT_EQ(ChartCell(T::Accounts, "CASH", K::Debit), "30.00");
    // The first example credits FOOD with 122.00 - 22.00 = 100.00, the second debits 30.00, which
    // leaves 70.00.
    EXPECT_EQ(ChartCell(T::Categories, "FOOD", K::Balance), "70.00");
    EXPECT_EQ(Difference(), "");
    // Undo must take back the posting along with the copied lines, or the bank would keep a credit
    // without a transaction.
    m_frame->Undo();
    EXPECT_EQ(ChartCell(T::Accounts, "BANK", K::Credit), "");
    EXPECT_EQ(Difference(), "");
    // The same text in the description column starts nothing and returns 0.
    EXPECT_EQ(m_book->CellAction(m_transactions, 0, Description, typed), 0);
}

TEST_F(SingleEntryCommandsTest, ThePanelShowsTheCodesAndTheDifferenceInRed) {
    Transact(0, "1234", "", "", "BANK", "FOOD", "SHOP");
    Transact(1, "10", "", "BANK", "", "FOOD");
    // The rows are the Difference, credit account, debit account, category and CA of the cursor's
    // line. BANK stands at -1234 + 10 = -1224, the balance after both transactions and not that of
    // the line alone.
    m_book->CursorMoved(m_transactions, CellPos(1, 0));
    EXPECT_EQ(m_frame->GetInfoPanel()->isListMode(), 0);
    EXPECT_EQ(PanelRow(0), "||");
    EXPECT_EQ(PanelRow(1), "BANK|Bank|-1'224.00!");
    EXPECT_EQ(PanelRow(2), "||");
    EXPECT_EQ(PanelRow(3), "FOOD|Food|-1'224.00!");
    m_book->CursorMoved(m_transactions, CellPos(0, 0));
    EXPECT_EQ(PanelRow(2), "BANK|Bank|-1'224.00!");
    EXPECT_EQ(PanelRow(4), ".SHOP|Shop|-1'234.00!");
    // MEAT is not in the categories, so the 1234 stays booked on the bank without a counterpart.
    // The accounts hold -1224 and the categories 10, which gives the Difference of -1234; the
    // category's row is empty.
    Put(T::Transactions, 0, Category, "MEAT");
    // The cursor is reported again because the panel is filled for the line that the move names.
    m_book->CursorMoved(m_transactions, CellPos(0, 0));
    EXPECT_EQ(PanelRow(0), "|Difference!|-1'234.00!");
    EXPECT_EQ(PanelRow(3), "||");
}

TEST_F(SingleEntryCommandsTest, TypingACodeListsItsChartsCodesAndADotListsTheCaCategories) {
    // Passes the text as if it were being typed, without storing it, and returns the suggestions
    // this brings up.
    const auto type = [this](int column, const char* text) {
        m_book->CellEdited(m_transactions, 0, column, String(text));
        return List();
    };
    EXPECT_EQ(type(CreditAccount, "b"), std::vector<std::string>{"BANK       Bank"});
    // An empty text does not narrow the list, so the three accounts appear.
    EXPECT_EQ(type(DebitAccount, "").size(), 3u);
    EXPECT_EQ(type(Category, "."), std::vector<std::string>{".SHOP      Shop"});
    // In the CA column the code is found without its dot, whereas in the category column the dot
    // is what brings up the CA categories.
    EXPECT_EQ(type(CostAllocation, "s"), std::vector<std::string>{".SHOP      Shop"});
    // Once stored, both cells lose a leading dot and turn to capitals, though the chart's own code
    // remains ".SHOP".
    Put(T::Transactions, 0, Category, ".food");
    Put(T::Transactions, 0, CostAllocation, ".shop");
    EXPECT_EQ(At(T::Transactions, 0, Category), "FOOD");
    EXPECT_EQ(At(T::Transactions, 0, CostAllocation), "SHOP");
}

TEST_F(SingleEntryCommandsTest, AUnionKeepsOneLineOfEachCodeAndRebuilds) {
    Transact(0, "122", "22", "BANK", "", "FOOD");
    SE* partner = New<SE>();
    partner->Parameters().SetText(SE::VatAccountField, String("IVA"));
    SheetCells& accounts = *partner->FindSheetWindow(T::Accounts);
    SheetCells& categories = *partner->FindSheetWindow(T::Categories);
    SheetCells& transactions = *partner->FindSheetWindow(T::Transactions);
    ASSERT_EQ(accounts.SetCell(0, K::Code, String("BANK"), 0), 1);
    // The differing description shows later which of the two BANK lines was kept.
    ASSERT_EQ(accounts.SetCell(0, K::Description, String("Partner's bank"), 0), 1);
    ASSERT_EQ(categories.SetCell(0, K::Code, String("FOOD"), 0), 1);
    ASSERT_EQ(transactions.SetCell(0, CreditAccount, String("BANK"), 0), 1);
    ASSERT_EQ(transactions.SetCell(0, Category, String("FOOD"), 0), 1);
    ASSERT_EQ(transactions.SetCell(0, Amount, String("10"), 0), 1);
    // The union reads the partner from its file, so the book is written and closed first.
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("partner.ac2"), partner), 1);
    m_frame->RemoveWorksheet(partner);
    m_fileNames = {SystemPath("partner.ac2")};
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_book->Union(nullptr), 1);
    const auto count = [this](int table, const char* code) {
        int found = 0;
        for (int line = 0; line < Table(m_book, table).LineCount(); ++line)
            found += At(table, line, K::Code) == code;
        return found;
    };
    EXPECT_EQ(count(T::Accounts, "BANK"), 1);
    EXPECT_EQ(count(T::Categories, "FOOD"), 1);
    // The book's own line wins over the partner's, while the amounts come from both sets of
    // transactions: BANK 122.00 + 10.00 = 132.00 and FOOD 100.00 + 10.00 = 110.00, as the
    // partner's 10 carries no VAT.
    EXPECT_EQ(ChartCell(T::Accounts, "BANK", K::Description), "Bank");
    EXPECT_EQ(ChartCell(T::Accounts, "BANK", K::Credit), "132.00");
    EXPECT_EQ(ChartCell(T::Categories, "FOOD", K::Credit), "110.00");
    EXPECT_EQ(Difference(), "");
}

} // namespace
