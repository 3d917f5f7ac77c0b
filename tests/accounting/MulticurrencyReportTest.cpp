// The multicurrency accounting's reports in a frame, offscreen, where they differ from the double
// entry's on the shared engine: the currency report chart they accept, their own messages naming
// the chart as tried, the "Prospect" window, the currency columns copied into the listed accounts
// but never totalled, and the income and balance sheet on Totals, the same each time.
#include "MulticurrencyFrameFixture.h"

#include "accounting/charts/CurrencyReportChartWorksheet.h"
#include "accounting/charts/ReportChartWorksheet.h"
#include "core/files/DiskFile.h"

namespace {

namespace A = AccountColumn;
namespace C = ChartColumn;

class MulticurrencyReportTest : public MulticurrencyFrameTest {
protected:
    void SetUp() override {
        MulticurrencyFrameTest::SetUp();
        m_book->SetFileName(PathOf("book.ac2"));
        Put(AccountingTable::Accounts, 2, A::Group1, "A");
        Put(AccountingTable::Accounts, 5, A::Group1, "A");
    }
    void UseChart(const String& name) { m_book->Parameters().SetText(MC::ReportFile1Field, name); }
    // The report's lines: GR, Account, GRT, Currency, ApertureCurrency, BalanceCurrency, Aperture,
    // Calculated Balance.
    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines;
        const SheetWindow* report = m_book->FindGridWindow(AccountingTable::Report);
        for (int i = 0; report && i < report->LineCount(); ++i) {
            std::string text;
            for (const int column : {C::Group, A::Account, C::TotalGroup, A::Currency, A::ApertureCurrency,
                                     A::BalanceCurrency, A::Aperture, A::CalculatedBalance})
                text += Cell(m_book, AccountingTable::Report, i, column) + "|";
            lines.push_back(text);
        }
        return lines;
    }
    static std::string Quoted(const String& text) { return "\"" + std::string(text.View()) + "\" "; }
    std::string ReportTitle() const {
        return std::string(m_book->FindGridWindow(AccountingTable::Report)->Title().View());
    }
};

TEST_F(MulticurrencyReportTest, ACurrencyChartListsTheAccountsInTheirCurrenciesAndTotalsTheBasicAmounts) {
    WriteChart<CurrencyReportChartWorksheet>(PathOf("rep.pr2"), {{"A", "T"}, {"T", ""}});
    Command(kCmdGroupTotals);
    ASSERT_EQ(Account("USD1", A::CalculatedBalance), "750.00");
    UseChart(String("rep.pr2"));
    Command(kCmdReport1);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"|BANK|A|CHF|1000.00|1000.00|1000.00|1000.00|",
                                                       "|USD1|A|USD|500.00|500.00|750.00|750.00|",
                                                       "A||T||||1750.00||", "T||||||1750.00||"}));
    EXPECT_EQ(ReportTitle(), "Prospect");
    EXPECT_TRUE(m_book->FindGridWindow(AccountingTable::Report)->isVisible());
    EXPECT_EQ(m_frame->WorksheetCount(), 1);

    // An open chart is used as it stands, unsaved, and stays open.
    Worksheet* chart = m_frame->LoadWorksheet(PathOf("rep.pr2"));
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->FindSheetWindow(AccountingTable::Chart)->SetCell(0, C::TotalGroup, String(""), 0), 1);
    Command(kCmdReport1);
    EXPECT_EQ(ReportLines().back(), "A||||||1750.00||");
    EXPECT_EQ(m_frame->WorksheetCount(), 2);
}

TEST_F(MulticurrencyReportTest, ChartsThatGiveAMessageInsteadOfAReport) {
    WriteChart<ReportChartWorksheet>(PathOf("double.pr2"), {{"A", ""}});
    WriteChart<CurrencyReportChartWorksheet>(PathOf("loop.pr2"), {{"A", "B"}, {"B", "A"}});
    const struct {
        const char* name;
        String file;
        int message;
        std::string value; // what the message begins with
    } cases[] = {
        {"an empty name", String(), kStrCurrencyReportNotFound, kit::ResourceString(kStrCurrencyReportNotFound)},
        {"a missing file", PathOf("none.pr2"), kStrCurrencyReportNotFound, Quoted(PathOf("none.pr2"))},
        {"a folder", PathOf(""), kStrCurrencyReportNotFound, Quoted(FullPath(PathOf("")))},
        {"a double entry chart", PathOf("double.pr2"), kStrCurrencyNotReportChart, Quoted(PathOf("double.pr2"))},
        {"a loop in the GRT codes", PathOf("loop.pr2"), kStrInfiniteRecursion, "\"A\" "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        UseChart(c.file);
        Command(kCmdReport1);
        // The message names the chart as tried; a load that failed has said why before it.
        ASSERT_FALSE(Messages().empty());
        EXPECT_TRUE(LastMessageHas(c.message)) << Messages().back();
        EXPECT_EQ(Messages().back().substr(0, c.value.size()), c.value);
        EXPECT_EQ(m_book->FindGridWindow(AccountingTable::Report), nullptr);
        EXPECT_EQ(m_frame->WorksheetCount(), 1);
    }
}

TEST_F(MulticurrencyReportTest, TheIncomeAndBalanceSheetComesFromTotalsTheSameEachTime) {
    Put(AccountingTable::Recordings, 0, RecordingColumn::Debit, "COSTS");
    Put(AccountingTable::Recordings, 0, RecordingColumn::Credit, "BANK");
    Put(AccountingTable::Recordings, 0, RecordingColumn::Amount, "40");
    const std::vector<std::string> totals = Derived();
    Command(kCmdIncomeBalanceSheet);
    const std::vector<std::string> first = ReportLines();
    Command(kCmdIncomeBalanceSheet);
    EXPECT_EQ(ReportLines(), first);
    EXPECT_EQ(Derived(), totals);
    EXPECT_EQ(ReportTitle(), "Prospect");
    std::vector<std::string> groups;
    for (const std::string& line : first)
        groups.push_back(line.substr(0, line.find('|', line.find('|') + 1)));
    EXPECT_EQ(groups, (std::vector<std::string>{"|VATD", "|BANK", "|USD1", "1|", "|VATC", "|EUR1", "2|", "UT1|",
                                                "|COSTS", "3|", "|SALES", "4|", "UT2|", "DIFF|", "|.100", "5|",
                                                "6|"}));
}

} // namespace
