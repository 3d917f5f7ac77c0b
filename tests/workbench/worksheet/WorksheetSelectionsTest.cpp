// The selections window (lines by value or level, and the way back to their source lines) and
// the examples window (shown, stored on save, reloaded after a union).
#include "WorksheetServicesFixture.h"

#include "sheetview/dialogs/ValueDialog.h"

namespace {

using kit::test::DialogDriver;
using kit::test::ModalRequest;

// Filters a small table into the selections window and follows the way back to the source, then
// takes the examples window through edit, save and union. SetUp builds four lines with the keys A,
// B, C, B, and nearly every expected line number refers to that order. A test that leaves the
// value empty must call Answering first, because the selection opens the prompt while it runs.
// Results are read from the window found by its table id, since the worksheet creates it only when
// a selection succeeds.
class SelectionsTest : public WorksheetServicesTest {
protected:
    void SetUp() override {
        WorksheetServicesTest::SetUp();
        m_worksheet = NewWorksheet();
        m_accounts = AddTable(*m_worksheet, 10, "Accounts", {"A", "B", "C", "B"});
        // The last line gets "x", which is no level, to show how the level filter treats such a
        // line.
        const char* levels[] = {"1", "2", "3", "x"};
        for (int i = 0; i < 4; ++i)
            Put(*m_accounts->Lines().At(i), GroupId, levels[i]);
        // One source line is protected so that a test can see that its copy in the selections
        // window is free.
        m_accounts->Lines().At(1)->SetProtection(Line::Protected);
    }
    void TearDown() override {
        // The worksheet goes before the base fixture is taken down; m_accounts points into it and
        // must not be used afterwards.
        m_worksheet.reset();
        WorksheetServicesTest::TearDown();
    }
    // Gives null until a selection has been made. SourceLines uses the result unchecked, so tests
    // assert it first.
    SheetWindow* Selections() const { return m_worksheet->FindGridWindow(Worksheet::kSelectionsTableId); }
    std::vector<int> SourceLines() const {
        std::vector<int> lines;
        for (int i = 0; i < Selections()->LineCount(); ++i)
            lines.push_back(Selections()->Lines().At(i)->SourceLine());
        return lines;
    }
    // Answers the value prompt with the text (null: Cancel).
    void Answering(const char* value) {
        // Only the pointer is captured, so the text must live until the last prompt has been
        // answered.
        OnModal([value](ModalRequest& request) {
            if (!dynamic_cast<ValueDialog*>(request.Dialog())) return;
            DialogDriver driver(*request.Dialog());
            if (!value) {
                driver.Click(2);
                return;
            }
            driver.Type(11, value);
            driver.Click(1);
        });
    }

