// The report charts: a new chart of each family, its stored form, and the conversion of old
// report files (".PR1") through the shell's open, from fixtures built here byte by byte.
#include "AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/charts/CurrencyReportChartWorksheet.h"
#include "accounting/charts/ReportChartWorksheet.h"
#include "resources/strings/StringIds.h"

#include <filesystem>

namespace {

// The tests build report charts in three ways: new from each family, stored and loaded again, and
// converted from old files assembled as raw bytes. OldLine and OldChart make the bytes, WriteBytes
// stores them, and Open sends them through the frame's load, which returns a worksheet or null.
// The results are then read cell by cell from the chart's single table, whose identifier is kept
// here.
constexpr int kChart = AccountingTable::Chart;

// An old chart line of 81 bytes: the fields at their positions, blanks elsewhere, CR LF last.
std::string OldLine(const std::string& group, const std::string& text, const std::string& totalGroup,
                    char totalOnly, char holdLine) {
    // 79 blanks plus CR LF make the 81 bytes. Each replace below takes out as many characters as
    // it puts in, so the length holds. A field that is too long does not shift the rest but runs
    // over the positions behind it.
    std::string line(79, ' ');
    line.replace(4, group.size(), group);
    line.replace(9, text.size(), text);
    line.replace(35, totalGroup.size(), totalGroup);
    line[40] = totalOnly;
    line[42] = holdLine;
    return line + "\r\n";
}

// The count, the mark, the heading and the lines.
std::string OldChart(const std::string& count, const std::string& mark, const std::vector<std::string>& lines) {
    // With a count and a mark of five characters each, the head is 5 + 5 + 79 + 2 = 91 bytes, and
    // each line adds 81. The count is plain text and is not derived from the lines, so a test can
    // let the two disagree.
    std::string bytes = count + mark + std::string(79, '-') + "\r\n";
    for (const std::string& line : lines)
        bytes += line;
    return bytes;
}

class ReportChartTest : public AccountingTest {
protected:
    // Null means that the load was refused, which the tests of damaged files rely on.
    Worksheet* Open(const std::string& name) { return m_frame->LoadWorksheet(PathOf(name)); }
};

TEST_F(ReportChartTest, NewChartsHaveOneLineInTheirOwnKindAndTexts) {
    struct Case {
        Worksheet* chart;
        int title, tableTitle, listName, group, holdLine;
        WorksheetKind kind;
    };
    // Both charts are created before the first check, so they are open side by side and neither
    // may take its texts or kind from the other.
    const Case cases[] = {
        {New<ReportChartWorksheet>(), kStrReportChartTitle, kStrReportChartTableTitle, kStrTotalsTitle,
         kStrTotalsGroup, kStrTotalsHoldLine, {100, 120, 100}},
        {New<CurrencyReportChartWorksheet>(), kStrCurrencyReportChartTitle, kStrCurrencyReportChartTableTitle,
         kStrCurrencyTotalsTitle, kStrCurrencyTotalsGroup, kStrCurrencyTotalsHoldLine, {105, 120, 100}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.chart, nullptr);
        EXPECT_EQ(c.chart->Kind(), c.kind);
        EXPECT_EQ(std::string(c.chart->Title().View()), kit::ResourceString(c.title));
        SheetWindow* window = c.chart->FindGridWindow(kChart);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(std::string(window->Title().View()), kit::ResourceString(c.tableTitle));
        EXPECT_EQ(window->GetTableData()->LineCount(), 1);
        EXPECT_EQ(window->GetTableData()->KeyColumn(), 0);
        const ColumnList& columns = window->GetTableData()->DisplayColumns();
        EXPECT_EQ(std::string(columns.Name().View()), kit::ResourceString(c.listName));
        // The identifiers and their order are the same in both families; what differs is the
        // list's name and the headings, looked up by string identifier.
        EXPECT_EQ(Ids(columns), (std::vector<int>{31, 2, 33, 35, 36}));
        EXPECT_EQ(std::string(columns.ColumnAt(0)->Heading().View()), kit::ResourceString(c.group));
        EXPECT_EQ(std::string(columns.ColumnAt(4)->Heading().View()), kit::ResourceString(c.holdLine));
        EXPECT_EQ(c.chart->TableIdOfView(1), kChart);
        // The chart has one table on view 1; the other views up to 9 must answer 0, meaning no
        // table.
        for (int view = 2; view <= 9; ++view)
            EXPECT_EQ(c.chart->TableIdOfView(view), 0) << view;
        EXPECT_EQ(c.chart->isModified(), 0);
    }
}

TEST_F(ReportChartTest, ChartColumnsKeepTheirFormats) {
    ReportChartWorksheet* chart = New<ReportChartWorksheet>();
    const ColumnList& columns = Table(chart, kChart).DisplayColumns();
    struct Row {
        int type, maxLength, capitals, width, system, alignment;
    };
    // One row per column in display order: group, description, total group and the two switches.
    // Capitals are set for both group columns, which is why a typed "a1" is read back as "A1" in
    // the next test. The switches take their length from a fresh TrueFalse format, so the test
    // does not fix that number.
    const Row rows[] = {
        {FieldFormat::Text, 80, 1, 100, 1, Column::AlignLeft},
        {FieldFormat::Text, 80, 0, 500, 1, Column::AlignLeft},
        {FieldFormat::Text, 10, 1, 100, 1, Column::AlignCentre},
        {FieldFormat::TrueFalse, FieldFormat(FieldFormat::TrueFalse).MaxLength(), 0, 200, 0, Column::AlignRight},
        {FieldFormat::TrueFalse, FieldFormat(FieldFormat::TrueFalse).MaxLength(), 0, 200, 0, Column::AlignRight},
    };
    for (int i = 0; i < 5; ++i) {
        const Column& column = *columns.ColumnAt(i);
        EXPECT_EQ(column.GetFieldFormat().Type(), rows[i].type) << i;
        EXPECT_EQ(column.GetFieldFormat().MaxLength(), rows[i].maxLength) << i;
        EXPECT_EQ(column.GetFieldFormat().Capitals(), rows[i].capitals) << i;
        EXPECT_EQ(column.Width(), rows[i].width) << i;
        EXPECT_EQ(column.isSystem(), rows[i].system) << i;
        EXPECT_EQ(column.Alignment(), rows[i].alignment) << i;
        EXPECT_EQ(column.isVisible(), 1) << i;
    }
}

TEST_F(ReportChartTest, SavedChartsLoadAlikeAndAGroupWithoutTheChartDoesNot) {
    ReportChartWorksheet* chart = New<ReportChartWorksheet>();
    SheetCells* window = chart->FindSheetWindow(kChart);
    ASSERT_EQ(window->SetCell(0, ChartColumn::Group, String("a1"), 0), 1);
    // Any mark such as "x" typed into a switch is kept as "1", and this is the form expected after
    // loading.
    ASSERT_EQ(window->SetCell(0, ChartColumn::HoldLine, String("x"), 0), 1);
    EXPECT_EQ(chart->isModified(), 1);
    ReportChartWorksheet* loaded = SaveAndReopen(chart, "chart.ac2");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Cell(loaded, kChart, 0, ChartColumn::Group), "A1");
    EXPECT_EQ(Cell(loaded, kChart, 0, ChartColumn::HoldLine), "1");
    EXPECT_EQ(Ids(Table(loaded, kChart).DisplayColumns()), (std::vector<int>{31, 2, 33, 35, 36}));
    EXPECT_EQ(loaded->isModified(), 0);

