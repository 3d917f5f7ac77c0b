// Printing a grid window's table: pagination, the heading, the axes of the printer's units, the
// end of a job by cancel or error, and one job written to a PDF file.
#include "sheetview/printing/SheetPrinter.h"
#include "kit/gui/DialogWindow.h"
#include "sheetview/printing/PrintProgressDialog.h"
#include "shell/windows/MessageItem.h"
#include "shell/windows/MessagesWindow.h"
#include "tests/workbench/sheetview/PrintFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// One print job and its outcome. The table, the breaks and the row heights are set up from the
// first fields, and the job is then both counted and printed. A range with a low end of -1
// switches the selection off.
struct PaginationCase {
    const char* name;
    int lines;
    std::vector<int> breaks;
    // Lines not named here keep one row. A line with more rows than the body holds gets a page to
    // itself instead of holding up the job.
    std::vector<std::pair<int, int>> textRows; // line, rows
    // A high end past the last page is cut to it, and one below 0 means no upper limit: {2, -1} on
    // three pages prints 2 and 3.
    Range pages;                               // inclusive, as SheetWindow::Print takes it
    Range selected;                            // lines; low -1 for all lines
    int margins;                               // all four, tenths of a millimetre
    int result;
    int pageCount;
    // Line numbers from 0, grouped by printed page. The last case's {{}} is a list with one page
    // that has no lines, not an empty list.
    std::vector<std::vector<int>> expected;
};

// A page of 70 dots holds four one-row lines (tops at 10, 25, 40, 55).
const PaginationCase kPagination[] = {
    {"a page ends before the line that does not fit",
     10,
     {},
     {},
     {1, 30000},
     {-1, -1},
     0,
     1,
     3,
     {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9}}},
    {"breaks on lines 2 and 3", 6, {2, 3}, {}, {1, 30000}, {-1, -1}, 0, 1, 3, {{0, 1}, {2}, {3, 4, 5}}},
    {"consecutive breaks and a break on the first line leave no empty page",
     5,
     {0, 1, 2},
     {},
     {1, 30000},
     {-1, -1},
     0,
     1,
     3,
     {{0}, {1}, {2, 3, 4}}},
    {"from page 2 prints what page 2 of a full job holds",
     6,
     {2, 3},
     {},
     {2, 30000},
     {-1, -1},
     0,
     1,
     3,
     {{2}, {3, 4, 5}}},
    {"3 to 3 prints page 3", 10, {}, {}, {3, 3}, {-1, -1}, 0, 1, 3, {{8, 9}}},
    {"2 to 2 stops after page 2", 10, {}, {}, {2, 2}, {-1, -1}, 0, 1, 3, {{4, 5, 6, 7}}},
    {"no upper limit below 0", 10, {}, {}, {2, -1}, {-1, -1}, 0, 1, 3, {{4, 5, 6, 7}, {8, 9}}},
    {"two-row lines take their height",
     5,
     {},
     {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
     {1, 30000},
     {-1, -1},
     0,
     1,
     3,
     {{0, 1}, {2, 3}, {4}}},
    {"a line taller than the body stands alone and the job ends",
     4,
     {},
     {{1, 10}},
     {1, 30000},
     {-1, -1},
     0,
     1,
     3,
     {{0}, {1}, {2, 3}}},
    {"a first line taller than the body", 3, {}, {{0, 10}}, {1, 30000}, {-1, -1}, 0, 1, 2, {{0}, {1, 2}}},
    {"selected lines only, counted alone", 10, {}, {}, {1, 30000}, {3, 6}, 0, 1, 1, {{3, 4, 5, 6}}},
    {"selected lines across a break", 10, {5}, {}, {1, 30000}, {3, 6}, 0, 1, 2, {{3, 4}, {5, 6}}},
    {"margins larger than the page count as 0",
     10,
     {},
     {},
     {1, 30000},
     {-1, -1},
     1000,
     1,
     3,
     {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9}}},
    {"negative margins count as 0",
     10,
     {},
     {},
     {1, 30000},
     {-1, -1},
     -50,
     1,
     3,
     {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9}}},
    {"a first page beyond the table prints nothing", 10, {}, {}, {4, 30000}, {-1, -1}, 0, 0, 3, {{}}},
};

