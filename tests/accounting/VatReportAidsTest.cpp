// The VAT report's input aids in a frame: the panel of the record under the cursor, the codes and
// example lines listed while a Code or a Doc. is typed, F6 on an Amount and on a Doc.
#include "VatReportFixture.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "shell/windows/InfoPanel.h"

namespace {

namespace R = VatRecordColumn;

// The chart starts with three codes, one of them without a rate. CellEdited and CellAction name a
// column by its id, while CursorMoved and GoToCell want its display position, so PositionOf has to
// convert between the two.
class VatReportAidsTest : public VatReportTest {
protected:
    // The base setup has to run first: it makes the report and sets the m_codes pointer that Codes
    // writes through.
    void SetUp() override {
        VatReportTest::SetUp();
        m_panel = m_frame->GetInfoPanel();
        ASSERT_NE(m_panel, nullptr);
        Codes({{"IVA", "22", "Sales"}, {"IN", "10", "Food"}, {"E", "", "Exempt"}});
    }
    // The bars are written for unused slots too, so an empty row reads "||" and a text in the
    // middle slot alone reads "|text|".
    std::string Row(int row) const {
        std::string shown;
        for (int slot = 0; slot < 3; ++slot) {
            const InfoPanelCell& cell = m_panel->CellAt(row, slot);
            if (slot) shown += '|';
            if (cell.isUsed()) shown += cell.Text().View();
        }
        return shown;
    }
    std::vector<std::string> List() {
        std::vector<std::string> lines;
        for (int i = 0; i < m_panel->List().GetCount(); ++i)
            lines.push_back(m_panel->List().GetString(i));
        return lines;
    }
    // The result stays -1 when the lookup writes no position.
    int PositionOf(int columnId) const {
        int position = -1;
        (void)m_records->DisplayColumns().FindPosition(columnId, position);
        return position;
    }
    SheetWindow* Grid() const { return m_report->FindGridWindow(VatTable::Records); }

