// The account form commands in a frame, offscreen: the form asked and shown, the double clicks
// that open or narrow forms, all forms printed on a recording device, and the expiring dates.
#include "tests/accounting/BookFrameFixture.h"
#include "tests/accounting/PrintCounting.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "kit/gui/Event.h"
#include "resources/help/HelpIds.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/dialogs/AppDialog.h"

#include <filesystem>

namespace {

using kit::test::DialogDriver;
using namespace RecordingColumn;

using PrintingBook = PrintCounting<DoubleEntryWorksheet, AccountingTable::AccountForm>;

// Each test starts from the same journal: 1000 is debited with 100 and with 5 against 2000, both
// on doc D1, and between them 2000 is debited with 30 against 1000 on doc D2 with VAT of -10 per
// cent. The expected carries, titles and line counts below all follow from these three recordings.
class AccountFormCommandsTest : public BookFrameTest<PrintingBook, AccountingTable::AccountForm> {
protected:
    void SetUp() override {
        BookFrameTest::SetUp();
        m_book->Parameters().SetText(DoubleEntryFamily::VatDebitAccountField, String("VATD"));
        m_book->Parameters().SetText(DoubleEntryFamily::VatCreditAccountField, String("VATC"));
        int line = 0;
        for (const char* code : {"1000", "2000", "VATC"})
            Put(AccountingTable::Accounts, line++, AccountColumn::Account, code);
        Record(0, "1000", "2000", "", "100", "D1");
        Record(1, "2000", "1000", "-10", "30", "D2");
        Record(2, "1000", "2000", "", "5", "D1");
        (void)Put(AccountingTable::Recordings, 0, Allocation1, "-P1");
    }
    void Record(int line, const char* debit, const char* credit, const char* percent, const char* amount,
                const char* doc) {
        Put(AccountingTable::Recordings, line, Debit, debit);
        Put(AccountingTable::Recordings, line, Credit, credit);
        // Without a percentage the cell is not written at all, rather than being given an empty
        // text.
        if (*percent) Put(AccountingTable::Recordings, line, VatPercent, percent);
        Put(AccountingTable::Recordings, line, Amount, amount);
        Put(AccountingTable::Recordings, line, Doc, doc);
    }
    void UseRecordingDevice() {
        // release() gives up the ownership before the frame gets the pointer; m_device stays
        // behind only to read the device's record later.
        m_device = kit::test::MakeRecordingDevice({400, 600}, 254).release();
        m_frame->SetPrintingDevice(m_device);
    }

