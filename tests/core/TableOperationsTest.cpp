// Search with wrap-around, extraction, sort and views of a table.
#include "TableFixture.h"

#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"

#include "core/sort/LineSort.h"

#include <algorithm>
#include <random>

namespace {

class TableOperations : public TableTest {
protected:
    void StoreAmounts(const std::vector<const char*>& amounts) {
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            String value(amounts[i]);
            ASSERT_EQ(m_table->SetCell(static_cast<int>(i), AmountId, value, Line::SetOperation), 1)
                << amounts[i];
        }
    }
    // The line numbers (the note cells) in the order of sort entries made from the lines' cells,
    // the second and third keys comparing as numbers.
    std::vector<std::string> OrderOfSortEntries(const SortSpec& order) const {
        std::vector<SortEntry> entries;
        String cell;
        for (int r = 0; r < m_table->LineCount(); ++r) {
            entries.emplace_back(nullptr, r);
            for (int k = 0; k < 3; ++k) {
                if (!order.isKeyUsed(k)) continue;
                m_table->GetCell(r, order.KeyColumn(k), cell);
                entries.back().SetKey(k, k > 0, cell, order.isAscending(k));
            }
        }
        std::sort(entries.begin(), entries.end(),
                  [](const SortEntry& a, const SortEntry& b) { return b.isOutOfOrder(a); });
        std::vector<std::string> expected;
        for (const SortEntry& e : entries)
            expected.push_back(std::to_string(e.Position()));
        return expected;
    }
    SearchRequest Request(const char* pattern, CellPos current) {
        SearchRequest request(1, String(pattern), 0);
        request.RangeStart().Set(0, 0);
        request.RangeEnd().Set(m_table->LineCount() - 1, 2);
        request.StartPosition() = current;
        return request;
    }
};

TEST_F(TableOperations, FindNextWrapsAroundTheRange) {
    AddLines({"cat", "dog", "bird", "cat"});
    SearchRequest request = Request("cat", CellPos(1, 0));
    ASSERT_EQ(m_table->FindNext(request, 0), 1);
    EXPECT_EQ(request.CurrentPosition(), CellPos(3, 0)); // the lines below come first
    request = Request("cat", CellPos(2, 0));
    request.StartPosition().Set(3, 1); // past the match of the last line
    ASSERT_EQ(m_table->FindNext(request, 0), 1);
    EXPECT_EQ(request.CurrentPosition(), CellPos(0, 0)); // wrapped to the first line
    request.StartPosition().Set(3, 1);
    EXPECT_EQ(m_table->FindNext(request, 1), 0); // no wrap
    request = Request("dog", CellPos(1, 0));
    ASSERT_EQ(m_table->FindNext(request, 0), 1);
    EXPECT_EQ(request.CurrentPosition(), CellPos(1, 0)); // the current cell is searched first
}

TEST_F(TableOperations, APatternAcrossTwoCellsMatchesNoCell) {
    AddLines({"ab"});
    StoreAmounts({"12"});
    SearchRequest request = Request("ab"
                                    "\x01",
                                    CellPos(0, 0));
    EXPECT_EQ(m_table->FindNext(request, 0), 0);
    SearchRequest empty = Request("x", CellPos(0, 0));
    TableData none(&m_owner);
    EXPECT_EQ(none.FindNext(empty, 0), 0);
}

TEST_F(TableOperations, ReplaceModePreparesTheNewText) {
    AddLines({"old cat", "old dog"});
    SearchRequest request(1, String("old"), 1);
    request.SetReplacement(String("new"));
    request.RangeEnd().Set(1, 2);
    request.StartPosition().Set(1, 0);
    ASSERT_EQ(m_table->FindNext(request, 0), 1);
    EXPECT_STREQ(request.NewText().Text(), "new dog");
}

