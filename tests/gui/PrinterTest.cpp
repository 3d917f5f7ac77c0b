// Print jobs: pages drawn by the page handler with the window drawing calls, into a PDF file or
// a recording device; the page range, Abort, the idle work between pages, device errors, and the
// default device of a machine without printers.
#include "kit/gui/Printer.h"
#include "kit/gui/Brush.h"
#include "kit/gui/Font.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "kit/gui/TestSeams.h"
#include "tests/gui/GuiTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using kit::test::PrintedItem;
using kit::test::RecordOf;

// A printer whose page handler the test sets; it keeps the pages and errors it was given.
class TestPrinter : public Printer {
public:
    using Printer::Printer;

    // Start calls this for each page, and the result decides whether the job goes on: nonzero asks
    // for the next page, 0 ends the job after this one. The default returns 1, so a printer left
    // as it is runs until its range ends, as Range(3, 5) does after pages 3 and 4.
    std::function<int(int page)> onPage = [](int) { return 1; };
    std::vector<int> pages;
    std::vector<int> errors;

protected:
    int PrinterExpose(const PrinterExposeEvt& e) override {
        // Kept before the handler runs, so a page whose handler aborts the job still counts in
        // pages.
        pages.push_back(e.GetPageNumber());
        return onPage(e.GetPageNumber());
    }
    int PrinterError(const PrinterErrorEvt& e) override {
        // Every report is kept, so the tests that compare the whole vector also fail when one
        // failure is reported twice.
        errors.push_back(e.GetErrorType());
        return 0;
    }
};

// 1 when the name is the folder's default print file: print-, the date and time of day as
// yyyymmdd-hhmmss, then .pdf ('#' stands for a digit in the pattern).
int isDefaultPrintFile(const std::string& name, const std::string& folder) {
    constexpr std::string_view kPattern = "/print-########-######.pdf";
    // The length is compared first, which keeps the indexing below inside the name. The pattern
    // has 26 characters, so a folder of 24 needs a name of exactly 50.
    if (name.size() != folder.size() + kPattern.size() || name.compare(0, folder.size(), folder) != 0) return 0;
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
        // isdigit is undefined for negative values other than EOF, which a plain char above 0x7F
        // can be, hence the cast.
        const unsigned char c = static_cast<unsigned char>(name[folder.size() + i]);
        if (kPattern[i] == '#' ? !std::isdigit(c) : c != kPattern[i]) return 0;
    }
    return 1;
}

// Runs a command line tool and returns the bytes of its standard output; its error output is not
// returned. A missing tool is reported with EXPECT, since ASSERT cannot be used in a function that
// returns a value, so the calling test goes on and fails on the text it looks for as well.
std::string RunTool(const char* tool, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(tool);
    EXPECT_FALSE(path.isEmpty()) << tool << " is missing (scripts/install-deps installs poppler-utils)";
    QProcess process;
    process.start(path, arguments);
    process.waitForFinished(10000);
    return process.readAllStandardOutput().toStdString();
}

class PrinterTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the six X characters, so this must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/lumera-print-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // At 300 dots an inch, 2400 by 3300 dots is a page of 8 by 11 inches.
        recording = kit::test::MakeRecordingDevice(Dimension(2400, 3300), 300);
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT has left a test early, so the print folder
        // setting is changed here, before the folder it may name is removed.
        kit::test::PrintWithoutSystemPrinter(nullptr);
        fs::remove_all(folder);
    }

    std::string folder;
    std::unique_ptr<PrintingDevice> recording;
};

TEST_F(PrinterTest, ATwoPageJobWritesItsTextsToAPdfFile) {
    const std::string file = folder + "/job.pdf";
    PrintingDevice device(file.c_str());
    TestPrinter printer("Lumera", &device);
    ASSERT_TRUE(printer.isValid());
    Font font(StdFamilySans, Dimension(0, 12), nullptr);
    printer.ChangeFont(&font);
    printer.onPage = [&](int page) {
        // The bytes are in the Windows Western code page, where 0x80 is the euro sign. In Latin-1
        // that byte is a control character, so page two also shows which of the two the printer
        // decodes.
        const std::string text = page == 1 ? "Caf\xE9 page one" : "M\xFCller 12,50 \x80 page two";
        printer.TextPrint(Point(200, 400), text.c_str());
        // Gives 1 for page one and 0 for page two, so the handler ends the job long before the
        // range does.
        return page < 2;
    };
    EXPECT_EQ(printer.Start(Range(1, 30000)), 1);
    EXPECT_EQ(printer.pages, (std::vector<int>{1, 2}));
    EXPECT_EQ(device.OutputFileName(), file);

    EXPECT_NE(RunTool("pdfinfo", {QString::fromStdString(file)}).find("Pages:           2"),
              std::string::npos);
    // The "-" sends the text to standard output. pdftotext puts a form feed after each page, so
    // what stands before the first one is page one; the expected texts are UTF-8, unlike the bytes
    // that were printed.
    const std::string text = RunTool("pdftotext", {QString::fromStdString(file), "-"});
    const std::size_t pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos) << text;
    EXPECT_NE(text.substr(0, pageBreak).find("Café page one"), std::string::npos) << text;
    EXPECT_NE(text.substr(pageBreak).find("Müller 12,50 € page two"), std::string::npos) << text;
}