    // Null until a test calls UseRecordingDevice.
    PrintingDevice* m_device = nullptr;
};

TEST_F(AccountFormCommandsTest, AnEmptyAccountIsAskedWithTheCursorCellProposed) {
    std::string proposed;
    int helpId = 0;
    m_onDialog = [&](DialogWindow& dialog) {
        DialogDriver driver(dialog);
        // Read before Type overwrites the field. The checks wait until ShowAccountForm has
        // returned, so the values are carried out of the callback by reference.
        proposed = driver.Text(11);
        helpId = dynamic_cast<AppDialog&>(dialog).HelpId();
        (void)driver.Type(11, "2000");
        (void)driver.Click(1);
    };
    SheetWindow* accounts = m_book->FindGridWindow(AccountingTable::Accounts);
    m_frame->SetActiveSheetWindow(accounts);
    (void)accounts->GoToCell(2, 1);
    ASSERT_EQ(m_book->ShowAccountForm(String()), 1);
    EXPECT_EQ(proposed, "VATC");
    EXPECT_EQ(helpId, kHelpAccount);
    EXPECT_EQ(FormTitle(), "Account form : 2000 ");
    // The middle line is the recording that debits 2000, so its credit cell is empty.
    EXPECT_EQ(FormColumn(FormCredit), (std::vector<std::string>{"100.00", "", "5.00"}));
    EXPECT_EQ(Form()->SourceTableId(), AccountingTable::Recordings);
    EXPECT_TRUE(Form()->isVisible());

    // A cancelled or empty answer leaves the form as it is.
    for (const char* answer : {"", "cancel"}) {
        // The cancelled answer first types 1000, a valid account, so that a form wrongly taken
        // from it would show in the title. The empty answer is confirmed instead.
        m_onDialog = [answer](DialogWindow& dialog) {
            DialogDriver driver(dialog);
            (void)driver.Type(11, *answer ? "1000" : "");
            (void)driver.Click(*answer ? 2 : 1);
        };
        EXPECT_EQ(m_book->ShowAccountForm(String()), 0) << answer;
        EXPECT_EQ(FormTitle(), "Account form : 2000 ") << answer;
    }
}

TEST_F(AccountFormCommandsTest, DoubleClicksOpenTheFormOfTheAccountTheCellNames) {
    // Each title names the account that the cell leads to, not always the cell's own text: -P1
    // leads to .P1, and the VAT amount of the -10 per cent recording to the VAT credit account.
    // The titles end in a space because these accounts have no description.
    const struct {
        const char* name;
        int table, line, column;
        const char* title;
    } cases[] = {
        {"a credited allocation", AccountingTable::Recordings, 0, Allocation1, "Account form : .P1 "},
        {"a negative VAT amount", AccountingTable::Recordings, 1, VatAmount, "Account form : VATC "},
        {"a debit account", AccountingTable::Recordings, 1, Debit, "Account form : 2000 "},
        {"an account line", AccountingTable::Accounts, 0, AccountColumn::Account, "Account form : 1000 "},
    };
    for (const auto& c : cases) {
        DoubleClick(c.table, c.line, c.column);
        EXPECT_EQ(FormTitle(), c.title) << c.name;
    }
    // In a form the counter account opens its own form; the Doc narrows the form, carried from 0.
    DoubleClick(AccountingTable::AccountForm, 0, Counterpart);
    // The last case above left the form of 1000 open, and the first line there has 2000 as its
    // counter account.
    EXPECT_EQ(FormTitle(), "Account form : 2000 ");
    // 0 - 100 = -100, then + 30 = -70, then - 5 = -75.
    EXPECT_EQ(FormColumn(Carry), (std::vector<std::string>{"-100.00", "-70.00", "-75.00"}));
    DoubleClick(AccountingTable::AccountForm, 0, Doc);
    EXPECT_EQ(FormTitle(), "Account form : 2000 ");
    // Doc D1 keeps the first and third lines, so the carry runs 0 - 100 = -100 and -100 - 5 =
    // -105, without the 30 of D2.
    EXPECT_EQ(FormColumn(Carry), (std::vector<std::string>{"-100.00", "-105.00"}));
    // Elsewhere the base selects the lines of the value.
    DoubleClick(AccountingTable::Recordings, 0, Doc);
    ASSERT_NE(m_book->FindGridWindow(Worksheet::kSelectionsTableId), nullptr);
    // D1 stands on recordings 0 and 2.
    EXPECT_EQ(m_book->FindGridWindow(Worksheet::kSelectionsTableId)->LineCount(), 2);
}

TEST_F(AccountFormCommandsTest, PrintAllFormsPrintsOneJobPerAccountUntilOneIsCancelled) {
    UseRecordingDevice();
    // The answer No has to stop the run before the first job, so both the result and the job count
    // stay 0.
    m_answers = {kMessBoxNo};
    EXPECT_EQ(m_book->PrintAllForms(), 0);
    EXPECT_EQ(m_book->jobs, 0);
    EXPECT_EQ(Seen(ModalRequest::MessageBox), (std::vector<std::string>{"Continue printing all forms?"}));

    m_answers = {kMessBoxYes};
    // One job for each of the three lines in Accounts; the allocation .P1 is not among them and
    // gets none.
    EXPECT_EQ(m_book->PrintAllForms(), 3);
    EXPECT_EQ(m_book->titles,
              (std::vector<std::string>{"Account form : 1000 ", "Account form : 2000 ", "Account form : VATC "}));
    EXPECT_TRUE(Form()->isVisible());

    // The counters add up over runs, so they are cleared before the second one.
    m_book->jobs = 0;
    m_book->titles.clear();
    // Cancelling the second job ends the run: one form counts as printed, two jobs were begun, and
    // the third account is never reached.
    m_book->cancelJob = 2;
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_book->PrintAllForms(), 1);
    EXPECT_EQ(m_book->jobs, 2);
    EXPECT_EQ(kit::test::RecordOf(*m_device).aborted, 1);
}

