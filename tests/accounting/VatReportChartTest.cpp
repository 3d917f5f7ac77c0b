// The VAT report's tables and commands over the whole report: a new and a loaded report, the
// running VAT (F9), the declaration chart with its groups and messages.
#include "VatReportFixture.h"

namespace {

namespace R = VatRecordColumn;
namespace K = VatCodeColumn;
namespace G = VatTotalsColumn;

// The focus depends on where the report comes from: a new one has no codes yet and opens on them,
// a loaded one opens on its records.
TEST_F(VatReportTest, ANewReportShowsItsThreeTablesAndFocusesTheCodesALoadedOneTheRecords) {
    EXPECT_EQ(m_frame->ActiveSheet(), m_codes);
    for (SheetCells* table : {m_codes, m_records, m_totals})
        EXPECT_EQ(table->LineCount(), 1);
    EXPECT_EQ(m_report->TableIdOfView(1), VatTable::Codes);
    EXPECT_EQ(m_report->TableIdOfView(2), VatTable::Records);
    EXPECT_EQ(m_report->TableIdOfView(3), VatTable::Totals);
    EXPECT_EQ(m_report->TableIdOfView(4), VatTable::Report);
    ExpectViews(m_report, {{VatTable::Records, 2, "Mv1", {1, 2, 3, 16, 6, 14, 12, 7, 8, 17, 9}},
                           {VatTable::Totals, 2, "Reports", {1, 3, 7, 8, 9}}});
    Codes({{"A", "22", "Sales"}});
    Records({{"A", "122"}});
    // The reopened report is an object of its own, so its tables are looked up again; m_records
    // still points into the first report.
    auto* loaded = SaveAndReopen(m_report, "vat.ac2");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(m_frame->ActiveSheet(), loaded->FindSheetWindow(VatTable::Records));
    EXPECT_EQ(std::string(loaded->VatBalance().View()), "22.00");
    EXPECT_EQ(CellOf(loaded->FindSheetWindow(VatTable::Records), 0, R::Vat), "22.00");
    // The balance and the split are in place after loading, yet the report must not count as
    // changed by it.
    EXPECT_EQ(loaded->isModified(), 0);
}

// Writing succeeds without the chart table; it is the loading that refuses the file, by returning
// null.
TEST_F(VatReportTest, AFileWithoutTheChartDoesNotLoad) {
    VatReportWorksheet* report = m_report;
    (void)report->RemoveSheetWindow(VatTable::Totals);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("broken.ac2"), report), 1);
    m_frame->RemoveWorksheet(report);
    EXPECT_EQ(m_frame->LoadWorksheet(PathOf("broken.ac2")), nullptr);
}

// Each line adds its VAT to the running value above it: 122 at 22 gives 22.00, 110 at -10 takes 10
// away and leaves 12.00, 105 at 5 adds 5 for 17.00. A line without a code carries the value on
// unchanged.
TEST_F(VatReportTest, RecomputeTotalsWritesTheRunningVatFromTheRoundedLineAbove) {
    Codes({{"22", "22", ""}, {"10", "-10", ""}, {"5", "5", ""}});
    Records({{"22", "122"}, {"10", "110"}, {"5", "105"}, {"", ""}});
    m_report->RecomputeTotals();
    const char* expected[] = {"22.00", "12.00", "17.00", "17.00"};
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(Record(line, R::RunningVat), expected[line]) << line;
}

// The minus of "-X" stays in the cell but is left out when the code is looked up, so the line gets
// the description of X.
TEST_F(VatReportTest, AChartLineTakesItsCodesDescriptionAndEmptiesItsAmountsButTheGross) {
    Codes({{"X", "22", "Sales"}});
    Fill(m_totals, {{"", "", "", "", "", "99"}}, {G::TotalGroup, G::Code, G::Description, G::Group, G::Rate, G::Gross});
    // Net is filled before the code is typed, because it is the change of the code that has to
    // empty it; the 99 in Gross must survive the same change.
    ASSERT_EQ(m_totals->SetCell(0, G::Net, String("5"), 0), 1);
    ASSERT_EQ(m_totals->SetCell(0, G::Code, String("-X"), 0), 1);
    EXPECT_EQ(CellOf(m_totals, 0, G::Code), "-X");
    EXPECT_EQ(CellOf(m_totals, 0, G::Description), "Sales");
    EXPECT_EQ(CellOf(m_totals, 0, G::Net), "");
    EXPECT_EQ(CellOf(m_totals, 0, G::Gross), "99.00");

    // A code cleared, or typed over with blanks, takes its description with it and names nothing.
    for (const char* cleared : {"", "  "}) {
        ASSERT_EQ(m_totals->SetCell(0, G::Code, String("-X"), 0), 1);
        // The messages are dropped after "-X" is put back, so the count below covers just the
        // clearing of the code.
        ClearMessages();
        ASSERT_EQ(m_totals->SetCell(0, G::Code, String(cleared), 0), 1);
        EXPECT_EQ(CellOf(m_totals, 0, G::Code), "") << '"' << cleared << '"';
        EXPECT_EQ(CellOf(m_totals, 0, G::Description), "") << '"' << cleared << '"';
        EXPECT_EQ(MessagesWith(kStrVatCodeNotFound), 0) << '"' << cleared << '"';
    }
}

// X and -Y into group A, as the declaration shows them, beside the faulty lines: a code without
// GR, a code with a TotGR, an unknown code.
TEST_F(VatReportTest, TheChartAddsUpItsGroupsWithNegatedCodesAndReportsItsFaults) {
    // X splits 122 into 100 and 22, Y splits 55 into 50 and 5. The chart lines below are built
    // from these amounts.
    Codes({{"X", "22", "Sales"}, {"Y", "10", "Food"}});
    Records({{"X", "122"}, {"Y", "55"}});
    Fill(m_totals,
         {{"", "X", "A"}, {"", "-Y", "A"}, {"A", "", ""}, {"", "X", ""}, {"B", "X", "C"}, {"", "Q", "A"}, {"C", "", ""}},
         {G::TotalGroup, G::Code, G::Group});
    // Cleared after the filling, so the messages counted at the end come from the recompute alone.
    ClearMessages();
    m_report->RecomputeTotals();
    const struct {
        int line;
        const char *gross, *net, *vat, *rate;
    } lines[] = {{0, "122.00", "100.00", "22.00", "22.00"},
                 {1, "-55.00", "-50.00", "-5.00", "10.00"},
                 {2, "67.00", "50.00", "17.00", "34.00"},
                 {3, "122.00", "100.00", "22.00", "22.00"},
                 {5, "", "", "", ""}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        EXPECT_EQ(CellOf(m_totals, l.line, G::Gross), l.gross);
        EXPECT_EQ(CellOf(m_totals, l.line, G::Net), l.net);
        EXPECT_EQ(CellOf(m_totals, l.line, G::Vat), l.vat);
        EXPECT_EQ(CellOf(m_totals, l.line, G::Rate), l.rate);
    }
    EXPECT_EQ(MessagesWith(kStrVatCodeWithoutGroup), 1);
    EXPECT_EQ(MessagesWith(kStrVatCodeWithTotalGroup), 1);
    EXPECT_EQ(MessagesWith(kStrVatCodeNotFound), 1);
}

} // namespace
