// The reports from report charts on the door's doubles: accounts listed above the chart line of
// their code and summed into it and into the lines it totals into, Tot. only and Hold Line, two
// lines of one code, a loop in the GRT codes and the income and balance sheet on Totals.
#include "tests/accounting/PostingFixture.h"

#include "accounting/charts/ReportChartWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "core/text/TaggedText.h"

#include <vector>

namespace {

using namespace AccountColumn;

// A report line as the user reads it: its GR, Account, GRT, Hold Line, Aperture and Budget.
struct ReportLine {
    std::string group, account, totalGroup, hold, aperture, budget;
    bool operator==(const ReportLine&) const = default;
};

void PrintTo(const ReportLine& line, std::ostream* out) {
    *out << "{" << line.group << "|" << line.account << "|" << line.totalGroup << "|" << line.hold << "|"
         << line.aperture << "|" << line.budget << "}";
}

// A chart line: GR, GRT, Tot. only, Hold Line.
struct ChartRow {
    const char *group, *totalGroup;
    int totalOnly, hold;
};

class DoubleEntryReportTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        const int decimals = m_book.AmountDecimals();
        m_report = std::make_unique<SheetCellsDouble>(m_book, AccountingTable::Report, m_book.ReportColumns(decimals),
                                                      ChartColumn::Group);
        m_chart = std::make_unique<SheetCellsDouble>(m_chartBook, AccountingTable::Chart,
                                                     m_chartBook.ChartColumns(decimals), ChartColumn::Group);
    }
    void Chart(std::initializer_list<ChartRow> rows) {
        for (const ChartRow& row : rows) {
            const int line = m_chart->LineCount();
            ASSERT_EQ(m_chart->AppendLine(), 1);
            const std::pair<int, const char*> cells[] = {{ChartColumn::Group, row.group},
                                                         {ChartColumn::TotalGroup, row.totalGroup},
                                                         {ChartColumn::TotalOnly, row.totalOnly ? "1" : ""},
                                                         {ChartColumn::HoldLine, row.hold ? "1" : ""}};
            for (const auto& [column, text] : cells)
                if (*text) {
                    ASSERT_EQ(m_chart->SetCell(line, column, String(text), 0), 1);
                }
        }
    }
    // An account with its report 1 group, Aperture and Budget.
    void AddAccount(const char* code, const char* group, const char* aperture, const char* budget) {
        AddAccounts({{code, ""}});
        const int line = m_accounts->LineCount() - 1;
        for (const auto& [column, text] : {std::pair{Group1, group}, {Aperture, aperture}, {Budget, budget}})
            ASSERT_EQ(m_accounts->SetCell(line, column, String(text), 0), 1);
    }
    std::vector<ReportLine> Report(int kind = DoubleEntryFamily::kReport1Kind, SheetCells* chart = nullptr) {
        const LineList lines((chart ? chart : m_chart.get())->Lines());
        m_built = m_book.BuildReport(m_report.get(), lines, m_accounts.get(), kind, m_book.ReportAmountColumns());
        std::vector<ReportLine> report;
        for (int i = 0; i < m_report->LineCount(); ++i)
            report.push_back({Cell(*m_report, i, ChartColumn::Group), Cell(*m_report, i, Account),
                              Cell(*m_report, i, ChartColumn::TotalGroup), Cell(*m_report, i, ChartColumn::HoldLine),
                              Cell(*m_report, i, Aperture), Cell(*m_report, i, Budget)});
        return report;
    }

    ReportChartWorksheet m_chartBook{nullptr};
    std::unique_ptr<SheetCellsDouble> m_report, m_chart;
    int m_built = -1;
};