// Without a printer every form is a PDF file of its own: their folder is asked once a run,
// proposed where the files went before, and a cancelled choice prints nothing.
TEST_F(AccountFormCommandsTest, PrintAllFormsToFilesAsksTheirFolderOnce) {
    std::filesystem::create_directory(SystemPath("documents"));
    std::filesystem::create_directory(SystemPath("forms"));
    kit::test::PrintWithoutSystemPrinter(SystemPath("documents").c_str());
    // A plain device takes the place of the recording one, so that real files are written and can
    // be counted in the folders.
    m_frame->SetPrintingDevice(new PrintingDevice());
    const auto files = [this](const char* folder) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(SystemPath(folder)))
            count += entry.path().extension() == ".pdf";
        return count;
    };
    m_answers = {kMessBoxYes};
    // Just one folder is supplied for three forms, so the run can ask only once. The second run
    // finds no folder left, which stands for a cancelled choice.
    m_fileNames = {SystemPath("forms")};
    EXPECT_EQ(m_book->PrintAllForms(), 3);
    EXPECT_EQ(Seen(ModalRequest::ChooseFolder), std::vector<std::string>{SystemPath("documents")});
    EXPECT_EQ(files("forms"), 3);
    EXPECT_EQ(files("documents"), 0);

    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_book->PrintAllForms(), 0); // the folder choice cancelled
    // The proposal has moved from documents to forms, where the first run put its files.
    EXPECT_EQ(Seen(ModalRequest::ChooseFolder).back(), SystemPath("forms"));
    // Still the three jobs of the first run; the second added none.
    EXPECT_EQ(m_book->jobs, 3);
    // Takes back the setting made at the start of the test. The checks above are all EXPECT, which
    // do not leave the test, so a failed one still gets here.
    kit::test::PrintWithoutSystemPrinter(nullptr);
}

TEST_F(AccountFormCommandsTest, ExpiringDatesListProtectedCopiesOfTheUnpaidRecordingsByDate) {
    // The dates run against the line order: recording 2 is due first and recording 0 last.
    // Recording 1 lies between them but has a payment date, so it must be missing from the list.
    Put(AccountingTable::Recordings, 0, ExpiringDate, "20240310");
    Put(AccountingTable::Recordings, 1, ExpiringDate, "20240201");
    Put(AccountingTable::Recordings, 1, PaymentDate, "20240115");
    Put(AccountingTable::Recordings, 2, ExpiringDate, "20240105");
    EXPECT_EQ(m_book->MenuCommand(MenuCommandEvt(kCmdExpiringDates, 0)), 1);
    SheetWindow* selections = m_book->FindGridWindow(Worksheet::kSelectionsTableId);
    ASSERT_NE(selections, nullptr);
    ASSERT_EQ(selections->LineCount(), 2);
    EXPECT_EQ(Cell(m_book, Worksheet::kSelectionsTableId, 0, ExpiringDate), "20240105");
    EXPECT_EQ(Cell(m_book, Worksheet::kSelectionsTableId, 1, ExpiringDate), "20240310");
    const LineList& lines = selections->GetTableData()->Lines();
    EXPECT_EQ(lines.At(0)->Protection(), Line::Protected);
    EXPECT_EQ(lines.At(0)->SourceLine(), 2);
    EXPECT_EQ(lines.At(1)->SourceLine(), 0);
    EXPECT_EQ(selections->GetTableData()->DisplayColumns().GetId(), 2);
    EXPECT_EQ(std::string(selections->Title().View()), "Selections(Recordings)");
    m_book->DeleteSheetWindow(Worksheet::kSelectionsTableId);
    EXPECT_EQ(Table(m_book, AccountingTable::Recordings).LineCount(), 3);
    EXPECT_EQ(Cell(m_book, AccountingTable::Recordings, 2, ExpiringDate), "20240105");
}

} // namespace
