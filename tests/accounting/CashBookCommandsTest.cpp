// The cash book's menu and commands in a frame, offscreen: the Cash menu, the category forms as
// posting booked them, asked for, opened by double clicks and printed one job per category, the
// example lines copied by F6, the panel and the suggestions, the sort and the lock.
#include "CashBookFrameFixture.h"

#include "core/table/LineList.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "kit/gui/TestSeams.h"
#include "resources/help/HelpIds.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/dialogs/AppDialog.h"
#include "shell/windows/InfoPanel.h"

namespace {

using namespace CashColumn;
using kit::test::DialogDriver;
namespace K = CategoryColumn;

// Drives a cash book from the outside, by menu commands, double clicks and direct calls, and reads
// the outcome from the open form, the Categories cells, the information panel and the kept
// messages. GoogleTest builds a new frame and book for each test, so no recording or form carries
// over. Recordings are stored first and posting books them to the categories; a form then lists
// what was booked. Dialog scripts and message box answers have to be set before the call that
// needs them, because the dialog runs inside that call.
class CashBookCommandsTest : public CashBookFrameTest {
protected:
    // Balance is the column of CashColumn, which a form shares with the recordings; the Categories
    // table has its own, K::Balance. The two have to agree at the end of a form.
    std::string LastFormBalance() const { return LastFormCell(Balance); }
};

TEST_F(CashBookCommandsTest, TheCashMenuHoldsItsCommandsWithTheGridsKeys) {
    // Checks a freshly created menu bar for text and enabled state; the tab in a text separates
    // the label from its key.
    ExpectMenuItems({
        {kCmdCategoryForm, "Category &form..."},
        {kCmdCashRecordingExamples, "&Recording examples"},
        {kCmdPrintCategoryForms, "&Print all categories forms..."},
        {kCmdGroupTotals, "Re&compute balance and totals\tF9"},
        {kCmdRecalculate, "Reco&mpute all\tShift+F9"},
        {kCmdSortRecordings, "&Sort recordings by date"},
        {kCmdLockRecordings, "&Lock recordings..."},
    });
    // Looks at the bars the recordings window really shows, not at a newly created set.
    const std::vector<std::string> bars = kit::test::ShownMenuBars(*m_recordings);
    ASSERT_FALSE(bars.empty());
    // "|Cash&1" has 7 characters, so finding it at size - 7 means that the front bar ends with the
    // Cash menu.
    EXPECT_EQ(bars.front().rfind("|Cash&1"), bars.front().size() - 7) << bars.front();
}

TEST_F(CashBookCommandsTest, AFormListsWhatPostingBookedOnItsLineWithTheRunningBalance) {
    // The lines cover the cases of a form: VAT on a credit, no VAT at all, a booking straight to
    // the VAT account, VAT on a debit whose category XX is not in the chart, and a VAT account
    // booking with a rate of its own.
    Record(0, "122", "", "22", "FOOD", "SHOP");
    Record(1, "", "50", "", "FOOD");
    Record(2, "10", "", "", "IVA");
    Record(3, "", "12.20", "22", "XX");
    Record(4, "100", "", "10", "IVA");
    // The recordings are stored once and only the flag changes between the passes, so the
    // recompute has to book them anew. With VAT included, 122 at 22 % splits into 100 and 22;
    // otherwise 122 stays whole and 26.84 comes on top.
    for (const int included : {1, 0}) {
        SCOPED_TRACE(included);
        m_book->Parameters().SetFlag(CB::VatIncludedField, included);
        EXPECT_EQ(Command(kCmdRecalculate), 1);
        ASSERT_EQ(m_book->ShowCategoryForm(String("food")), 1);
        EXPECT_EQ(FormTitle(), "FOOD Food");
        EXPECT_EQ(FormColumn(Credit), (std::vector<std::string>{included ? "100.00" : "122.00", ""}));
        EXPECT_EQ(FormColumn(Debit), (std::vector<std::string>{"", "50.00"}));
        // The balance runs from line to line, credit less debit: 100 - 50 = 50 with VAT included,
        // 122 - 50 = 72 without.
        EXPECT_EQ(FormColumn(Balance), (std::vector<std::string>{included ? "100.00" : "122.00", included ? "50.00" : "72.00"}));
        // A form line remembers the recording it came from: the second line comes from recording
        // 1.
        EXPECT_EQ(Form()->GetTableData()->Lines().At(1)->SourceLine(), 1);
        // The VAT of every recording on its side, and a recording booked to the VAT account whole.
        ASSERT_EQ(m_book->ShowCategoryForm(String("IVA")), 1);
        EXPECT_EQ(FormColumn(Credit), (std::vector<std::string>{included ? "22.00" : "26.84", "10.00", "",
                                                                included ? "100.00" : "110.00"}));
        // The debit of 12.20 at 22 % gives 2.20 when included, or 2.684 rounded to 2.68 when
        // added. It is listed although the category XX is unknown.
        EXPECT_EQ(FormColumn(Debit), (std::vector<std::string>{"", "", included ? "2.20" : "2.68", ""}));
        // The running balance of a form and the total kept in Categories are reached separately,
        // so their last values are compared for a category, the VAT account and a CA category.
        for (const char* code : {"FOOD", "IVA", ".SHOP"}) {
            ASSERT_EQ(m_book->ShowCategoryForm(String(code)), 1);
            EXPECT_EQ(LastFormBalance(), CategoryCell(code, K::Balance)) << code;
        }
    }
    // A code that is not in the chart still opens a form, titled with the code in capitals and no
    // description.
    ASSERT_EQ(m_book->ShowCategoryForm(String("none")), 1);
    EXPECT_EQ(FormTitle(), "NONE");
    EXPECT_EQ(Form()->LineCount(), 1) << "an empty form keeps the window's one line";
    EXPECT_EQ(FormColumn(Credit), std::vector<std::string>{""});
}

TEST_F(CashBookCommandsTest, TheFormCommandProposesTheCursorCell) {
    Record(0, "122", "", "22", "FOOD");
    std::string proposed;
    int helpId = 0;
    // The proposal is read before the script types over it. The script stays set, so it also
    // serves the second command below.
    m_onDialog = [&](DialogWindow& dialog) {
        DialogDriver driver(dialog);
        proposed = driver.Text(11);
        helpId = dynamic_cast<AppDialog&>(dialog).HelpId();
        (void)driver.Type(11, "food");
        (void)driver.Click(1);
    };
    m_frame->SetActiveSheetWindow(m_recordings);
    (void)m_recordings->GoToCell(0, 3);
    EXPECT_EQ(Command(kCmdCategoryForm), 1);
    EXPECT_EQ(proposed, "FOOD");
    EXPECT_EQ(helpId, kHelpCashBook);
    EXPECT_EQ(FormTitle(), "FOOD Food");
    EXPECT_EQ(Form()->SourceTableId(), CashBookTable::Recordings);
    EXPECT_TRUE(Form()->isVisible());

    // A date is proposed as the cell shows it, not as it is stored.
    Put(CashBookTable::Recordings, 0, Date, "20260105");
    (void)m_recordings->GoToCell(0, 0);
    // The first command opened a form, so the recordings are made the active window again before
    // the command looks for the cursor cell.
    m_frame->SetActiveSheetWindow(m_recordings);
    EXPECT_EQ(Command(kCmdCategoryForm), 1);
    EXPECT_EQ(proposed, "05.01.26");
}

TEST_F(CashBookCommandsTest, DoubleClicksOpenTheFormOfTheCodeTheCellNames) {
    Record(0, "122", "", "22", "FOOD", "SHOP");
    const struct {
        const char* name;
        int table, line, column;
        const char* title;
    } cases[] = {
        {"a CA", CashBookTable::Recordings, 0, CostAllocation, ".SHOP Shop"},
        {"a CA in a form", CashBookTable::CategoryForm, 0, CostAllocation, ".SHOP Shop"},
        {"a VAT amount", CashBookTable::Recordings, 0, VatAmount, "IVA Value added tax"},
        {"a VAT rate in a form", CashBookTable::CategoryForm, 0, VatPercent, "IVA Value added tax"},
        {"a Category", CashBookTable::Recordings, 0, Category, "FOOD Food"},
        {"a category line", CashBookTable::Categories, 1, K::Category, "IVA Value added tax"},
    };
    for (const auto& c : cases) {
        DoubleClick(c.table, c.line, c.column);
        EXPECT_EQ(FormTitle(), c.title) << c.name;
    }
    // A Budget cell of Categories does what the base does: the lines of the same value.
    Put(CashBookTable::Categories, 0, K::Budget, "5");
    DoubleClick(CashBookTable::Categories, 0, K::Budget);
    ASSERT_NE(m_book->FindGridWindow(Worksheet::kSelectionsTableId), nullptr);
}

TEST_F(CashBookCommandsTest, PrintAllFormsPrintsAJobPerCodedLineUntilOneIsCancelled) {
    Record(0, "122", "", "22", "FOOD", "SHOP");
    // release gives up the test's ownership of the device, and the plain pointer is kept to read
    // its record at the end.
    PrintingDevice* device = kit::test::MakeRecordingDevice({400, 600}, 254).release();
    m_frame->SetPrintingDevice(device);
    m_answers = {kMessBoxNo};
    EXPECT_EQ(Command(kCmdPrintCategoryForms), 1);
    // Answering No prints nothing, yet the command still returns 1 as handled.
    EXPECT_EQ(m_book->jobs, 0);
    EXPECT_EQ(Seen(ModalRequest::MessageBox), (std::vector<std::string>{"Continue printing all forms?"}));
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_book->PrintAllCategoryForms(), 3);
    EXPECT_EQ(m_book->titles, (std::vector<std::string>{"FOOD Food", "IVA Value added tax", ".SHOP Shop"}));
    // The job counter runs on over the calls, so it is cleared before the cancelled run.
    // Cancelling job 2 leaves one finished form as the result, two jobs started and one aborted.
    m_book->jobs = 0;
    m_book->cancelJob = 2;
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_book->PrintAllCategoryForms(), 1);
    EXPECT_EQ(m_book->jobs, 2);
    EXPECT_EQ(kit::test::RecordOf(*device).aborted, 1);
}