TEST_F(DoubleEntryReportTest, AccountsAreListedAboveTheirLineWhichTotalsIntoTheLinesAbove) {
    Chart({{"A", "T", 0, 0}, {"T", "", 0, 0}});
    AddAccount("1000", "A", "10", "1");
    AddAccount("2000", "A", "5.5", "2");
    AddAccount("3000", "", "99", "9");
    EXPECT_EQ(Report(), (std::vector<ReportLine>{{"", "1000", "A", "1", "10.00", "1.00"},
                                                 {"", "2000", "A", "1", "5.50", "2.00"},
                                                 {"A", "", "T", "1", "15.50", "3.00"},
                                                 {"T", "", "", "1", "15.50", "3.00"}}));
    EXPECT_EQ(m_built, 1);
    // Every amount column from Aperture to Partial end is summed; no order key or level is left.
    for (int column = Aperture; column <= PartialEnd; ++column) {
        const long double sum = String(AccountCell("1000", column).c_str()).ToReal() +
                                String(AccountCell("2000", column).c_str()).ToReal();
        EXPECT_EQ(String(Cell(*m_report, 3, column).c_str()).ToReal(), sum) << column;
    }
    for (int i = 0; i < m_report->LineCount(); ++i)
        for (const int column : {251, 252})
            EXPECT_TRUE(m_report->Lines().At(i)->CellView(column).empty()) << i;
}

TEST_F(DoubleEntryReportTest, TotalOnlyHidesTheAccountsAndHoldLineKeepsAnEmptyLine) {
    Chart({{"A", "T", 1, 0}, {"T", "", 0, 0}, {"E", "", 0, 0}, {"H", "", 0, 1}, {"L", "U", 0, 0}, {"U", "", 0, 0}});
    AddAccount("1000", "A", "10", "");
    AddAccount("2000", "A", "5", "");
    EXPECT_EQ(Report(), (std::vector<ReportLine>{{"A", "", "T", "1", "15.00", ""},
                                                 {"T", "", "", "1", "15.00", ""},
                                                 {"H", "", "", "1", "", ""},
                                                 {"U", "", "", "1", "", ""}}));
}

TEST_F(DoubleEntryReportTest, TwoLinesOfOneCodeTakeTheAccountsOnTheFirst) {
    Chart({{"A", "", 0, 0}, {"A", "", 0, 1}});
    AddAccount("1000", "A", "10", "");
    EXPECT_EQ(Report(), (std::vector<ReportLine>{{"", "1000", "A", "1", "10.00", ""},
                                                 {"A", "", "", "1", "10.00", ""},
                                                 {"A", "", "", "1", "", ""}}));
}

TEST_F(DoubleEntryReportTest, ALoopInTheTotalCodesStopsWithItsMessage) {
    Chart({{"A", "B", 0, 0}, {"B", "C", 0, 0}, {"C", "A", 0, 0}});
    AddAccount("1000", "A", "10", "");
    (void)Report();
    EXPECT_EQ(m_built, 0);
    ASSERT_FALSE(m_book.KeptMessages().empty());
    EXPECT_NE(std::string(m_book.KeptMessages().back().View()).find("Infinite recursion"), std::string::npos);
}

TEST_F(DoubleEntryReportTest, TheIncomeAndBalanceSheetAttachesAccountsByClassToTotals) {
    // The default lines of Totals from line 2 on total into their results and are held.
    const char* totalGroups[] = {"UT1", "UT1", "DIFF", "UT2", "UT2", "DIFF", "", "", ""};
    for (int line = 2; line < 11; ++line) {
        ASSERT_EQ(m_totals->SetCell(line, ChartColumn::HoldLine, String("1"), 0), 1);
        if (*totalGroups[line - 2]) {
            ASSERT_EQ(m_totals->SetCell(line, ChartColumn::TotalGroup, String(totalGroups[line - 2]), 0), 1);
        }
    }
    AddAccounts({{"COSTS", "3"}, {"SALES", "4"}});
    ASSERT_EQ(m_accounts->SetCell(0, Aperture, String("40"), 0), 1);
    ASSERT_EQ(m_accounts->SetCell(1, Aperture, String("-70"), 0), 1);
    std::vector<std::string> lines;
    for (const ReportLine& line : Report(DoubleEntryFamily::kIncomeBalanceSheetKind, m_totals.get()))
        lines.push_back(line.group + line.account + ":" + line.aperture);
    // The class lines carry their accounts, UT2 both, DIFF UT2; the held lines stay empty; the
    // two checks (no GR, not held) are left out.
    EXPECT_EQ(lines, (std::vector<std::string>{"1:", "2:", "UT1:", "COSTS:40.00", "3:40.00", "SALES:-70.00",
                                               "4:-70.00", "UT2:-30.00", "DIFF:-30.00", "5:", "6:"}));
}

} // namespace
