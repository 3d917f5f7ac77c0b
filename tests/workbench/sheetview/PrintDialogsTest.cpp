// The print dialog's page range and set-up, the progress dialog's lines, and the print command.
#include "kit/base/Alarm.h"
#include "kit/gui/Brush.h"
#include "sheetview/printing/PrintDialog.h"
#include "sheetview/printing/PrintProgressDialog.h"
#include "sheetview/printing/SheetPrinter.h"
#include "tests/workbench/sheetview/DialogRun.h"
#include "tests/workbench/sheetview/PrintFixture.h"

// Drives the print dialog, the progress dialog and the window's print command with scripted clicks
// and typed entries, on the fixture's recording device. Tests that build a print dialog themselves
// pass it to a DialogRun, which plays the script while the dialog is open and returns its result.
// Tests that go through PrintCommand must install their modal handler first, because the dialog
// opens and is answered inside that call. The printed pages are then read back from the device's
// record.
TEST_F(PrintTest, PageRangeReadsTheEntriesInclusively) {
    struct Case {
        const char* first;
        const char* last;
        int result;
        Range range;
    };
    // An empty or non-numeric entry falls back to 1 or 30000, and a first page below 1 becomes 1.
    // The last page is not raised: "-2" and "-1" are accepted and read back as 1 to -1.
    const Case cases[] = {
        {"", "", 1, {1, 30000}},   {"0", "5", 1, {1, 5}},    {"3", "", 1, {3, 30000}}, {"3", "3", 1, {3, 3}},
        {"x", "y", 1, {1, 30000}}, {"-2", "-1", 1, {1, -1}}, {"5", "3", 0, {5, 3}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.first) + "/" + row.last);
        PrintDialog dialog(m_frame.get(), m_device);
        DialogRun run;
        // The count lives outside the dialog, so earlier alarms must be cleared before it is
        // compared with exactly 0 or 1.
        kit::ResetAlarmCount();
        const int result = run.Run(dialog, [&](kit::test::DialogDriver& driver) {
            driver.Type(PrintDialog::FirstPageId, row.first);
            driver.Type(PrintDialog::LastPageId, row.last);
            driver.Click(1);
        });
        // A last page below the first keeps the dialog open with the warning alarm.
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(kit::AlarmCount(), row.result ? 0 : 1);
        EXPECT_EQ(dialog.PageRange(), row.range);
    }
}

TEST_F(PrintTest, PrintDialogTurnsItsBoxOverAndSetsUpTheGivenOrADefaultDevice) {
    // The second round passes no device, so set-up needs a default one that does not depend on an
    // installed printer.
    kit::test::PrintWithoutSystemPrinter(testing::TempDir().c_str());
    for (PrintingDevice* device : {m_device, static_cast<PrintingDevice*>(nullptr)}) {
        PrintDialog dialog(m_frame.get(), device);
        dialog.CheckSelectedLinesOnly();
        DialogRun run;
        const int result = run.Run(dialog, [](kit::test::DialogDriver& driver) {
            driver.Click(PrintDialog::SelectedLinesId);
            driver.Click(PrintDialog::SetUpId);
        });
        // Neither click closes the dialog, so no result is set.
        EXPECT_EQ(result, 0);
        EXPECT_EQ(dialog.isSelectedLinesOnly(), 0);
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].GetKind(), kit::test::ModalRequest::PrintSetUp);
    }
    kit::test::PrintWithoutSystemPrinter(nullptr);
}

TEST_F(PrintTest, PrintCommandPrintsThePagesChosenAndChecksTheBoxForWholeLines) {
    MakeTable(10, BareLayout());
    m_window->Selection().Set(CellPos(5, 0), 1, 0);
    int checked = -1;
    kit::test::SetModalHandler([&](kit::test::ModalRequest& request) {
        if (request.GetKind() != kit::test::ModalRequest::DialogRun) return;
        kit::test::DialogDriver driver(*request.Dialog());
        checked = driver.isChecked(PrintDialog::SelectedLinesId);
        driver.Click(PrintDialog::SelectedLinesId);
        driver.Type(PrintDialog::FirstPageId, "2");
        driver.Type(PrintDialog::LastPageId, "2");
        driver.Click(1);
    });
    EXPECT_EQ(m_window->PrintCommand(), 1);
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(PrintedLines(), (std::vector<std::vector<int>>{{4, 5, 6, 7}}));
}