TEST_F(TableOperations, ExtractionComparesValuesAndTellsTheOwner) {
    AddLines({"a", "b", "c", "d"});
    StoreAmounts({"10", "9", "", "95"});
    m_owner.calls.clear();
    const Criterion above9(AmountId, 3, String("9"), 0);
    EXPECT_EQ(m_table->ExtractLines(above9), 2);
    EXPECT_EQ(Cells(KeyId), (std::vector<std::string>{"a", "d"})); // 10 and 95 are above 9
    EXPECT_EQ(m_owner.calls, (std::vector<std::string>{"deleting 2 -1", "deleting 1 -1"}));
    EXPECT_EQ(m_table->FindLineByKey(String("d")), 1);
    const Criterion none(NoteId, 9, String(), 0); // a column that no line fills
    EXPECT_EQ(m_table->ExtractLines(none), 2);
    EXPECT_EQ(m_table->LineCount(), 0);
}

TEST_F(TableOperations, SortsByTypedKeys) {
    AddLines({"b", "a", "c", "a"});
    StoreAmounts({"100", "20", "-5", "100"});
    SortSpec order;
    order.SetKey(0, AmountId, 0); // amounts descending, numbers not texts
    order.SetKey(1, KeyId, 1);
    order.SetKey(2, -1, 1);
    ASSERT_EQ(m_table->SortLines(order), 1);
    EXPECT_EQ(Cells(KeyId), (std::vector<std::string>{"a", "b", "a", "c"}));
    EXPECT_EQ(Cells(AmountId), (std::vector<std::string>{"100.00", "100.00", "20.00", "-5.00"}));
    EXPECT_EQ(m_table->FindLineByKey(String("c")), 3);
}

TEST_F(TableOperations, SortsDatesAcrossYearsAndSkipsUnusedKeys) {
    AddLines({"x", "y", "z"});
    const char* dates[] = {"20270101", "20261231", "20260315"};
    for (int i = 0; i < 3; ++i) {
        String value(dates[i]);
        ASSERT_EQ(m_table->SetCell(i, DateId, value, Line::SetOperation), 1);
    }
    SortSpec order;
    order.SetKey(0, -1, 1);
    order.SetKey(1, DateId, 1);
    ASSERT_EQ(m_table->SortLines(order), 1);
    EXPECT_EQ(Cells(KeyId), (std::vector<std::string>{"z", "y", "x"}));
    TableData empty(&m_owner);
    EXPECT_EQ(empty.SortLines(order), 1);
}

// The table's sort takes its keys from the cells in place; on random tables it must give the
// order that the comparison of sort entries made from the same cells defines. The note column
// holds each line's number before the sort.
TEST_F(TableOperations, SortingATableGivesTheOrderOfItsSortEntries) {
    std::mt19937 random(23);
    const char* texts[] = {
        "", "a", "A", "\xE4pfel", "Apfel", "apfel", "Apfelbaum am Hang", "Apfelbaum am hang", "b"};
    const int columns[3] = {KeyId, AmountId, DateId};
    for (int round = 0; round < 10; ++round) {
        m_table = std::make_unique<TableData>(&m_owner);
        m_table->PutColumnSet(StandardColumns(1));
        m_table->SelectColumnSet(1);
        const int n = static_cast<int>(random() % 200);
        for (int i = 0; i < n; ++i) {
            const std::string amount =
                std::to_string(int(random() % 7) - 3) + "." + std::to_string(random() % 10) + "0";
            const std::string number = std::to_string(i);
            const char* cells[4] = {texts[random() % 9], amount.c_str(),
                                    random() % 2 ? "20261231" : "20270101", number.c_str()};
            Line* line = m_table->AppendLine();
            for (int c = 0; c < 4; ++c)
                (void)line->SetCell(c + 1, String(cells[c]), FieldFormat(FieldFormat::Text));
        }
        SortSpec order;
        for (int k = 0; k < 3; ++k)
            order.SetKey(k, columns[k], int(random() % 2));
        const std::vector<std::string> expected = OrderOfSortEntries(order);
        ASSERT_EQ(m_table->SortLines(order), 1);
        ASSERT_EQ(Cells(NoteId), expected) << "round " << round;
    }
}