    std::unique_ptr<TestWorksheet> m_worksheet;
    SheetWindow* m_accounts = nullptr;
};

TEST_F(SelectionsTest, AValueSelectsTheMatchingLinesAndTheStarEveryLine) {
    m_worksheet->SelectByValue(m_accounts, KeyId, "*");
    ASSERT_NE(Selections(), nullptr);
    EXPECT_EQ(TextBytes(Selections()->Title()), "Selections(Accounts)");
    EXPECT_EQ(SourceLines(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Selections()->Lines().At(1)->Protection(), Line::Free);
    EXPECT_EQ(Selections()->SourceTableId(), 10);
    EXPECT_TRUE(Selections()->isVisible());

    // A second selection refills the same window: the lines change to 1 and 3, and the count stays
    // at two windows.
    m_worksheet->SelectByValue(m_accounts, KeyId, "B");
    EXPECT_EQ(SourceLines(), (std::vector<int>{1, 3}));
    EXPECT_EQ(m_worksheet->Windows().size(), 2u);
}

TEST_F(SelectionsTest, FilteringTheSelectionsWindowNestsItsTitle) {
    m_worksheet->SelectByValue(m_accounts, KeyId, "*");
    m_worksheet->SelectByValue(Selections(), KeyId, "B");
    // The star copied all four lines in order, so the two B lines sit at 1 and 3 in the source and
    // in the copy alike.
    EXPECT_EQ(SourceLines(), (std::vector<int>{1, 3}));
    EXPECT_EQ(TextBytes(Selections()->Title()), "Selections(Selections(Accounts))");
}

TEST_F(SelectionsTest, AnEmptyValueIsAskedAndACancelSelectsNothing) {
    Answering(nullptr);
    m_worksheet->SelectByValue(m_accounts, KeyId, "");
    // A cancel does not even create an empty window.
    EXPECT_EQ(Selections(), nullptr);
    Answering("C");
    m_worksheet->SelectByValue(m_accounts, KeyId, "");
    ASSERT_NE(Selections(), nullptr);
    EXPECT_EQ(SourceLines(), (std::vector<int>{2}));
}

// A value typed into the prompt is read as the column reads a typed cell: a date as it is shown
// selects the lines of that stored date.
TEST_F(SelectionsTest, ATypedDateSelectsTheLinesOfThatDate) {
    // Put skips empty values, so the last line has no date at all and must not match.
    const char* dates[] = {"20261228", "20261227", "20261228", ""};
    for (int i = 0; i < 4; ++i)
        Put(*m_accounts->Lines().At(i), DateId, dates[i]);
    String shown("20261228");
    ASSERT_EQ(FieldFormat(FieldFormat::Date).EditText(shown), 1);
    const std::string typed = TextBytes(shown);
    // If the shown form equalled the stored one, the test would pass without any conversion of the
    // typed text.
    ASSERT_NE(typed, "20261228");
    Answering(typed.c_str());
    m_worksheet->SelectByValue(m_accounts, DateId, "");
    ASSERT_NE(Selections(), nullptr);
    EXPECT_EQ(SourceLines(), (std::vector<int>{0, 2}));
}

TEST_F(SelectionsTest, ALevelSelectsTheLinesUpToIt) {
    const struct {
        const char* value;
        std::vector<int> lines;
    } cases[] = {{"2", {0, 1}}, {"*", {0, 1, 2, 3}}, {"9", {0, 1, 2}}};
    // Level 2 takes the lines with 1 and 2. Level 9 takes every line that has a level and leaves
    // out "x", while the star takes that one too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        m_worksheet->SelectByLevel(m_accounts, GroupId, c.value);
        ASSERT_NE(Selections(), nullptr);
        EXPECT_EQ(SourceLines(), c.lines);
    }
}

TEST_F(SelectionsTest, DoubleClicksSelectByTheCellAndGoBackToTheSourceLine) {
    // The clicked cell holds "B", so the click works like a selection by that value.
    m_worksheet->CellDoubleClicked(m_accounts, 1, KeyId);
    ASSERT_NE(Selections(), nullptr);
    EXPECT_EQ(SourceLines(), (std::vector<int>{1, 3}));
    m_worksheet->CellDoubleClicked(Selections(), 1, 0);
    EXPECT_EQ(m_accounts->CursorPos().GetLine(), 3);
    EXPECT_EQ(m_accounts->CursorPos().GetColumn(), 0);
}

TEST_F(SelectionsTest, EditedExamplesAreStoredOnSaveAndReloadedAfterAUnion) {
    Put(*m_accounts->GetTableData()->ExampleLines().AppendNew(), KeyId, "X");
    ASSERT_EQ(m_worksheet->ShowExamples(m_accounts, m_accounts->GetTableData()->ExampleLines()), 1);
    SheetWindow* examples = m_worksheet->FindGridWindow(Worksheet::kExamplesTableId);
    ASSERT_NE(examples, nullptr);
    EXPECT_EQ(TextBytes(examples->Title()), "Examples(Accounts)");
    EXPECT_EQ(Cells(examples, KeyId), (std::vector<std::string>{"X"}));
    EXPECT_FALSE(examples->isModified());
    // The examples window has no examples of its own, so the request is refused with 0.
    EXPECT_EQ(m_worksheet->ShowExamples(examples, examples->Lines()), 0);

    // The edit is made in the window only. Saving has to carry it back to the example lines of
    // table 10, because the examples window itself is not in the loaded worksheet.
    ASSERT_EQ(examples->SetCell(0, KeyId, "Y", Line::SetOperation), 1);
    ASSERT_TRUE(SaveWorksheet(*m_worksheet));
    auto loaded = LoadWorksheet();
    ASSERT_NE(loaded, nullptr);
    String stored;
    loaded->FindGridWindow(10)->GetTableData()->ExampleLines().GetCell(0, KeyId, stored);
    EXPECT_EQ(TextBytes(stored), "Y");
    EXPECT_EQ(loaded->FindGridWindow(Worksheet::kExamplesTableId), nullptr);

    auto other = NewWorksheet();
    SheetWindow* partner = AddTable(*other, 10, "Accounts");
    Put(*partner->GetTableData()->ExampleLines().AppendNew(), KeyId, "Z");
    // The partner has the same table id, 10, so its example Z joins the edited Y. The open window
    // is refilled by the union and counts as unmodified again.
    ASSERT_EQ(m_worksheet->Union(other.get()), 1);
    EXPECT_EQ(Cells(examples, KeyId), (std::vector<std::string>{"Y", "Z"}));
    EXPECT_FALSE(examples->isModified());
}

} // namespace
