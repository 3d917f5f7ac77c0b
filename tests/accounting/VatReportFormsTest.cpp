// The VAT report's lists in the report table, in a frame: code forms opened by a double click and
// printed one job per code, the expanded totals and the declaration's totals; and the union.
#include "PrintCounting.h"
#include "VatReportFixture.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"

namespace {

namespace R = VatRecordColumn;
namespace G = VatTotalsColumn;

using PrintingReport = PrintCounting<VatReportWorksheet, VatTable::Report>;

class VatReportFormsTest : public VatReportTest {
protected:
    // The setup of VatReportTest is passed over because it would make a plain report. Its steps
    // are repeated here with the counting report, and m_report is pointed at the same object so
    // the inherited helpers work on it.
    void SetUp() override {
        AccountingTest::SetUp();
        m_printing = new PrintingReport(m_frame.get());
        m_printing->CreateTables();
        m_frame->AddWorksheet(m_printing);
        m_report = m_printing;
        m_codes = m_report->FindSheetWindow(VatTable::Codes);
        m_records = m_report->FindSheetWindow(VatTable::Records);
        m_totals = m_report->FindSheetWindow(VatTable::Totals);
        Codes({{"X", "22", "Sales"}, {"Y", "10", "Food"}, {"Z", "4", "Books"}});
        Records({{"X", "122"}, {"Y", "55"}, {"X", "61"}});
        // The two X records share an account and the Y record has none, so the form by account
        // lists the same lines as the form of X.
        ASSERT_EQ(m_records->SetCell(0, R::Account1, String("BANK"), 0), 1);
        ASSERT_EQ(m_records->SetCell(2, R::Account1, String("BANK"), 0), 1);
    }
    SheetWindow* Form() const { return m_report->FindGridWindow(VatTable::Report); }
    std::string Title() const { return Form() ? std::string(Form()->Title().View()) : "(none)"; }
    // The form is checked on each pass, so without one the column comes back empty and nothing is
    // read through a null pointer.
    std::vector<std::string> FormColumn(int column) const {
        std::vector<std::string> cells;
        for (int i = 0; Form() && i < Form()->LineCount(); ++i)
            cells.push_back(CellOf(Form(), i, column));
        return cells;
    }
    using Column = std::vector<std::string>;

    PrintingReport* m_printing = nullptr;
};

TEST_F(VatReportFormsTest, ACodeFormListsTheCodesRecordsWithTheRunningVatAndABoldTotal) {
    m_report->CellDoubleClicked(m_records, 0, R::Code);
    EXPECT_EQ(Title(), " Sales");
    EXPECT_EQ(FormColumn(R::RunningVat), (Column{"22.00", "33.00", ""}));
    EXPECT_EQ(FormColumn(R::Amount), (Column{"122.00", "61.00", "183.00"}));
    EXPECT_EQ(FormColumn(R::Net), (Column{"100.00", "50.00", "150.00"}));
    EXPECT_EQ(FormColumn(R::Description), (Column{"", "", "Total"}));
    EXPECT_EQ(Form()->Lines().At(2)->FontStyle(), 1);

    m_report->CellDoubleClicked(m_records, 0, R::Account1);
    EXPECT_EQ(Title(), "ACCT_1 = BANK");
    EXPECT_EQ(FormColumn(R::Amount), (Column{"122.00", "61.00", "183.00"}));

    // The code is taken with its minus here, and no record carries "-X", so the form has an empty
    // title and a single empty line.
    ASSERT_EQ(m_totals->SetCell(0, G::Code, String("-X"), 0), 1);
    m_report->CellDoubleClicked(m_totals, 0, G::Code);
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(FormColumn(R::Amount), (Column{""}));
}

TEST_F(VatReportFormsTest, PrintAllCodeFormsPrintsOneJobPerCodeUntilOneIsCancelled) {
    // The raw pointer is released from its smart pointer before it is handed to the frame.
    auto* device = kit::test::MakeRecordingDevice({400, 600}, 254).release();
    m_frame->SetPrintingDevice(device);
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_report->PrintAllForms(VatReportWorksheet::kCodeFormKind), 3);
    // Books has no records and still gets its job: the jobs follow the codes, not the records.
    EXPECT_EQ(m_printing->titles, (std::vector<std::string>{" Sales", " Food", " Books"}));
    // The counter starts again so that the second job can be the cancelled one. The result counts
    // the one finished job, while two were started; the third is not tried.
    m_printing->jobs = 0;
    m_printing->cancelJob = 2;
    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_report->PrintAllForms(VatReportWorksheet::kCodeFormKind), 1);
    EXPECT_EQ(m_printing->jobs, 2);
}

// Each coded line yields its records, a total and an empty line. The group line A has no code and
// Z has no records, so neither adds lines, which leaves four for X and four for -X.
TEST_F(VatReportFormsTest, ExpandedTotalsListTheRecordsOfEveryCodedLineNegatedForMinus) {
    Fill(m_totals, {{"", "X", "A"}, {"", "-X", "A"}, {"A", "", ""}, {"", "Z", "A"}}, {G::TotalGroup, G::Code, G::Group});
    m_report->ExpandTotals();
    EXPECT_EQ(Title(), "Records as in tax reports");
    EXPECT_EQ(FormColumn(R::Code), (Column{"X", "X", "", "", "-X", "-X", "", ""}));
    EXPECT_EQ(FormColumn(R::Amount),
              (Column{"122.00", "61.00", "183.00", "", "-122.00", "-61.00", "-183.00", ""}));
    EXPECT_EQ(FormColumn(R::RunningVat), (Column{"22.00", "33.00", "", "", "-22.00", "-33.00", "", ""}));
    EXPECT_EQ(FormColumn(R::Description)[2], "Total X Sales");

    // Group A adds 183 for X and -183 for -X, and Z brings nothing. The sum of zero is shown as an
    // empty cell.
    m_report->RecomputeTotals();
    m_report->ShowDeclarationTotals();
    EXPECT_EQ(Title(), "Totals for the tax report");
    EXPECT_EQ(FormColumn(G::TotalGroup), (Column{"A"}));
    EXPECT_EQ(FormColumn(G::Gross), (Column{""}));
}

// The union of two reports takes the other's lines and rebuilds every sum; a refused one changes
// nothing.
TEST_F(VatReportFormsTest, AUnionRebuildsTheSumsARefusedOneLeavesThem) {
    auto* other = New<VatReportWorksheet>();
    Fill(other->FindSheetWindow(VatTable::Records), {{"Y", "110"}}, {R::Code, R::Amount});
    // With the calculation off, the amount of Y becomes 11 while its sum stays at 55. This stale
    // sum shows whether a union rebuilt anything.
    m_records->SetAutoCalculate(0);
    ASSERT_EQ(m_records->SetCell(1, R::Amount, String("11"), 0), 1);
    m_records->SetAutoCalculate(1);
    // A report refuses a union with itself, and the stale 55.00 proves that nothing was
    // recomputed.
    EXPECT_EQ(m_report->Union(m_report), 0);
    EXPECT_EQ(CodeCell("Y", VatCodeColumn::Amount), "55.00");
    EXPECT_EQ(m_report->Union(other), 1);
    // The rebuilt sum takes 11 from this report and 110 from the other. The balance adds the VAT
    // of the X records, 22 + 11, and of the Y records, 1 + 10.
    EXPECT_EQ(CodeCell("Y", VatCodeColumn::Amount), "121.00");
    EXPECT_EQ(Balance(), "44.00");
}

} // namespace