    InfoPanel* m_panel = nullptr;
};

// 12200 at 22 percent splits into 10000 net and 2200 VAT, and that VAT is the balance in row 0.
// The balance belongs to the whole report, so it still shows on the second line, where the missing
// code empties row 1.
TEST_F(VatReportAidsTest, ThePanelShowsTheBalanceTheCodesTotalAndOnTheAmountTheF6Hint) {
    Records({{"IVA", "12200"}, {"", ""}});
    const struct {
        int line, columnId;
        const char *row0, *row1, *row3;
    } cases[] = {
        {0, R::Code, "|Iva dovuta - Iva precedente|2'200.00", "IVA|Sales|12'200.00", "||"},
        {0, R::Amount, "|Iva dovuta - Iva precedente|2'200.00", "IVA|Sales|12'200.00",
         "|Con F6 si calcola l'importo lordo dal netto|"},
        {1, R::Code, "|Iva dovuta - Iva precedente|2'200.00", "||", "||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        m_report->CursorMoved(m_records, CellPos(c.line, PositionOf(c.columnId)));
        EXPECT_EQ(Row(0), c.row0);
        EXPECT_EQ(Row(1), c.row1);
        EXPECT_EQ(Row(3), c.row3);
    }
}

// The match ignores case: "i" finds IVA and IN but not E. An empty text is the beginning of every
// code, so it lists the three of them.
TEST_F(VatReportAidsTest, TypingACodeListsTheCodesThatBeginWithItTypingADocTheExamples) {
    m_report->CellEdited(m_records, 0, R::Code, String("i"));
    EXPECT_EQ(List(), (std::vector<std::string>{"IVA        Sales", "IN         Food"}));
    m_report->CellEdited(m_records, 0, R::Code, String(""));
    EXPECT_EQ(List().size(), 3u);
    LineList& examples = m_records->GetTableData()->ExampleLines();
    // Sixty examples match "f", ten more than the list is expected to take, so the 50 below checks
    // its upper limit.
    for (int i = 0; i < 60; ++i) {
        auto example = std::make_unique<Line>();
        (void)example->SetCell(R::Doc, String("F1"), FieldFormat());
        examples.Append(std::move(example));
    }
    m_report->CellEdited(m_records, 0, R::Doc, String("f"));
    EXPECT_EQ(List().size(), 50u);
}

// The amount is multiplied by one plus the rate without its sign: 100 becomes 122.00 at 22 and at
// -22 alike. The sign of the amount itself is kept, and a code without a rate leaves the amount as
// it was.
TEST_F(VatReportAidsTest, F6OnAnAmountMakesTheNetAmountGrossAtTheRateWithoutItsSign) {
    const struct {
        const char *code, *rate, *amount, *gross;
    } cases[] = {{"IVA", "22", "100", "122.00"}, {"M", "-22", "100", "122.00"}, {"IVA", "22", "-100", "-122.00"},
                 {"E", "", "100", "100.00"}};
    // Fill writes from the first line on, so the three codes of the setup are written over with
    // the same texts and M is added as a fourth line.
    Codes({{"IVA", "22", "Sales"}, {"IN", "10", "Food"}, {"E", "", "Exempt"}, {"M", "-22", "Purchases"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Records({{c.code, c.amount}});
        String text(c.amount);
        Grid()->GoToCell(0, PositionOf(R::Amount));
        EXPECT_EQ(m_report->CellAction(m_records, 0, R::Amount, text), 1);
        EXPECT_EQ(Record(0, R::Amount), c.gross);
    }
    m_frame->Undo();
    EXPECT_EQ(Record(0, R::Amount), "100.00");
    // F6 turns 100 into a gross of 122, which splits back into 100 net and 22 VAT. The undo
    // restores the amount and splits it again, now as a gross one: 100 / 1.22 = 81.97 net, which
    // leaves 18.03 VAT.
    Records({{"IVA", "100"}});
    String text("100");
    ASSERT_EQ(m_report->CellAction(m_records, 0, R::Amount, text), 1);
    EXPECT_EQ(Record(0, R::Net), "100.00");
    EXPECT_EQ(Record(0, R::Vat), "22.00");
    m_frame->Undo();
    EXPECT_EQ(Record(0, R::Amount), "100.00");
    EXPECT_EQ(Record(0, R::Vat), "18.03");
}

// The typed "a" finds the examples under "A", and the question has to be answered with yes before
// they are copied.
TEST_F(VatReportAidsTest, F6OnADocCopiesItsExamplesBeforeTheLineWithTheNextNumber) {
    LineList& examples = m_records->GetTableData()->ExampleLines();
    for (const char* amount : {"122", "244", "366"}) {
        auto example = std::make_unique<Line>();
        (void)example->SetCell(R::Doc, String("A"), FieldFormat());
        (void)example->SetCell(R::Code, String("IVA"), FieldFormat());
        (void)example->SetCell(R::Amount, String(amount), FieldFormat());
        examples.Append(std::move(example));
    }
    // The 17 stands directly above the typed line and gives the copies their number, 18. The typed
    // line gives them its date.
    Fill(m_records, {{"", "", ""}, {"", "", ""}, {"", "", ""}, {"17", "", ""}, {"a", "20240305", ""}},
         {R::Doc, R::Date, R::Code});
    String code("a");
    m_answers = {kMessBoxYes};
    Grid()->GoToCell(4, 0);
    ASSERT_EQ(m_report->CellAction(m_records, 4, R::Doc, code), 1);
    ASSERT_EQ(m_records->LineCount(), 8);
    for (int line = 4; line < 7; ++line) {
        EXPECT_EQ(Record(line, R::Doc), "18");
        EXPECT_EQ(Record(line, R::Date), "20240305");
    }
    // 122 + 244 + 366 = 732. A single undo takes back the three lines together with this sum.
    EXPECT_EQ(CodeCell("IVA", VatCodeColumn::Amount), "732.00");
    m_frame->Undo();
    EXPECT_EQ(m_records->LineCount(), 5);
    EXPECT_EQ(CodeCell("IVA", VatCodeColumn::Amount), "");

    // "A17" is not a plain number, so there is no next one to give and the copied lines get an
    // empty Doc.
    ASSERT_EQ(m_records->SetCell(3, R::Doc, String("A17"), 0), 1);
    m_answers = {kMessBoxYes};
    ASSERT_EQ(m_report->CellAction(m_records, 4, R::Doc, code), 1);
    EXPECT_EQ(Record(4, R::Doc), "");
    // A refused question and a Doc without examples both return 0; the refusal leaves the lines as
    // they were, and the unknown Doc is answered with a message.
    m_answers = {kMessBoxNo};
    const int lines = m_records->LineCount();
    EXPECT_EQ(m_report->CellAction(m_records, 0, R::Doc, code), 0);
    EXPECT_EQ(m_records->LineCount(), lines);
    String unknown("ZZ");
    EXPECT_EQ(m_report->CellAction(m_records, 0, R::Doc, unknown), 0);
    EXPECT_TRUE(LastMessageHas(kStrNoExampleLines));
}

} // namespace
