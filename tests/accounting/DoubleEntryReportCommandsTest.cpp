// The report commands in a frame, offscreen: where the chart of report 1 is looked for, what is
// left open, and the charts that give a message instead of a report.
#include "tests/accounting/AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/charts/CurrencyReportChartWorksheet.h"
#include "accounting/charts/ReportChartWorksheet.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "core/files/DiskFile.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"

namespace {

using namespace ChartColumn;

// Runs the report commands on an accounting with one account, 1000, in group A with the opening
// 10. A test writes chart files, names one with UseChart, computes the report and reads it back
// through ReportGroups. The number of worksheets in the frame tells whether a chart opened for the
// report was closed again, and the last message tells why no report came.
class DoubleEntryReportCommandsTest : public AccountingTest {
protected:
    void SetUp() override {
        AccountingTest::SetUp();
        m_book = New<DoubleEntryWorksheet>();
        // The accounting is named without being saved; the name supplies the folder in which a
        // bare chart name is looked for.
        m_book->SetFileName(PathOf("book.ac2"));
        SheetCells* accounts = m_book->FindSheetWindow(AccountingTable::Accounts);
        ASSERT_EQ(accounts->SetCell(0, AccountColumn::Account, String("1000"), 0), 1);
        ASSERT_EQ(accounts->SetCell(0, AccountColumn::Group1, String("A"), 0), 1);
        ASSERT_EQ(accounts->SetCell(0, AccountColumn::Aperture, String("10"), 0), 1);
    }
    void UseChart(const String& name) { m_book->Parameters().SetText(DoubleEntryFamily::ReportFile1Field, name); }
    // An account line has no GR and a chart line no Account, so joining the two cells gives
    // whichever is filled. Without a report window the list is empty.
    std::vector<std::string> ReportGroups() const {
        std::vector<std::string> groups;
        const SheetWindow* report = m_book->FindGridWindow(AccountingTable::Report);
        for (int i = 0; report && i < report->LineCount(); ++i)
            groups.push_back(Cell(m_book, AccountingTable::Report, i, Group) +
                             Cell(m_book, AccountingTable::Report, i, AccountColumn::Account));
        return groups;
    }

    DoubleEntryWorksheet* m_book = nullptr;
};

// First the chart is read from its file and closed again, so one worksheet is left. Then it is
// open and changed, and the report must follow the changed cells and leave it open.
TEST_F(DoubleEntryReportCommandsTest, ALoadedChartIsClosedAndAnOpenOneUsedAsItStands) {
    WriteChart<ReportChartWorksheet>(PathOf("rep.pr2"), {{"A", "T"}, {"T", ""}});
    // A bare name is found in the accounting's folder.
    UseChart(String("rep.pr2"));
    m_book->ComputeReport1();
    EXPECT_EQ(ReportGroups(), (std::vector<std::string>{"1000", "A", "T"}));
    EXPECT_EQ(m_frame->WorksheetCount(), 1);
    EXPECT_EQ(std::string(m_book->FindGridWindow(AccountingTable::Report)->Title().View()), "Report");
    EXPECT_TRUE(m_book->FindGridWindow(AccountingTable::Report)->isVisible());

    Worksheet* chart = m_frame->LoadWorksheet(PathOf("rep.pr2"));
    ASSERT_NE(chart, nullptr);
    // T becomes Z in the open chart alone; the file still says T. Line A now totals into a code
    // that no line has, and Z receives nothing and is left out, hence 1000 and A.
    ASSERT_EQ(chart->FindSheetWindow(AccountingTable::Chart)->SetCell(1, Group, String("Z"), 0), 1);
    UseChart(PathOf("rep.pr2"));
    m_book->ComputeReport1();
    EXPECT_EQ(ReportGroups(), (std::vector<std::string>{"1000", "A"}));
    EXPECT_EQ(m_frame->WorksheetCount(), 2);
}

// In each case no report window may appear and the chart must not stay open, also where the file
// loads and is turned down later, as with the loop.
TEST_F(DoubleEntryReportCommandsTest, ChartsThatGiveAMessageInsteadOfAReport) {
    WriteChart<CurrencyReportChartWorksheet>(PathOf("currency.pr2"), {{"A", ""}});
    WriteChart<ReportChartWorksheet>(PathOf("loop.pr2"), {{"A", "B"}, {"B", "A"}});
    const struct {
        const char* name;
        String file;
        int message;
    } cases[] = {
        {"an empty name", String(), kStrReportNotFound},
        {"a missing file", PathOf("none.pr2"), kStrReportNotFound},
        {"a folder", PathOf(""), kStrReportNotFound},
        {"a multicurrency chart", PathOf("currency.pr2"), kStrNotReportChart},
        {"a loop in the GRT codes", PathOf("loop.pr2"), kStrInfiniteRecursion},
    };
    for (const auto& c : cases) {
        // Without this a message from the case before could satisfy the check.
        ClearMessages();
        UseChart(c.file);
        m_book->ComputeReport1();
        EXPECT_TRUE(LastMessageHas(c.message)) << c.name;
        EXPECT_EQ(m_book->FindGridWindow(AccountingTable::Report), nullptr) << c.name;
        EXPECT_EQ(m_frame->WorksheetCount(), 1) << c.name;
    }
}

TEST_F(DoubleEntryReportCommandsTest, TheIncomeAndBalanceSheetComesFromTotals) {
    // The class decides the line of Totals under which the account is listed; no chart file is
    // named in this test.
    ASSERT_EQ(m_book->FindSheetWindow(AccountingTable::Accounts)->SetCell(0, AccountColumn::Class, String("3"), 0), 1);
    EXPECT_EQ(m_book->MenuCommand(MenuCommandEvt(kCmdIncomeBalanceSheet, 0)), 1);
    EXPECT_EQ(ReportGroups(), (std::vector<std::string>{"1", "2", "UT1", "1000", "3", "4", "UT2", "DIFF", "5", "6"}));
    EXPECT_EQ(Cell(m_book, AccountingTable::Report, 7, AccountColumn::Aperture), "10.00");
}

} // namespace
