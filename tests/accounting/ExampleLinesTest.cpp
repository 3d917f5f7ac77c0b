// The example lines of the Recordings (F6 on Doc): the copies of a code's examples at the
// current line with its date and the next document number, the question before the first copy,
// one undo for all copies, and the cases that copy nothing.
#include "AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "core/table/LineList.h"
#include "resources/strings/StringIds.h"

namespace {

using DE = DoubleEntryWorksheet;
namespace R = RecordingColumn;

// Drives the book through CellAction as F6 would and reads the result back from the table, so the
// tests see the stored cells and not what a window shows. The three examples set up here hold one
// code in two cases, "FT" and "ft", with "XX" between them; a match must therefore ignore case and
// skip a stranger in the middle.
class ExampleLinesTest : public AccountingTest {
protected:
    void SetUp() override {
        AccountingTest::SetUp();
        m_book = New<DE>();
        ASSERT_NE(m_book, nullptr);
        m_recordings = m_book->FindSheetWindow(AccountingTable::Recordings);
        LineList examples;
        AddExample(examples, "FT", "Freight in", "12");
        AddExample(examples, "XX", "Other", "1");
        AddExample(examples, "ft", "Freight out", "3");
        Table(m_book, 101).SetExamples(examples);
    }
    // The ASSERT macros leave this helper and not SetUp, so a failed example is reported while the
    // set-up still runs on.
    void AddExample(LineList& examples, const char* doc, const char* text, const char* amount) {
        Line* line = examples.AppendNew();
        ASSERT_NE(line, nullptr);
        // Success is 0 for a Line's SetCell, but 1 for the SetCell of SheetCells used in
        // TypeLines; the two must not be mixed up.
        ASSERT_EQ(line->SetCell(R::Doc, String(doc), FieldFormat(FieldFormat::Text)), 0);
        ASSERT_EQ(line->SetCell(R::Description, String(text), FieldFormat(FieldFormat::Text)), 0);
        ASSERT_EQ(line->SetCell(R::Amount, String(amount), FieldFormat(FieldFormat::Text)), 0);
    }
    // Two typed lines: Doc "41" on line 0 and the date on line 1, where F6 is pressed.
    void TypeLines(const char* docAbove) {
        // One append is enough for two lines, as the table starts with one: the tests below count
        // 2 lines after this helper.
        ASSERT_EQ(m_recordings->AppendLine(), 1);
        ASSERT_EQ(m_recordings->SetCell(0, R::Doc, String(docAbove), 0), 1);
        ASSERT_EQ(m_recordings->SetCell(1, R::Date, String("20260315"), 0), 1);
    }
    // The result is 1 when examples were copied and 0 when nothing was done.
    int Execute(const char* typed, int line = 1, int column = R::Doc) {
        String text(typed);
        return m_book->CellAction(m_recordings, line, column, text);
    }
    // Takes in the whole table, so comparing the vector also checks the number of lines: four
    // entries after a copy mean two lines were added to the two typed ones.
    std::vector<std::string> Column(int id) {
        std::vector<std::string> cells;
        for (int i = 0; i < Table(m_book, 101).LineCount(); ++i)
            cells.push_back(Cell(m_book, 101, i, id));
        return cells;
    }
    DE* m_book = nullptr;
    SheetCells* m_recordings = nullptr;
};

TEST_F(ExampleLinesTest, TheExamplesOfTheCodeGoInAtTheCurrentLineInOrder) {
    TypeLines("41");
    // A single answer is queued for two copies, and the check below finds a single question.
    m_answers = {kMessBoxYes};
    EXPECT_EQ(Execute("ft"), 1);
    EXPECT_EQ(Seen(ModalRequest::MessageBox), std::vector<std::string>{kit::ResourceString(kStrCopyExamplesQuestion)});
    EXPECT_EQ(Column(R::Description), (std::vector<std::string>{"", "Freight in", "Freight out", ""}));
    // Both copies get 41 + 1 = 42; the number does not go up from one copy to the next.
    EXPECT_EQ(Column(R::Doc), (std::vector<std::string>{"41", "42", "42", ""}));
    EXPECT_EQ(Column(R::Date), (std::vector<std::string>{"", "20260315", "20260315", "20260315"}));
    EXPECT_EQ(Column(R::Amount), (std::vector<std::string>{"", "12", "3", ""}));
    m_frame->Undo();
    EXPECT_EQ(Column(R::Description), (std::vector<std::string>{"", ""}));
}

// "A7" has no next number, yet the two copies are still made, as the four entries show; just their
// Doc stays empty.
TEST_F(ExampleLinesTest, ADocAboveThatIsNoNumberGivesAnEmptyDoc) {
    TypeLines("A7");
    m_answers = {kMessBoxYes};
    EXPECT_EQ(Execute("FT"), 1);
    EXPECT_EQ(Column(R::Doc), (std::vector<std::string>{"A7", "", "", ""}));
}

TEST_F(ExampleLinesTest, NoNoMatchOrAnotherCellCopiesNothing) {
    TypeLines("41");
    m_answers = {kMessBoxNo};
    EXPECT_EQ(Execute("ft"), 0);
    EXPECT_EQ(Table(m_book, 101).LineCount(), 2);

    m_recordings->GoToCell(1, 1);
    EXPECT_EQ(Execute("zz"), 0);
    // Stops the test here if there is no message, because back() on an empty vector is undefined.
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("\"zz\" " + std::string(kit::ResourceString(kStrNoExampleLines))),
              std::string::npos);
    // The one box is still the question answered with No: a code without examples is reported as a
    // message and never asked about.
    EXPECT_EQ(Seen(ModalRequest::MessageBox).size(), 1u);

    // The code has examples here, so the column alone makes the action do nothing; the next call
    // does the same with the right column id in the wrong table.
    EXPECT_EQ(Execute("ft", 1, R::Description), 0);
    String text("ft");
    EXPECT_EQ(m_book->CellAction(m_book->FindSheetWindow(AccountingTable::Accounts), 0, R::Doc, text), 0);
    EXPECT_EQ(Table(m_book, 101).LineCount(), 2);
    EXPECT_EQ(Seen(ModalRequest::MessageBox).size(), 1u);
}

} // namespace