// Takes the layout by value, so the caller's own layout keeps its margins.
PageLayout WithMargins(PageLayout layout, int margin) {
    for (int side = 0; side < PageLayout::SideCount; ++side)
        layout.SetMargin(side, margin);
    return layout;
}

} // namespace

// Runs each case twice, through a SheetPrinter that only counts and through the window's Print, so
// that pagination when counting and when printing cannot drift apart. A job that prints nothing
// must still end without a box and with the frame enabled.
TEST_F(PrintTest, PaginationGivesEachPageItsLinesAndCountsThePagesPrinted) {
    for (const PaginationCase& row : kPagination) {
        SCOPED_TRACE(row.name);
        const PageLayout layout = WithMargins(BareLayout(), row.margins);
        MakeTable(row.lines, layout);
        for (int line : row.breaks)
            LineAt(line).SetPageBreak(1);
        for (const auto& [line, rows] : row.textRows)
            LineAt(line).SetTextRows(rows);
        const int selected = row.selected.Low() >= 0;
        if (selected) {
            // Print takes the lines from the window's selection, while the counter further down
            // gets the same range directly through SetLineRange.
            m_window->Selection().Set(CellPos(row.selected.Low(), 0), 1, 0);
            m_window->Selection().Extend(CellPos(row.selected.High(), 0));
            m_window->Selection().Normalise();
        }
        {
            SheetPrinter counter(m_frame.get(), m_window.get(), layout);
            if (selected) counter.SetLineRange(row.selected);
            EXPECT_EQ(counter.PageCount(), row.pageCount);
        }
        EXPECT_EQ(m_window->Print(row.pages, selected), row.result);
        EXPECT_EQ(PrintedLines(), row.expected);
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(m_frame->isEnabled());
    }
}

// Ten lines fill three pages. Starting at page 2 must give the numbers 2 and 3, not a fresh count
// from 1.
TEST_F(PrintTest, PrintedPagesCarryTheKitsPageNumbers) {
    MakeTable(10, BareLayout());
    EXPECT_EQ(m_window->Print(Range(2, 30000), 0), 1);
    EXPECT_EQ(PageNumbers(), (std::vector<int>{2, 3}));
}

// ---- the heading ----

namespace {

// Formats the date the way the program does, so the expected text follows the date format in
// force. The blank at the end is part of the printed text and keeps the date apart from the time
// that follows it.
std::string DateText() {
    String date("20261227");
    date.FormatDate();
    return std::string(date.Text()) + " ";
}

} // namespace

class PrintHeadingTest : public PrintTest {
protected:
    // Switches on every heading part these tests look at and fills the texts, which count from 1,
    // as "T1", "T2" and so on, so a misplaced text can be recognised by its number.
    static PageLayout FullHeading() {
        PageLayout layout = BareLayout();
        for (int part : {PageLayout::WorksheetHeader, PageLayout::TableHeader, PageLayout::WorksheetText,
                         PageLayout::ColumnHeaders, PageLayout::PageNumbers, PageLayout::PrintoutTime,
                         PageLayout::PrintoutDate})
            layout.SetPrinted(part, 1);
        for (int n = 1; n <= PageLayout::kTextCount; ++n)
            layout.SetText(n, String(("T" + std::to_string(n)).c_str()));
        return layout;
    }

    // Prints page 1 of a two-line table with the layout on a 400 × 200 page, at the fixed time.
    const kit::test::PrintedPage& PrintPageOne(const PageLayout& layout) {
        UseRecordingDevice({400, 200});
        MakeTable(2, layout, {100, 100});
        SheetPrinter printer(m_frame.get(), m_window.get(), layout);
        // The fixed time makes the heading predictable: 134501000 prints as 13:45:01, without its
        // last three digits.
        printer.SetTimeStamp(String("20261227"), String("134501000"));
        EXPECT_EQ(printer.Start(Range(1, 2)), 1);
        EXPECT_EQ(Record().pages.size(), 1u);
        // at() throws when no page was recorded, where an index would read past the end.
        return Record().pages.at(0);
    }
};