TEST_F(CashBookCommandsTest, F6CopiesTheExamplesOfTheDocWithTheirVatAndOneUndoRemovesThem) {
    // Doc is compared without regard to case, so "ft" and "FT" are both copied and "XX" between
    // them is skipped.
    LineList examples;
    AddExample(examples, {{Doc, "ft"}, {Description, "Freight"}, {Category, "FOOD"}, {Credit, "30"}});
    AddExample(examples, {{Doc, "XX"}, {Category, "FOOD"}, {Credit, "1"}});
    AddExample(examples, {{Doc, "FT"}, {Category, "FOOD"}, {Debit, "25"}, {VatPercent, "25"}, {VatAmount, "5.00"}});
    Table(m_book, CashBookTable::Recordings).SetExamples(examples);
    Put(CashBookTable::Recordings, 0, Doc, "41");
    Put(CashBookTable::Recordings, 1, Date, "20260315");
    m_answers = {kMessBoxYes};
    String typed("FT");
    EXPECT_EQ(m_book->CellAction(m_recordings, 1, Doc, typed), 1);
    ASSERT_EQ(m_recordings->LineCount(), 4);
    EXPECT_EQ(At(CashBookTable::Recordings, 1, Doc), "42");
    EXPECT_EQ(At(CashBookTable::Recordings, 2, Doc), "42");
    EXPECT_EQ(At(CashBookTable::Recordings, 2, Date), "20260315");
    EXPECT_EQ(At(CashBookTable::Recordings, 2, VatAmount), "5.00");
    EXPECT_EQ(CategoryCell("FOOD", K::Credit), "30.00");
    // The debit of 25 includes VAT of 5, so FOOD gets 20.00 and the VAT account 5.00.
    EXPECT_EQ(CategoryCell("FOOD", K::Debit), "20.00");
    EXPECT_EQ(CategoryCell("IVA", K::Debit), "5.00");
    m_frame->Undo();
    EXPECT_EQ(m_recordings->LineCount(), 2);
    EXPECT_EQ(CategoryCell("FOOD", K::Balance), "");
    EXPECT_EQ(CategoryCell("IVA", K::Balance), "");

    // With "A7" above there is no plain number to count on from, and the copy's Doc stays empty.
    Put(CashBookTable::Recordings, 0, Doc, "A7");
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_book->CellAction(m_recordings, 1, Doc, typed), 1);
    EXPECT_EQ(At(CashBookTable::Recordings, 1, Doc), "");
    ClearMessages();
    String unknown("NONE");
    EXPECT_EQ(m_book->CellAction(m_recordings, 1, Doc, unknown), 0);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages().front().find("\"NONE\" Couldn't find example lines to copy"), std::string::npos)
        << Messages().front();
    // The same text in Description is not taken as a request for examples.
    EXPECT_EQ(m_book->CellAction(m_recordings, 1, Description, typed), 0);
}