TEST_F(PrinterTest, ThePrinterDrawsWithTheWindowCallsInItsDevicesUnits) {
    TestPrinter printer("Lumera", recording.get());
    EXPECT_EQ(printer.CanvasRect(), Rectangle(0, 0, 2400, 3300));
    EXPECT_EQ(printer.FontResolution(), 300);
    Font font(StdFamilySans, Dimension(0, 10), nullptr);
    printer.ChangeFont(&font);
    // Measured before the job starts, for the printer: a 10 point text is about 42 dots high.
    const Dimension size = printer.TextSize("Total");
    // 10 points are 10 * 300 / 72, about 42 dots; the bounds leave room for the line height of
    // different fonts. Measured at a screen's 96 dots an inch the text would be about 13 high and
    // fail.
    EXPECT_GT(size.Height(), 30);
    EXPECT_LT(size.Height(), 60);
    Brush grey(StdBrushLightGray);
    printer.onPage = [&](int) {
        printer.TextPrint(Point(100, 200), "Total");
        printer.DrawLine(Point(100, 210), Point(900, 210));
        Brush* previous = printer.ChangeBrush(&grey);
        printer.PaintRectangle(Rectangle(100, 300, 50, 20));
        printer.ChangeBrush(previous);
        return 0;
    };
    ASSERT_EQ(printer.Start(Range(1, 2)), 1);
    ASSERT_EQ(RecordOf(*recording).pages.size(), 1u);
    const std::vector<PrintedItem>& items = RecordOf(*recording).pages[0].items;
    // Changing the brush adds no item of its own: the three drawing calls give three items, in the
    // order of the calls.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Total");
    EXPECT_EQ(items[0].from, Point(100, 200));
    // The record keeps the size asked for in points, not the height in dots.
    EXPECT_EQ(items[0].pointSize, 10);
    EXPECT_EQ(items[1].kind, PrintedItem::Line);
    EXPECT_EQ(items[1].from, Point(100, 210));
    EXPECT_EQ(items[1].to, Point(900, 210));
    EXPECT_EQ(items[2].kind, PrintedItem::Fill);
    EXPECT_EQ(items[2].area, Rectangle(100, 300, 50, 20));
}

TEST_F(PrinterTest, PagesRunFromTheLowBoundToTheHighBoundLessOne) {
    TestPrinter printer("Lumera", recording.get());
    EXPECT_EQ(printer.Start(Range(3, 5)), 1);
    EXPECT_EQ(printer.pages, (std::vector<int>{3, 4}));
    ASSERT_EQ(RecordOf(*recording).pages.size(), 2u);
    EXPECT_EQ(RecordOf(*recording).pages[1].number, 4);

    TestPrinter unbounded("Lumera", recording.get()); // a negative high bound sets no limit
    // Page 3 is still printed: its handler returns 0 only after the page was given to it.
    unbounded.onPage = [](int page) { return page < 3; };
    EXPECT_EQ(unbounded.Start(Range(1, -1)), 1);
    EXPECT_EQ(unbounded.pages, (std::vector<int>{1, 2, 3}));
}

TEST_F(PrinterTest, ARangeWithNothingInItPrintsNothing) {
    const std::string file = folder + "/empty.pdf";
    PrintingDevice device(file.c_str());
    TestPrinter printer("Lumera", &device);
    // The first page, 3, is not below the high bound, 3. That counts as a finished job, not as an
    // error, and the file is not even created.
    EXPECT_EQ(printer.Start(Range(3, 3)), 1);
    EXPECT_TRUE(printer.pages.empty());
    EXPECT_TRUE(printer.errors.empty());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrinterTest, AbortFromThePageHandlerStopsBeforeTheNextPage) {
    TestPrinter printer("Lumera", recording.get());
    printer.onPage = [&](int page) {
        // The handler still returns 1 here, so it is Abort alone that ends the job. Page 2 stays
        // in the record, because the stop comes after the page in progress.
        if (page == 2) printer.Abort();
        return 1;
    };
    EXPECT_EQ(printer.Start(Range(1, 10)), 0);
    EXPECT_EQ(printer.pages, (std::vector<int>{1, 2}));
    EXPECT_EQ(printer.errors, std::vector<int>{PrinterErrorAborted});
    EXPECT_EQ(RecordOf(*recording).pages.size(), 2u);
    EXPECT_EQ(RecordOf(*recording).aborted, 1);

    printer.Abort(); // outside a job: nothing happens, and the next job runs
    // The pages of both jobs would otherwise add up in the same vector.
    printer.pages.clear();
    printer.onPage = [](int) { return 0; };
    EXPECT_EQ(printer.Start(Range(1, 10)), 1);
    EXPECT_EQ(printer.pages, std::vector<int>{1});
}