// Characters are 7 dots wide and heading rows 10 dots apart. Right-hand texts end at dot 400: "- 1
// -" has 5 characters and starts at 400 - 35, "T4" at 400 - 14. The column heads follow at
// baseline 52, and after a gap of one row the lines stand at 72 and 87. Cell text is set in by 2
// dots.
TEST_F(PrintHeadingTest, RowsStandUnderEachOtherFromTheTopAndTheLinesFollowAfterAGap) {
    const kit::test::PrintedPage& page = PrintPageOne(FullHeading());
    const std::string date = DateText();
    const int dateWidth = 7 * static_cast<int>(date.size());
    struct Placed {
        std::string text;
        Point at;
    };
    const std::vector<Placed> expected = {
        {date, {0, 10}},           {"13:45:01", {dateWidth, 10}},
        {"- 1 -", {400 - 35, 10}}, {"T3", {0, 20}},
        {"T4", {400 - 14, 20}},    {"T1", {0, 30}},
        {"T2", {386, 30}},         {"T5", {0, 40}},
        {"T6", {386, 40}},         {"C1", {2, 52}},
        {"C2", {102, 52}},         {"L0", {2, 72}},
        {"L1", {2, 87}},
    };
    std::vector<std::string> texts;
    for (const Placed& item : expected) {
        texts.push_back(item.text);
        const kit::test::PrintedItem* found = FindText(page, item.text);
        ASSERT_NE(found, nullptr) << item.text;
        EXPECT_EQ(found->from, item.at) << item.text;
    }
    // The expected list is also in printing order, so this finds texts out of order as well as
    // extra ones.
    EXPECT_EQ(page.Texts(), texts);
}

// A row whose parts are all off gives up its 10 dots, so line L0 rises from 72 to 62. Date, time
// and page number share one row: with one of them off the row stays and L0 remains at 72; with all
// three off it goes.
TEST_F(PrintHeadingTest, EachRowGoesWithItsFlag) {
    struct Case {
        const char* name;
        std::vector<int> off;
        std::vector<std::string> missing;
        int firstLineBaseline;
    };
    const std::string date = DateText();
    const Case cases[] = {
        {"worksheet header", {PageLayout::WorksheetHeader}, {"T3", "T4"}, 62},
        {"table header", {PageLayout::TableHeader}, {"T1", "T2"}, 62},
        {"worksheet text", {PageLayout::WorksheetText}, {"T5", "T6"}, 62},
        {"column headings", {PageLayout::ColumnHeaders}, {"C1", "C2"}, 62},
        {"page number", {PageLayout::PageNumbers}, {"- 1 -"}, 72},
        {"time", {PageLayout::PrintoutTime}, {"13:45:01"}, 72},
        {"date", {PageLayout::PrintoutDate}, {date}, 72},
        {"date, time and page number",
         {PageLayout::PageNumbers, PageLayout::PrintoutTime, PageLayout::PrintoutDate},
         {date, "13:45:01", "- 1 -"},
         62},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PageLayout layout = FullHeading();
        for (int part : row.off)
            layout.SetPrinted(part, 0);
        const kit::test::PrintedPage& page = PrintPageOne(layout);
        for (const std::string& text : row.missing)
            EXPECT_EQ(FindText(page, text), nullptr) << text;
        const kit::test::PrintedItem* first = FindText(page, "L0");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->from.y, row.firstLineBaseline);
    }
    // Without the date the time starts at the left margin.
    PageLayout layout = FullHeading();
    layout.SetPrinted(PageLayout::PrintoutDate, 0);
    EXPECT_EQ(FindText(PrintPageOne(layout), "13:45:01")->from.x, 0);
}

// A header longer than the row used to start left of the page and print over the left text.
TEST_F(PrintHeadingTest, TooLongHeaderTextsStayInsideTheMarginsAndBesideEachOther) {
    PageLayout layout = FullHeading();
    layout.SetText(1, String("Left"));
    layout.SetText(2, String(std::string(60, 'R').c_str()));
    layout.SetText(5, String(std::string(70, 'W').c_str()));
    const kit::test::PrintedPage& page = PrintPageOne(layout);

    const kit::test::PrintedItem* right = FindText(page, std::string(52, 'R'));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->from, Point(4 * 7 + 7, 30));
    const kit::test::PrintedItem* left = FindText(page, std::string(57, 'W'));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->from, Point(0, 40));
    EXPECT_EQ(FindText(page, "T6"), nullptr);
    EXPECT_NE(FindText(page, "T4"), nullptr);
}

