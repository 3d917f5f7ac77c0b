// The double entry accounting's basic data: dialog 5000 as the user fills it in, and the copy of
// another worksheet's basic data.
#include "AccountingFixture.h"

#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "accounting/charts/ReportChartWorksheet.h"
#include "resources/strings/StringIds.h"

namespace {

using DE = DoubleEntryWorksheet;
using kit::test::DialogDriver;

// Counts the full recalculations that the basic data asks for.
class CountingDoubleEntry : public DE {
public:
    using DE::DE;
    // Read directly by the test after each copy; it adds up over the object's life and is not
    // reset between steps.
    int rebuilds = 0;

protected:
    // Replaces the real recalculation: nothing is posted, so the test sees only whether
    // CopyBasicData asked for one.
    void Rebuild() override { ++rebuilds; }
};

class DoubleEntryDataTest : public AccountingTest {};

TEST_F(DoubleEntryDataTest, TheDialogShowsAndTakesTheParameters) {
    DE* book = New<DE>();
    book->SetHeader1(String("Firm"));
    book->Parameters().SetText(DE::ReportFile1Field, String("one.ac2"));
    // Both lists start with a dummy entry, so the comparisons with an empty list below fail if the
    // dialog callback never ran.
    std::vector<std::string> cut{"not run"}, overlapping{"not run"};
    // Edit opens the dialog and runs the callback on it. The callback has to close it: Click(1)
    // confirms and gives 1, Click(2) in the next test cancels and gives 0.
    const int result = Edit(book, [&](DialogDriver& d, DialogWindow& dialog) {
        EXPECT_EQ(d.Text(12), "Firm");
        EXPECT_EQ(d.Text(20), "one.ac2");
        // Controls 24 and 25 exclude each other. A new accounting starts with 24 chosen, which
        // stands for VAT included.
        EXPECT_EQ(d.isChecked(24), 1);
        EXPECT_EQ(d.isChecked(25), 0);
        cut = kit::test::CutStaticTexts(dialog);
        overlapping = kit::test::OverlappingControls(dialog);
        d.Type(14, "Year 2026");
        d.Type(21, "any name, even this");
        // The leading . and , are dropped when the account is taken, so 4100 is stored; abc in the
        // next control is stored in capitals.
        d.Type(22, ".,4100");
        d.Type(23, "abc");
        d.Click(25);
        EXPECT_EQ(d.isChecked(24), 0);
        EXPECT_EQ(d.isChecked(25), 1);
        // Switching back and forth checks that the last choice wins: 25 remains chosen, so
        // VatIncluded ends as 0.
        d.Click(24);
        d.Click(25);
        d.Click(1);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(cut, std::vector<std::string>());
    EXPECT_EQ(overlapping, std::vector<std::string>());
    EXPECT_EQ(std::string(book->Header2().View()), "Year 2026");
    EXPECT_EQ(std::string(book->ReportFile2().View()), "any name, even this");
    EXPECT_EQ(std::string(book->VatDebitAccount().View()), "4100");
    EXPECT_EQ(std::string(book->VatCreditAccount().View()), "ABC");
    EXPECT_EQ(book->VatIncluded(), 0);
    EXPECT_EQ(book->isModified(), 1);
    // The two VAT accounts and the VAT mode all changed, yet the user is advised once per dialog
    // and not once per field.
    EXPECT_EQ(RebuildAdvices(), 1);
}

TEST_F(DoubleEntryDataTest, OnlyAChangeThePostingsReadAdvisesARebuild) {
    DE* book = New<DE>();
    // The stored account is what the marker case compares with: ",4100" is reduced to 4100, equals
    // it, and so counts as no change.
    book->Parameters().SetText(DE::VatDebitAccountField, String("4100"));
    const struct {
        const char* name;
        int control;
        const char* typed;
        int advices;
    } cases[] = {
        {"a header", 12, "New header", 0},
        {"a report chart", 20, "report.ac2", 0},
        {"the same account, typed with a marker", 22, ",4100", 0},
        {"another VAT account", 23, "2200", 1},
    };
    for (const auto& c : cases) {
        // The cases run one after the other on the same book and keep their changes; only the
        // messages are cleared, so each count belongs to its own case.
        ClearMessages();
        EXPECT_EQ(Edit(book, [&](DialogDriver& d, DialogWindow&) {
                      d.Type(c.control, c.typed);
                      d.Click(1);
                  }),
                  1)
            << c.name;
        EXPECT_EQ(RebuildAdvices(), c.advices) << c.name;
    }
    ClearMessages();
    // The confirmed dialogs above left the book modified, so the flag is cleared to let the
    // cancelled dialog prove that it does not set it.
    book->SetModified(0);
    EXPECT_EQ(Edit(book, [](DialogDriver& d, DialogWindow&) {
                  d.Type(22, "9999");
                  d.Click(25);
                  d.Click(2);
              }),
              0);
    // After the cancel the typed 9999 and the clicked VAT mode are both dropped, with no advice
    // given.
    EXPECT_EQ(std::string(book->VatDebitAccount().View()), "4100");
    EXPECT_EQ(book->VatIncluded(), 1);
    EXPECT_EQ(book->isModified(), 0);
    EXPECT_EQ(RebuildAdvices(), 0);
}

TEST_F(DoubleEntryDataTest, CopiedBasicDataRecalculatesOnlyWhenThePostingsChange) {
    DE* source = New<DE>();
    source->SetHeader1(String("Firm"));
    source->Parameters().SetText(DE::ReportFile1Field, String("r1"));
    source->Parameters().SetText(DE::ReportFile2Field, String("r2"));
    source->Parameters().SetText(DE::VatDebitAccountField, String("1170"));
    source->Parameters().SetText(DE::VatCreditAccountField, String("2200"));
    CountingDoubleEntry target(m_frame.get());
    // The parameters are made equal beforehand, so the first copy brings only a new header and
    // must not cause a rebuild.
    target.Parameters() = source->Parameters();
    EXPECT_EQ(target.CopyBasicData(*source), 1);
    EXPECT_EQ(target.rebuilds, 0);
    EXPECT_EQ(std::string(target.Header1().View()), "Firm");

    // The VAT mode is now the single difference from the target, and it is enough to cause exactly
    // one rebuild.
    source->Parameters().SetFlag(DE::VatIncludedField, 0);
    EXPECT_EQ(target.CopyBasicData(*source), 1);
    EXPECT_EQ(target.rebuilds, 1);
    EXPECT_EQ(target.VatIncluded(), 0);
    EXPECT_EQ(std::string(target.ReportFile2().View()), "r2");
    EXPECT_EQ(std::string(target.VatCreditAccount().View()), "2200");

    ReportChartWorksheet* chart = New<ReportChartWorksheet>();
    chart->SetHeader1(String("Chart header"));
    // A worksheet of another kind gives 0, but its header is still taken over. The VAT accounts
    // stay as they were and the rebuild count does not move.
    EXPECT_EQ(target.CopyBasicData(*chart), 0);
    EXPECT_EQ(std::string(target.Header1().View()), "Chart header");
    EXPECT_EQ(std::string(target.VatDebitAccount().View()), "1170");
    EXPECT_EQ(target.rebuilds, 1);
}

} // namespace