// The print dialog says, before printing, how many columns of the view the pages leave out.
TEST_F(PrintTest, PrintDialogCountsTheColumnsThatDoNotFitThePageWidth) {
    // The page is 400 dots wide and widths print as stored: 100 + 100 + 100 = 300 fits, 300 + 150
    // + 50 + 50 = 550 does not.
    const struct {
        std::vector<int> widths;
        std::string said;
    } cases[] = {
        {{100, 100, 100}, ""},
        {{300, 150, 50, 50}, "2 of 4 columns do not fit the page width: choose a view, narrower columns "
                             "or landscape in Page set up"},
    };
    for (const auto& c : cases) {
        MakeTable(1, BareLayout(), c.widths);
        // Differs from both expected texts, so a dialog that never opens cannot pass as an empty
        // line.
        std::string said = "(not shown)";
        kit::test::SetModalHandler([&](kit::test::ModalRequest& request) {
            if (request.GetKind() != kit::test::ModalRequest::DialogRun) return;
            said = kit::test::DialogDriver(*request.Dialog()).Text(PrintDialog::ColumnFitId);
            request.Dialog()->EndDlg(0);
        });
        EXPECT_EQ(m_window->PrintCommand(), 0);
        EXPECT_EQ(said, c.said);
    }
}

TEST_F(PrintTest, ProgressDialogShowsTheTitleAndThePageLine) {
    struct Case {
        int page;
        int count;
        const char* line;
    };
    // A count of 0 leaves out the total, and page 0 empties the whole line even when the count is
    // known.
    const Case cases[] = {{3, 10, "Print page3 / 10"}, {3, 0, "Print page3"}, {0, 10, ""}};
    MakeTable(1, BareLayout());
    SheetPrinter printer(m_frame.get(), m_window.get(), BareLayout());
    for (const Case& row : cases) {
        PrintProgressDialog dialog(m_window.get(), &printer);
        dialog.SetPageCount(row.count);
        dialog.SetPage(row.page);
        EXPECT_EQ(Text(dialog.PageLine()), row.line);
    }
    // The title is drawn centred in the row whose bottom lies 2h from the top; the page line's
    // row stays empty before the first page.
    PrintProgressDialog dialog(m_window.get(), &printer);
    dialog.Show();
    dialog.SetTitle(String("Accounts"));
    const Color background = Brush(StdBrushDarkGray).GetColor();
    auto drawnInRow = [&](int top, int bottom) {
        const int width = dialog.CanvasRect().width;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x)
                if (!(kit::test::PixelAt(dialog, {x, y}) == background)) return 1;
        return 0;
    };
    // With texts 10 high the title's row ends at 2 * 10 = 20. No page has been set, so rows 21 to
    // 29 must show only background.
    EXPECT_EQ(drawnInRow(10, 20), 1);
    EXPECT_EQ(drawnInRow(21, 30), 0);
}

TEST_F(PrintTest, CancelPrintCancelsThePrinterAndEndsTheDialog) {
    MakeTable(1, BareLayout());
    SheetPrinter printer(m_frame.get(), m_window.get(), BareLayout());
    PrintProgressDialog dialog(m_window.get(), &printer);
    dialog.Show();
    kit::test::DialogDriver driver(dialog);
    // No printing has been started: the click alone must mark the printer as aborted and end the
    // dialog with 1.
    EXPECT_EQ(driver.Click(PrintProgressDialog::kCancelPrintId), 1);
    EXPECT_EQ(printer.isAborted(), 1);
    EXPECT_EQ(dialog.Result(), 1);
}