// The heading tests set no worksheet headers and get the layout's T3 and T4; once the worksheet
// has its own, they take that place.
TEST_F(PrintTest, WorksheetHeadersReplaceTheViewsTexts3And4) {
    PageLayout layout = BareLayout();
    layout.SetPrinted(PageLayout::WorksheetHeader, 1);
    layout.SetText(3, String("V3"));
    layout.SetText(4, String("V4"));
    MakeTable(1, layout);
    m_worksheet->SetHeader1(String("H1"));
    m_worksheet->SetHeader2(String("H2"));
    ASSERT_EQ(m_window->Print(Range(1, 30000), 0), 1);
    EXPECT_EQ(Record().pages.at(0).Texts(), (std::vector<std::string>{"H1", "H2", "L0"}));
}

TEST_F(PrintTest, SelectedLinesCarryTheirOwnNumbersUnformatted) {
    PageLayout layout = BareLayout();
    layout.SetPrinted(PageLayout::LineNumbers, 1);
    MakeTable(5, layout);
    m_window->Selection().Set(CellPos(2, 0), 1, 0);
    m_window->Selection().Extend(CellPos(3, 0));
    ASSERT_EQ(m_window->Print(Range(1, 30000), 1), 1);
    const kit::test::PrintedPage& page = Record().pages.at(0);
    EXPECT_EQ(page.Texts(), (std::vector<std::string>{"3", "L2", "4", "L3"}));
    // The number column is as wide as "105 " (line count + 100 and a blank).
    EXPECT_EQ(FindText(page, "L2")->from.x, 4 * 7 + 2);
}

// Cell (0, 2) stays empty, and its missing text must look the same with and without the grid.
// Neighbouring cells do not share edges, hence 16 lines for two rows of two columns.
TEST_F(PrintTest, TheGridFlagFramesEveryCellAndOtherwiseEmptyCellsAreLeftOut) {
    for (int grid : {0, 1}) {
        SCOPED_TRACE(grid);
        PageLayout layout = BareLayout();
        layout.SetPrinted(PageLayout::Grid, grid);
        MakeTable(2, layout, {100, 100});
        Set(1, 2, "X");
        ASSERT_EQ(m_window->Print(Range(1, 30000), 0), 1);
        int lines = 0;
        for (const kit::test::PrintedItem& item : Record().pages.at(0).items)
            lines += item.kind == kit::test::PrintedItem::Line;
        // Four edges for each of the four cells with the grid; none without it.
        EXPECT_EQ(lines, grid ? 16 : 0);
        EXPECT_EQ(Record().pages.at(0).Texts(), (std::vector<std::string>{"L0", "L1", "X"}));
    }
}

// On a page 400 dots wide, column 2 starts at 300 and is printed although it runs on to 450.
// Column 3 would start at 450, so its heading and both of its R's are left out.
TEST_F(PrintTest, AColumnStartingRightOfTheMarginIsLeftOutOnEveryLine) {
    PageLayout layout = BareLayout();
    layout.SetPrinted(PageLayout::ColumnHeaders, 1);
    UseRecordingDevice({400, 200});
    MakeTable(2, layout, {300, 150, 50});
    for (int line : {0, 1}) {
        Set(line, 2, "M");
        Set(line, 3, "R");
    }
    ASSERT_EQ(m_window->Print(Range(1, 30000), 0), 1);
    EXPECT_EQ(Record().pages.at(0).Texts(), (std::vector<std::string>{"C1", "C2", "L0", "M", "L1", "M"}));
}

// A text can print wider on paper than it was measured: each cell's text is clipped to its own
// box, also on a line cut at the body's bottom, where the clip stays inside the body.
TEST_F(PrintTest, EachPrintedTextIsClippedToItsCellAndALineCutAtTheBottomToTheBody) {
    PageLayout layout = BareLayout();
    layout.SetPrinted(PageLayout::ColumnHeaders, 1);
    UseRecordingDevice({400, 200});
    MakeTable(2, layout, {300, 50});
    Set(0, 2, "M");
    LineAt(1).SetTextRows(40); // far taller than the page
    Set(1, 2, "T");
    ASSERT_EQ(m_window->Print(Range(1, 30000), 0), 1);
    ASSERT_EQ(Record().pages.size(), 2u); // the tall line stands alone on page 2
    const kit::test::PrintedItem* heading = FindText(Record().pages[0], "C2");
    const kit::test::PrintedItem* first = FindText(Record().pages[0], "M");
    const kit::test::PrintedItem* cut = FindText(Record().pages[1], "T");
    // Checks the three pointers together before the clips are read through them.
    ASSERT_TRUE(heading && first && cut);
    EXPECT_EQ(heading->clip, Rectangle(300, 0, 51, kB + 1));
    EXPECT_EQ(first->clip, Rectangle(300, 2 * kB, 51, 16));
    EXPECT_EQ(cut->clip, Rectangle(300, 2 * kB, 51, 200 - 2 * kB));
}