// The sort keeps a few numbers per line and reads the lines again only where they cannot decide:
// amounts that one double cannot tell apart, unused keys between used ones, and equal lines still
// come in the order of the sort entries.
TEST_F(TableOperations, TheBoundedSortGivesTheOrderOfTheSortEntries) {
    std::mt19937 random(29);
    const char* amounts[] = {"1", "1.0000000000000000001", "1.0000000000000000002", "-1.0000000000000000001",
                             "-1", "0", "-0", "", "2.50", "1e3"};
    const char* texts[] = {"", "Apfel", "apfel", "\xE4pfel", "Zoe", "b"};
    const int columns[3] = {KeyId, AmountId, DateId};
    for (int round = 0; round < 30; ++round) {
        m_table = std::make_unique<TableData>(&m_owner);
        m_table->PutColumnSet(StandardColumns(1));
        m_table->SelectColumnSet(1);
        const int n = static_cast<int>(random() % 300);
        for (int i = 0; i < n; ++i) {
            const std::string number = std::to_string(i);
            const char* cells[4] = {texts[random() % 6], amounts[random() % 10], amounts[random() % 10],
                                    number.c_str()};
            Line* line = m_table->AppendLine();
            for (int c = 0; c < 4; ++c)
                (void)line->SetCell(c + 1, String(cells[c]), FieldFormat(FieldFormat::Text));
        }
        SortSpec order;
        for (int k = 0; k < 3; ++k)
            order.SetKey(k, random() % 4 == 0 ? 0 : columns[k], int(random() % 2));
        const std::vector<std::string> expected = OrderOfSortEntries(order);
        ASSERT_EQ(m_table->SortLines(order), 1);
        ASSERT_EQ(Cells(NoteId), expected) << "round " << round;
    }
}

// The bar moves through both phases: one step per line while the keys are taken, and one per
// line while the lines are put into their new order.
TEST_F(TableOperations, SortStepsItsProgressOncePerLineInEachPhase) {
    AddLines({"c", "a", "b"});
    SortSpec order;
    order.SetKey(0, KeyId, 1);
    ASSERT_EQ(m_table->SortLines(order), 1);
    EXPECT_EQ(m_owner.progress,
              (std::vector<std::string>{"start 3", "steps 3", "show 3", "steps 3", "hide"}));
}

TEST_F(TableOperations, EveryMessageTheTablePostsHasAText) {
    std::vector<int> ids = {kStrSortFailed};
    for (int code = 0; code <= ErrorLineTooLong + 1; ++code)
        ids.push_back(FieldFormat::ErrorTextId(code));
    for (int id : ids)
        EXPECT_STRNE(kit::ResourceString(id), "") << id;
}

TEST_F(TableOperations, ViewsAreSwitchedAndScaledToTheDevice) {
    ColumnList narrow = StandardColumns(2);
    narrow.SetVisible(AmountId, 0);
    ASSERT_EQ(m_table->PutColumnSet(narrow), 1);
    m_owner.deviceUnit = 2.0L;
    ASSERT_EQ(m_table->SelectColumnSet(2), 1);
    EXPECT_EQ(m_table->DisplayColumns().Count(), 2);
    EXPECT_EQ(m_table->ViewColumns().Count(), 4);
    EXPECT_EQ(m_table->DisplayColumns().ColumnAt(1)->PixelWidth(), 125); // 250 tenths of a mm / 2
    String text;
    EXPECT_EQ(m_table->GetCellAt(0, 5, text), 0);
    EXPECT_EQ(m_table->SelectColumnSet(7), 0);
    m_table->SetTableHeaders(String("Period"), String("2026"));
    EXPECT_STREQ(m_table->GetColumnSet(1).GetPageLayout().Text(5).Text(), "Period");
    EXPECT_STREQ(m_table->DisplayColumns().GetPageLayout().Text(6).Text(), "2026");
}

TEST_F(TableOperations, DeletedColumnsLoseTheirCells) {
    AddLines({"a"});
    StoreAmounts({"5"});
    ColumnList changed;
    ::Column gone("amount", AmountId, FieldFormat(FieldFormat::Amount), 300);
    gone.SetDeleted(1);
    changed.InsertColumn(gone, -1);
    m_table->ApplyColumnChanges(changed);
    EXPECT_EQ(Cell(0, AmountId), "");
    FieldFormat format;
    EXPECT_EQ(m_table->GetFieldFormat(AmountId, format), 0);
}

} // namespace