TEST_F(CashBookCommandsTest, ThePanelShowsTheRecordingsCategoriesInTheirOwnColour) {
    Record(0, "", "1234", "", "FOOD", "SHOP");
    Record(1, "1", "", "", "XX", "NONE");
    m_book->CursorMoved(m_recordings, CellPos(0, 0));
    EXPECT_EQ(m_frame->GetInfoPanel()->isListMode(), 0);
    // PanelRow puts '!' after a cell in the warning colour, so these texts also prove that a
    // negative balance is not drawn in it.
    EXPECT_EQ(PanelRow(0), "FOOD|Food|-1'234.00");
    EXPECT_EQ(PanelRow(1), ".SHOP|Shop|-1'234.00");
    m_book->CursorMoved(m_recordings, CellPos(1, 0));
    // Codes missing from the chart leave their rows empty.
    EXPECT_EQ(PanelRow(0), "||");
    EXPECT_EQ(PanelRow(1), "||");
}

TEST_F(CashBookCommandsTest, TypingACodeListsTheCategoriesOfItsKindInLineOrder) {
    Put(CashBookTable::Categories, 4, K::Category, "FUEL");
    Put(CashBookTable::Categories, 4, K::Description, "Fuel");
    Put(CashBookTable::Categories, 5, K::Category, ".SPORT");
    const auto type = [this](int column, const char* text) {
        m_book->CellEdited(m_recordings, 0, column, String(text));
        return List();
    };
    // The code is padded so that descriptions start at character 12, and a line without a
    // description keeps the blanks.
    EXPECT_EQ(type(Category, "f"), (std::vector<std::string>{"FOOD       Food", "FUEL       Fuel"}));
    EXPECT_EQ(type(Category, "").size(), 3u) << "no CA category";
    // The typed "s" is matched behind the dot that marks a CA category.
    EXPECT_EQ(type(CostAllocation, "s"), (std::vector<std::string>{".SHOP      Shop", ".SPORT     "}));
    EXPECT_EQ(m_frame->GetInfoPanel()->isListMode(), 1);
    LineList examples;
    // 60 matching examples are more than the list shows; it stops at 50.
    for (int i = 0; i < 60; ++i)
        AddExample(examples, {{Doc, "in"}, {Description, "A description longer than thirty characters"},
                              {Category, "FOOD"}, {Credit, "12.00"}, {Debit, "1"}});
    AddExample(examples, {{Description, "Without doc"}});
    Table(m_book, CashBookTable::Recordings).SetExamples(examples);
    const std::vector<std::string> listed = type(Doc, "I");
    ASSERT_EQ(listed.size(), 50u);
    // Doc is shown in capitals and the description is cut to 30 characters. The amounts appear as
    // the example's texts, so "1" gets no decimals.
    EXPECT_EQ(listed.front(), "IN      A description longer than thirFOOD        12.00       1");
}