// Column widths are in tenths of a millimetre like the margins. Across, 50 becomes 100 dots and a
// width of 100 becomes 200; down, 50 stays 50. The 2 dots around cell text are not scaled.
TEST_F(PrintTest, WidthsAndSideMarginsScaleByTheHorizontalUnitAndTheTopMarginByTheVertical) {
    // 508 dots per inch across (half a tenth of a millimetre a dot), 254 down (one).
    UseRecordingDevice({800, 200}, 508, 254);
    PageLayout layout = BareLayout();
    layout.SetPrinted(PageLayout::ColumnHeaders, 1);
    layout.SetMargin(PageLayout::LeftMargin, 50);
    layout.SetMargin(PageLayout::TopMargin, 50);
    MakeTable(1, layout, {100, 100});
    ASSERT_EQ(m_window->Print(Range(1, 30000), 0), 1);
    const kit::test::PrintedPage& page = Record().pages.at(0);
    EXPECT_EQ(FindText(page, "C1")->from, Point(100 + 2, 50 + 2 + kB));
    EXPECT_EQ(FindText(page, "C2")->from, Point(100 + 200 + 2, 50 + 2 + kB));
}

// ---- how a job ends ----

namespace {

// Clicks "~Cancel print" when page 2 of its first job starts, as the user would while the frame
// is disabled.
class CancellingWorksheet : public TestWorksheet {
public:
    using TestWorksheet::TestWorksheet;
    // Result of the click, and at the same time the guard: once it is no longer -1, later jobs run
    // without a click.
    int clicked = -1;
    // What the progress dialog showed when the click came.
    std::string title;
    std::string line;

    int PageStarting(SheetPrinter* printer, int page) override {
        PrintProgressDialog* dialog = printer->GetProgressDialog();
        if (page != 2 || clicked != -1 || !dialog) return 1;
        // Both texts are copied before the click, while the dialog still shows the running job.
        title = dialog->Title().Text();
        line = dialog->PageLine().Text();
        kit::test::DialogDriver driver(*dialog);
        clicked = driver.Click(PrintProgressDialog::kCancelPrintId);
        return 1;
    }
};

} // namespace

// A cancelled job returns 0 like a failed one but shows no error box, and the device has to record
// one abort.
TEST_F(PrintTest, CancelPrintStopsTheJobWithoutABoxAndEnablesTheFrame) {
    auto* worksheet = new CancellingWorksheet(m_frame.get());
    // m_worksheet now owns the object. The plain pointer is kept to read what the hook noted and
    // is good only while m_worksheet holds it.
    m_worksheet.reset(worksheet);
    MakeTable(10, BareLayout());
    m_window->SetTitle(String("Accounts"));
    EXPECT_EQ(m_window->Print(Range(1, 30000), 0), 0);
    EXPECT_EQ(worksheet->clicked, 1);
    EXPECT_EQ(worksheet->title, "Accounts");
    // The total is already known while page 2 starts: ten lines at four a page make 3.
    EXPECT_EQ(worksheet->line, "Print page2 / 3");
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(m_frame->isEnabled());
    EXPECT_EQ(Record().aborted, 1);
    const std::vector<std::vector<int>> pages = PrintedLines();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), (std::vector<int>{0, 1, 2, 3}));
    // Page 2 may or may not have been opened on the device when the cancel takes effect. Either is
    // accepted, provided that no line reached it.
    EXPECT_LE(pages.size(), 2u);
    if (pages.size() == 2) {
        EXPECT_TRUE(pages.back().empty());
    }
    // The next job (the worksheet lets it run) prints every page.
    EXPECT_EQ(m_window->Print(Range(1, 30000), 0), 1);
    EXPECT_EQ(PrintedLines(), (std::vector<std::vector<int>>{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9}}));
}