    // The same group without the window of table 100.
    loaded->DeleteSheetWindow(kChart);
    // Writing a chart without its table still succeeds. The refusal comes at loading, so both
    // results are checked, and the worksheet is closed in between.
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("empty.ac2"), loaded), 1);
    m_frame->RemoveWorksheet(loaded);
    EXPECT_EQ(Open("empty.ac2"), nullptr);
}

TEST_F(ReportChartTest, OldChartLinesFillTheTableWithTrimmedFieldsAndTheirSwitches) {
    // The CR LF sits inside the description on purpose: lines must be cut by their fixed length
    // and not at the first line end, or this line would break in two.
    std::string description = "Assets\r\n  and more";
    std::string second = OldLine("b2", "caf\xE9", "tot", ' ', '0');
    // The first line has 'X' at one switch and '0' at the other; the second has a blank and '0'.
    // Of these, 'X' alone turns a switch on.
    WriteBytes("rep.pr1", OldChart("    2", "V1000",
                                   {OldLine("a1", description, "TOTAL", 'X', '0'), second}));
    Worksheet* chart = Open("rep.pr1");
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(dynamic_cast<ReportChartWorksheet*>(chart), nullptr);
    ASSERT_EQ(Table(chart, kChart).LineCount(), 3);
    // The control bytes go, the blanks at the end go; "TOTAL" is cut at its four positions.
    EXPECT_EQ(Cell(chart, kChart, 0, ChartColumn::Group), "A1");
    EXPECT_EQ(Cell(chart, kChart, 0, ChartColumn::Description), "Assets  and more");
    EXPECT_EQ(Cell(chart, kChart, 0, ChartColumn::TotalGroup), "TOTA");
    EXPECT_EQ(Cell(chart, kChart, 0, ChartColumn::TotalOnly), "1");
    EXPECT_EQ(Cell(chart, kChart, 0, ChartColumn::HoldLine), "");
    // Bytes above 127 stay as they are.
    EXPECT_EQ(Cell(chart, kChart, 1, ChartColumn::Description), "caf\xE9");
    EXPECT_EQ(Cell(chart, kChart, 1, ChartColumn::TotalOnly), "");
    EXPECT_EQ(Cell(chart, kChart, 2, ChartColumn::Group), "");
    // A converted chart counts as modified although nobody has typed in it, unlike a new or a
    // loaded one.
    EXPECT_EQ(chart->isModified(), 1);
}