TEST_F(CashBookCommandsTest, SortAndLockWorkOnTheRecordings) {
    Put(CashBookTable::Recordings, 0, Date, "20260305");
    Put(CashBookTable::Recordings, 0, Doc, "b");
    Put(CashBookTable::Recordings, 1, Date, "20260101");
    Put(CashBookTable::Recordings, 1, Doc, "a");
    EXPECT_EQ(Command(kCmdSortRecordings), 1);
    EXPECT_EQ(At(CashBookTable::Recordings, 0, Doc), "a");
    // The dialog is ended with result 2, and the recordings are still left in view 3.
    m_onDialog = [](DialogWindow& dialog) { dialog.EndDlg(2); };
    EXPECT_EQ(Command(kCmdLockRecordings), 1);
    EXPECT_EQ(m_recordings->GetTableData()->ColumnSets().CurrentId(), 3) << "the view Lock";
}

TEST_F(CashBookCommandsTest, AUnionKeepsTheBooksOwnCategoriesAndRebuildsFromAllRecordings) {
    Record(0, "122", "", "22", "FOOD");
    CB* partner = New<CB>();
    SheetCells& categories = *partner->FindSheetWindow(CashBookTable::Categories);
    SheetCells& recordings = *partner->FindSheetWindow(CashBookTable::Recordings);
    const char* chart[][2] = {{"", "FOOD"}, {"", "RENT"}, {"T", ""}};
    for (int line = 0; line < 3; ++line) {
        while (categories.LineCount() <= line)
            ASSERT_EQ(categories.AppendLine(), 1);
        // Empty entries are skipped, so no store is made for them.
        if (*chart[line][0]) {
            ASSERT_EQ(categories.SetCell(line, K::TotalGroup, String(chart[line][0]), 0), 1);
        }
        if (*chart[line][1]) {
            ASSERT_EQ(categories.SetCell(line, K::Category, String(chart[line][1]), 0), 1);
        }
    }
    ASSERT_EQ(categories.SetCell(0, K::Description, String("Partner's food"), 0), 1);
    for (const char* category : {"FOOD", "RENT"}) {
        // Each recording goes into the last line, and a new line is appended for the next.
        const int line = recordings.LineCount() - 1;
        ASSERT_EQ(recordings.SetCell(line, Category, String(category), 0), 1);
        ASSERT_EQ(recordings.SetCell(line, Debit, String("10"), 0), 1);
        ASSERT_EQ(recordings.AppendLine(), 1);
    }
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("partner.ac2"), partner), 1);
    // The partner leaves the frame before the union, which therefore works from the written file.
    m_frame->RemoveWorksheet(partner);
    m_fileNames = {SystemPath("partner.ac2")};
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_book->Union(nullptr), 1);
    std::vector<std::string> codes;
    for (int line = 0; line < Table(m_book, CashBookTable::Categories).LineCount(); ++line)
        codes.push_back(At(CashBookTable::Categories, line, K::TotalGroup) + At(CashBookTable::Categories, line, K::Category));
    // FOOD and T are in the partner's chart too but appear once; RENT is new and comes last.
    EXPECT_EQ(codes, (std::vector<std::string>{"FOOD", "IVA", ".SHOP", "T", "RENT"}));
    EXPECT_EQ(CategoryCell("FOOD", K::Description), "Food");
    // 122 less 22 VAT gives 100, and the partner's debit of 10 leaves 90. RENT has only the
    // partner's 10, and the VAT account is unchanged at 22.
    EXPECT_EQ(CategoryCell("FOOD", K::Balance), "90.00");
    EXPECT_EQ(CategoryCell("RENT", K::Balance), "-10.00");
    EXPECT_EQ(CategoryCell("IVA", K::Balance), "22.00");
}

} // namespace