// As the progress dialog's cancel button does: an event handled between pages aborts the job.
TEST_F(PrinterTest, BetweenPagesWaitingEventsAreHandledAndOneIdleStepRuns) {
    TestPrinter printer("Lumera", recording.get());
    std::vector<int> idleBefore;
    printer.onPage = [&](int page) {
        idleBefore.push_back(guitest::IdleCount());
        // The timer is due at once but can fire only when events are handled, which is after page
        // 3 has returned; page 4 is then not begun.
        if (page == 3) QTimer::singleShot(0, [&] { printer.Abort(); });
        return 1;
    };
    // Reset right before Start, so that page one sees 0 and each later page one step more.
    guitest::ResetIdleCount();
    EXPECT_EQ(printer.Start(Range(1, 10)), 0);
    EXPECT_EQ(printer.pages, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(idleBefore, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(printer.errors, std::vector<int>{PrinterErrorAborted});
}

TEST_F(PrinterTest, ADeviceThatCannotStartReportsItAndPrintsNothing) {
    // The parent folders do not exist, so the file cannot be opened.
    const std::string file = folder + "/missing/folder/job.pdf";
    PrintingDevice device(file.c_str());
    TestPrinter printer("Lumera", &device);
    EXPECT_EQ(printer.Start(Range(1, 5)), 0);
    EXPECT_TRUE(printer.pages.empty());
    EXPECT_EQ(printer.errors, std::vector<int>{PrinterErrorCannotStart});

    TestPrinter none("Lumera", nullptr);
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.Start(Range(1, 5)), 0);
}

TEST_F(PrinterTest, WithoutASystemPrinterEachJobGoesToANewPdfFileInThePrintFolder) {
    kit::test::PrintWithoutSystemPrinter(folder.c_str());
    PrintingDevice device;
    ASSERT_TRUE(device.isValid());
    std::vector<std::string> files;
    // One device serves both jobs, which can easily run within the same second, so a name that
    // differs only by a time in seconds would not be enough.
    for (int job = 0; job < 2; ++job) {
        TestPrinter printer("Lumera", &device);
        printer.onPage = [&](int) {
            printer.TextPrint(Point(100, 100), "x");
            return 0;
        };
        ASSERT_EQ(printer.Start(Range(1, 2)), 1);
        files.push_back(device.OutputFileName());
    }
    EXPECT_NE(files[0], files[1]);
    for (const std::string& file : files) {
        EXPECT_EQ(fs::path(file).parent_path(), fs::path(folder));
        // With a start position of 0, rfind matches only at the beginning of the name.
        EXPECT_EQ(fs::path(file).filename().string().rfind("Lumera-", 0), 0u) << file;
        EXPECT_TRUE(fs::exists(file)) << file;
    }

    TestPrinter aborted("Lumera", &device); // an aborted job leaves no file behind
    aborted.onPage = [&](int) {
        aborted.Abort();
        return 1;
    };
    EXPECT_EQ(aborted.Start(Range(1, 5)), 0);
    EXPECT_EQ(device.OutputFileName(), "");
    // Only the files of the two finished jobs are left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(PrinterTest, SetUpProposesThePdfFileThatTheDeviceWouldWrite) {
    std::string proposed;
    // Keeps the proposed name and sets no result, so both SetUp calls below count as cancelled and
    // return 0.
    kit::test::SetModalHandler([&](kit::test::ModalRequest& request) { proposed = request.Text(); });
    kit::test::PrintWithoutSystemPrinter(folder.c_str());
    PrintingDevice byDefault;
    EXPECT_EQ(byDefault.SetUp(), 0);
    EXPECT_EQ(isDefaultPrintFile(proposed, folder), 1) << proposed;
    const std::string own = folder + "/own.pdf";
    PrintingDevice toFile(own.c_str());
    EXPECT_EQ(toFile.SetUp(), 0);
    EXPECT_EQ(proposed, own);
    // The handler refers to a local of this test, so it must be gone before the test returns.
    kit::test::SetModalHandler(nullptr);
}

TEST_F(PrinterTest, SetUpIsAModalRunThatATestAnswers) {
    int asked = 0;
    kit::test::SetModalHandler([&](kit::test::ModalRequest& request) {
        // The comparison adds 1 for a print set-up request and 0 for another kind.
        asked += request.GetKind() == kit::test::ModalRequest::PrintSetUp;
        request.SetResult(1);
    });
    EXPECT_EQ(recording->SetUp(), 1);
    kit::test::SetModalHandler([](kit::test::ModalRequest&) {}); // not answered: cancelled
    EXPECT_EQ(recording->SetUp(), 0);
    kit::test::SetModalHandler(nullptr);
    // Still 1, because the second SetUp went to the handler that replaced the counting one.
    EXPECT_EQ(asked, 1);
}

} // namespace