TEST_F(ReportChartTest, ACountOfNoneOrNoNumberGivesTheEmptyChart) {
    // The file does hold a line "a1", yet a count of zero, of letters or below zero must keep it
    // from being read, leaving the one empty line of a new chart.
    for (const char* count : {"    0", "  abc", "   -3"}) {
        WriteBytes("zero.pr1", OldChart(count, "V1000", {OldLine("a1", "x", "", ' ', ' ')}));
        Worksheet* chart = Open("zero.pr1");
        ASSERT_NE(chart, nullptr) << count;
        EXPECT_EQ(Table(chart, kChart).LineCount(), 1) << count;
        EXPECT_EQ(Cell(chart, kChart, 0, ChartColumn::Group), "") << count;
        m_frame->RemoveWorksheet(chart);
    }
}

TEST_F(ReportChartTest, AWrongMarkOrACutLineGivesNoWorksheet) {
    WriteBytes("mark.pr1", OldChart("    1", "V1001", {OldLine("a1", "x", "", ' ', ' ')}));
    EXPECT_EQ(Open("mark.pr1"), nullptr);
    // The shell adds its own message on the failed open after the import's.
    const std::vector<std::string> messages = Messages();
    // The import's message must come first; the size is asserted before front(), which is
    // undefined on an empty vector.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), kit::ResourceString(kStrIncompatibleWorksheet));
    std::string cut = OldChart("    2", "V1000", {OldLine("a1", "x", "", ' ', ' '), OldLine("b", "y", "", ' ', ' ')});
    // The whole file has 91 + 2 * 81 = 253 bytes. Cut to 243, its last line keeps 71 of 81 bytes.
    // The complete first line must not lead to a half filled chart: no worksheet stays open.
    cut.resize(cut.size() - 10);
    WriteBytes("cut.pr1", cut);
    EXPECT_EQ(Open("cut.pr1"), nullptr);
    EXPECT_EQ(m_frame->OpenWorksheetAt(0), nullptr);
    // The old files are only read.
    EXPECT_EQ(std::filesystem::file_size(SystemPath("cut.pr1")), cut.size());
}

TEST_F(ReportChartTest, TheChartIsNamedAfterTheOldFileUnlessThatNameIsTaken) {
    std::filesystem::create_directory(SystemPath("My Charts"));
    // A count of zero is enough here, since the name alone is tested and does not depend on the
    // lines.
    const std::string old = OldChart("    0", "V1000", {});
    WriteBytes("My Charts/rep.pr1", old);
    Worksheet* chart = Open("My Charts/rep.pr1");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(std::string(chart->FileName().View()), SystemPath("My Charts/rep.PR2"));
    m_frame->RemoveWorksheet(chart);
    // Either spelling must count as taken, so the comparison with existing names ignores case even
    // where the file system does not. The file holds a single "x": its presence decides, not its
    // content.
    for (const char* taken : {"rep.pr2", "REP.PR2"}) {
        WriteBytes(std::string("My Charts/") + taken, "x");
        Worksheet* named = Open("My Charts/rep.pr1");
        ASSERT_NE(named, nullptr) << taken;
        EXPECT_EQ(std::string(named->FileName().View()).find(".PR2"), std::string::npos) << taken;
        m_frame->RemoveWorksheet(named);
        // Removed so that the next pass meets its own spelling alone.
        std::filesystem::remove(SystemPath(std::string("My Charts/") + taken));
    }
}

} // namespace
