// The VAT report as the user types: each record's gross amount split into VAT and net by its
// code's rate, the code's running totals and effective rate, the VAT balance, and what Shift+F9
// rebuilds after any run of edits.
#include "VatReportFixture.h"

#include "accounting/vatreport/AmountUnits.h"

#include "sheetview/CellSelection.h"

#include <random>

namespace {

namespace R = VatRecordColumn;
namespace K = VatCodeColumn;

TEST_F(VatReportTest, ARecordIsSplitByItsCodesRateAndPostedToTheCodeAndTheBalance) {
    const struct {
        const char *rate, *amount, *saleRate, *vat, *net, *gross, *realRate, *balance;
    } cases[] = {
        {"22", "122", "22.00", "22.00", "100.00", "122.00", "22.00", "22.00"},
        {"22", "100", "22.00", "18.03", "81.97", "100.00", "22.00", "18.03"},
        {"-10", "110", "-10.00", "10.00", "100.00", "110.00", "10.00", "-10.00"},
        {"22", "-122", "22.00", "-22.00", "-100.00", "-122.00", "22.00", "-22.00"},
        {"", "50", "", "", "50.00", "50.00", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + "/" + c.amount);
        // Every case gets a report of its own, so the totals of the case before cannot add to its
        // code or balance.
        VatReportWorksheet* report = New<VatReportWorksheet>();
        SheetCells* codes = report->FindSheetWindow(VatTable::Codes);
        SheetCells* records = report->FindSheetWindow(VatTable::Records);
        // The code must stand in the chart before the record is typed, because the record takes
        // its rate when it is posted.
        Fill(codes, {{"X", c.rate, "Sales"}}, {K::Code, K::Rate, K::Description});
        Fill(records, {{"X", c.amount}}, {R::Code, R::Amount});
        EXPECT_EQ(CellOf(records, 0, R::Rate), c.saleRate);
        EXPECT_EQ(CellOf(records, 0, R::Vat), c.vat);
        EXPECT_EQ(CellOf(records, 0, R::Net), c.net);
        EXPECT_EQ(CellOf(codes, 0, K::Amount), c.gross);
        EXPECT_EQ(CellOf(codes, 0, K::Net), c.net);
        EXPECT_EQ(CellOf(codes, 0, K::Vat), c.vat);
        // The effective rate agrees with the code's rounded totals: 18.03 / 81.97 gives 22.00
        // again. It carries no sign, so the code at -10 shows 10.00.
        EXPECT_EQ(CellOf(codes, 0, K::RealRate), c.realRate);
        EXPECT_EQ(std::string(report->VatBalance().View()), c.balance);
        m_frame->RemoveWorksheet(report);
    }
}

// A contribution has to leave the old totals before the new one is added. After the amount goes
// from 122 to 244, code A shows 244.00 and not 366.00, and after the change to code B nothing is
// left on A.
TEST_F(VatReportTest, AChangedAmountOrCodeMovesTheContribution) {
    Codes({{"A", "22", "Sales"}, {"B", "10", "Food"}});
    Records({{"A", "122"}});
    ASSERT_EQ(m_records->SetCell(0, R::Amount, String("244"), 0), 1);
    EXPECT_EQ(CodeCell("A", K::Amount), "244.00");
    EXPECT_EQ(CodeCell("A", K::Net), "200.00");
    EXPECT_EQ(CodeCell("A", K::Vat), "44.00");
    EXPECT_EQ(Balance(), "44.00");
    ASSERT_EQ(m_records->SetCell(0, R::Code, String("B"), 0), 1);
    // A code whose last record has gone shows blank cells, not 0.00, and has no effective rate
    // either.
    EXPECT_EQ(CodeCell("A", K::Amount), "");
    EXPECT_EQ(CodeCell("A", K::RealRate), "");
    EXPECT_EQ(CodeCell("B", K::Amount), "244.00");
    EXPECT_EQ(Record(0, R::Rate), "10.00");
    // The record is split anew at the rate of its new code: 244 * 10 / 110 = 22.18.
    EXPECT_EQ(Record(0, R::Vat), "22.18");
    EXPECT_EQ(Balance(), "22.18");
}

// An entry with an unknown code is kept, not refused: the code stays in its cell, one message
// names the problem, and the amount counts as net. With no rate there is no VAT, so the balance
// stays blank.
TEST_F(VatReportTest, AnUnknownCodeIsReportedAndKeepsItsWholeAmountNet) {
    Codes({{"A", "22", "Sales"}});
    Records({{"Q", "122"}});
    EXPECT_EQ(MessagesWith(kStrVatCodeNotFound), 1);
    EXPECT_EQ(Record(0, R::Code), "Q");
    EXPECT_EQ(Record(0, R::Net), "122.00");
    EXPECT_EQ(Record(0, R::Vat), "");
    EXPECT_EQ(Record(0, R::Rate), "");
    EXPECT_EQ(Balance(), "");
    EXPECT_EQ(CodeCell("A", K::Amount), "");
}

TEST_F(VatReportTest, WithAutomaticCalculationOffNothingIsDerived) {
    Codes({{"A", "22", "Sales"}});
    // The switch is set on the Records alone and before they are filled. That is enough to keep
    // the code's totals and the balance blank too, as these come from posting records.
    m_records->SetAutoCalculate(0);
    Records({{"A", "122"}});
    EXPECT_EQ(Record(0, R::Vat), "");
    EXPECT_EQ(CodeCell("A", K::Amount), "");
    EXPECT_EQ(Balance(), "");
}

TEST_F(VatReportTest, CodesAndDocumentNumbersLoseTheirBlanksDescriptionsKeepThem) {
    // The code is also put into capitals, so that "x" and "X" are the same code.
    ASSERT_EQ(m_codes->SetCell(0, K::Code, String(" x "), 0), 1);
    EXPECT_EQ(CellOf(m_codes, 0, K::Code), "X");
    ASSERT_EQ(m_records->SetCell(0, R::Doc, String(" 17 "), 0), 1);
    EXPECT_EQ(Record(0, R::Doc), "17");
    ASSERT_EQ(m_records->SetCell(0, R::Description, String(" a "), 0), 1);
    EXPECT_EQ(Record(0, R::Description), " a ");
}

// A Shift+F9 after a rate change applies it to every record of the code; the records' unknown
// codes stay listed beside the chart's messages.
TEST_F(VatReportTest, RecomputeAllAppliesAChangedRateAndKeepsTheRecordsMessages) {
    Codes({{"A", "22", "Sales"}});
    Records({{"A", "122"}, {"Q", "10"}});
    ASSERT_EQ(m_codes->SetCell(0, K::Rate, String("10"), 0), 1);
    // Typing a new rate does not touch records already posted; they keep the split at 22 until
    // everything is recomputed.
    EXPECT_EQ(Record(0, R::Vat), "22.00");
    m_report->RecomputeAll();
    EXPECT_EQ(Record(0, R::Rate), "10.00");
    // 122 * 10 / 110 = 11.09.
    EXPECT_EQ(Record(0, R::Vat), "11.09");
    EXPECT_EQ(CodeCell("A", K::Vat), "11.09");
    EXPECT_EQ(CodeCell("A", K::RealRate), "10.00");
    EXPECT_EQ(Balance(), "11.09");
    // The record with the unknown code adds no VAT, so its running figure repeats that of the line
    // before.
    EXPECT_EQ(Record(1, R::RunningVat), "11.09");
    EXPECT_EQ(MessagesWith(kStrVatCodeNotFound), 1);
}

// The derived cells after a seeded run of the user's work on the Records (typed codes and amounts,
// inserted and deleted lines, undos) are those Recompute all rebuilds from the final records.
class VatReportInvariantTest : public VatReportTest {
protected:
    // Edits are addressed by display position, so the column id is translated first. The result of
    // the edit is dropped, so an entry that is not accepted does not end the run.
    void Type(SheetWindow* window, int line, int columnId, const String& text) {
        int position = -1;
        ASSERT_EQ(window->DisplayColumns().FindPosition(columnId, position), 1) << columnId;
        (void)window->CommitEdit(CellPos(line, position), text);
    }
    // Of eight equally likely draws, one inserts a line, one deletes, one undoes, two type a code
    // and three type an amount. The codes include Q, which is not in the chart, and an empty one,
    // which clears the cell.
    void RandomStep(SheetWindow* window, std::mt19937& random) {
        static const char* codes[] = {"A", "B", "C", "N", "Q", ""};
        // The remainder needs at least one line in the window; the delete step does nothing when
        // only one is left.
        const int line = static_cast<int>(random() % window->LineCount());
        switch (random() % 8) {
        case 0:
            window->GoToCell(line, 0);
            window->InsertLines(0, 0);
            return;
        case 1:
            if (window->LineCount() < 2) return;
            window->GoToCell(line, 0);
            window->Selection().Set(CellPos(line, 0), 1, 0);
            window->DeleteLines();
            return;
        case 2: m_frame->Undo(); return;
        case 3:
        case 4: Type(window, line, R::Code, String(codes[random() % std::size(codes)])); return;
        default: {
            // Gives -100.00 to 299.99 in steps of a hundredth, so negative and zero amounts occur
            // too.
            const long value = static_cast<long>(random() % 40000) - 10000;
            Type(window, line, R::Amount, String(std::to_string(value / 100.0).c_str()));
            return;
        }
        }
    }
    // The order is fixed, balance first, then codes, then records by line, so that two snapshots
    // can be compared cell by cell.
    std::vector<std::string> Derived() const {
        std::vector<std::string> cells{Balance()};
        for (int line = 0; line < m_codes->LineCount(); ++line)
            for (const int column : {K::RealRate, K::Amount, K::Net, K::Vat})
                cells.push_back(CellOf(m_codes, line, column));
        for (int line = 0; line < m_records->LineCount(); ++line)
            for (const int column : {R::Rate, R::Net, R::Vat})
                cells.push_back(CellOf(m_records, line, column));
        return cells;
    }
};

TEST_F(VatReportInvariantTest, AnyRunOfEditsLeavesWhatRecomputeAllRebuilds) {
    Codes({{"A", "22", "Sales"}, {"B", "-10", "Purchases"}, {"C", "4", "Food"}, {"N", "", "Exempt"}});
    SheetWindow* window = m_report->FindGridWindow(VatTable::Records);
    // A constant seed makes every run take the same steps, so a failure can be repeated.
    std::mt19937 random(7);
    for (int step = 0; step < 1000; ++step)
        RandomStep(window, random);
    // Makes sure that enough records are left for the comparison to mean something.
    ASSERT_GT(window->LineCount(), 10);
    // The snapshot must be taken before the recompute, which overwrites the cells kept up by the
    // single edits.
    const std::vector<std::string> typed = Derived();
    m_report->RecomputeAll();
    EXPECT_EQ(typed, Derived());
}

} // namespace

namespace {

// Units are the amount times ten to the number of decimals: "1220.50" with 2 gives 122050. The
// sign survives a zero whole part ("-0.05" is -5), surplus digits are rounded ("1.006" is 101),
// and an empty text counts as 0, which is written back as an empty text.
TEST(VatAmountUnitsTest, StoredAmountsReadAndWriteAsWholeUnits) {
    const struct {
        const char* text;
        int decimals;
        long long units;
        const char* written;
    } cases[] = {{"1220.50", 2, 122050, "1220.50"}, {"-0.05", 2, -5, "-0.05"}, {"5", 2, 500, "5.00"},
                 {"", 2, 0, ""},                    {"12.3", 2, 1230, "12.30"}, {"7", 0, 7, "7"},
                 {"1.006", 2, 101, "1.01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AmountUnits(String(c.text), c.decimals), c.units);
        EXPECT_EQ(std::string(UnitsText(c.units, c.decimals).View()), c.written);
    }
}

} // namespace