// Both ways of failing, no device at all and a device whose file cannot be created, must look the
// same to the user: one box, result 0 and a frame that can be used again.
TEST_F(PrintTest, APrinterThatCannotPrintGivesOneErrorBox) {
    // The folder does not exist, so the file cannot be opened for writing.
    const std::string missing = testing::TempDir() + "/no-such-folder/out.pdf";
    struct Case {
        const char* name;
        std::unique_ptr<PrintingDevice> device;
    };
    Case cases[] = {
        {"no printing device", nullptr},
        {"a device that cannot start the document", std::make_unique<PrintingDevice>(missing.c_str())},
    };
    for (Case& row : cases) {
        SCOPED_TRACE(row.name);
        boxes.clear();
        m_device = nullptr;
        // release() gives up the row's ownership as the pointer is passed on, so the device is not
        // deleted a second time when the cases go out of scope. The array is not const for this
        // reason.
        m_frame->SetPrintingDevice(row.device.release());
        MakeTable(3, BareLayout());
        EXPECT_EQ(m_window->Print(Range(1, 30000), 0), 0);
        // Stops here unless there is exactly one box, as boxes[0] is read next.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].GetKind(), kit::test::ModalRequest::MessageBox);
        EXPECT_EQ(boxes[0].Caption(), "Error");
        EXPECT_EQ(boxes[0].Text(), "Printer");
        EXPECT_TRUE(m_frame->isEnabled());
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
}

// ---- a PDF file ----

namespace {

// Runs the command through the shell and returns what it wrote to standard output. Output longer
// than the buffer arrives in pieces and is joined. The exit status is dropped, so a command that
// fails to start and one that prints nothing both give an empty string.
std::string CommandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    pclose(pipe);
    return out;
}

} // namespace

// Prints to a real file and reads it back with outside tools, so the page count and the texts are
// checked independently of the recording device used elsewhere. The test is skipped if the tools
// are not found.
TEST_F(PrintTest, AJobToAPdfFileHoldsThePagesAndTextsAndIsNamedInTheMessages) {
    if (CommandOutput("command -v pdfinfo pdftotext").empty()) GTEST_SKIP() << "poppler-utils missing";
    kit::test::UseFontTextMetrics();
    const std::string file = testing::TempDir() + "/lumera-print-test.pdf";
    // A file left from an earlier run would satisfy the check for existence below even if this job
    // wrote nothing.
    std::filesystem::remove(file);
    UseDevice(std::make_unique<PrintingDevice>(file.c_str()));
    PageLayout layout;
    // With date and time off, the text in the file does not depend on when the test runs.
    layout.SetPrinted(PageLayout::PrintoutDate, 0);
    layout.SetPrinted(PageLayout::PrintoutTime, 0);
    MakeTable(6, layout, {300, 300});
    m_worksheet->SetHeader1(String("Ledger"));
    for (int line : {2, 4})
        LineAt(line).SetPageBreak(1);
    Set(0, 2, "Amount");
    const int pages = SheetPrinter(m_frame.get(), m_window.get(), layout).PageCount();
    ASSERT_EQ(m_window->Print(Range(1, 30000), 0), 1);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(pages, 3);
    const std::string info = CommandOutput("pdfinfo '" + file + "'");
    const size_t pagesAt = info.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos) << info;
    // Skips the 6 characters of "Pages:"; stoi then passes over the blanks and stops after the
    // number.
    EXPECT_EQ(std::stoi(info.substr(pagesAt + 6)), 3);
    const std::string text = CommandOutput("pdftotext -layout '" + file + "' -");
    size_t at = 0;
    // Each search starts where the last match began, so the texts must appear in this order.
    // "Ledger" and "C1" return for each page, which shows that the heading is repeated. Two equal
    // neighbours in this list would match the same place twice.
    for (const char* expected : {"Ledger", "C1", "C2", "L0", "Amount", "L1", "Ledger", "C1", "L2", "L3",
                                 "Ledger", "C1", "L4", "L5"}) {
        const size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " after " << at << " in\n" << text;
        at = found;
    }
    const MessagesWindow* messages = m_frame->GetMessagesWindow();
    ASSERT_NE(messages, nullptr);
    // Without a message, Count() - 1 would be an index of -1.
    ASSERT_GT(messages->Count(), 0);
    const std::string last = messages->MessageAt(messages->Count() - 1).Text().Text();
    EXPECT_NE(last.find(file), std::string::npos);
    EXPECT_NE(last.find("Printout written to file"), std::string::npos);
    std::filesystem::remove(file);
}
