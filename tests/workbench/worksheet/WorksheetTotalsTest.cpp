// Group totals over a tree of code lines and subtotals by level.
#include "WorksheetServicesFixture.h"

namespace {

// Fills a table with rows and runs two kinds of totals on it: group totals, where a line with a
// code sums the lines naming that code as their group, and level subtotals, where a marked line
// sums the stretch above it. Rows writes the values without the store hooks, so runningTotal and
// seenColumns show only what the computation itself does. Column 251 holds levels during the group
// totals, and the tests check that it is empty afterwards, hidden from the hooks and absent from
// saved files.
constexpr int kLevelColumn = 251;

struct Row {
    const char* code;
    const char* group;
    const char* amount;
};

class TotalsTest : public WorksheetServicesTest {
protected:
    void SetUp() override {
        WorksheetServicesTest::SetUp();
        m_worksheet = NewTotalsWorksheet();
        m_window = AddTable(*m_worksheet, 10, "Chart");
        // Only the first entry names a column to total; the others stay zero from the initialiser.
        m_totals[0] = {AmountId, 0};
    }
    void TearDown() override {
        m_worksheet.reset();
        WorksheetServicesTest::TearDown();
    }
    void Rows(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            Line& line = *m_window->GetTableData()->AppendLine();
            Put(line, KeyId, row.code);
            Put(line, GroupId, row.group);
            Put(line, AmountId, row.amount);
        }
    }
    void Compute() { m_worksheet->ComputeGroupTotals(m_window, KeyId, GroupId, m_totals); }
    // True as soon as one line still has text in the level column.
    bool hasLevelCells() const {
        const LineList& lines = m_window->GetTableData()->Lines();
        for (int i = 0; i < lines.Count(); ++i)
            if (!lines.At(i)->CellView(kLevelColumn).empty()) return true;
        return false;
    }

    std::unique_ptr<TotalsWorksheet> m_worksheet;
    SheetWindow* m_window = nullptr;
    TotalColumns m_totals{};
};

TEST_F(TotalsTest, EveryTotalLineSumsItsGroupDeepestFirst) {
    Rows({{"T", "", "99"}, {"S", "T", "1"}, {"", "S", "10"}, {"", "S", "20.5"}, {"", "Q", "7"}});
    Compute();
    EXPECT_EQ(Cells(m_window, AmountId), (std::vector<std::string>{"30.50", "30.50", "10", "20.5", "7"}));
    const auto messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("Couln't find TOTGR code"), std::string::npos);
    EXPECT_NE(messages[0].text.find("Q"), std::string::npos);
    EXPECT_EQ(messages[0].line, 4);
    EXPECT_FALSE(hasLevelCells());
    EXPECT_FALSE(m_worksheet->seenColumns.contains(kLevelColumn));
}

TEST_F(TotalsTest, ALoopInTheGroupsLeavesTheTotalsCleared) {
    // X is its own group. The loop stops the whole run after the totals were cleared, so Y is
    // empty too although its own group is sound.
    Rows({{"X", "X", "5"}, {"Y", "", "8"}, {"", "Y", "2"}});
    Compute();
    EXPECT_EQ(Cells(m_window, AmountId), (std::vector<std::string>{"", "", "2"}));
    const auto messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("Infinite recursion: cannot continue"), std::string::npos);
    EXPECT_FALSE(hasLevelCells());
}

TEST_F(TotalsTest, NoLevelOfAnEarlierRunCountsAndNoneIsSaved) {
    Rows({{"G", "", ""}, {"T", "G", ""}, {"S", "T", ""}, {"", "S", "5"}});
    Compute();
    EXPECT_EQ(Cells(m_window, AmountId), (std::vector<std::string>{"5.00", "5.00", "5.00", "5"}));
    // S becomes an ordinary line with its value, a goes, and an older file left a level behind.
    (void)m_window->Lines().At(2)->ClearCell(KeyId);
    ASSERT_TRUE(m_window->GetTableData()->Lines().Delete(3));
    Put(*m_window->Lines().At(2), kLevelColumn, "2");
    Compute();
    EXPECT_EQ(Cells(m_window, AmountId), (std::vector<std::string>{"5.00", "5.00", "5.00"}));
    EXPECT_FALSE(hasLevelCells());
    ASSERT_TRUE(SaveWorksheet(*m_worksheet));
    auto loaded = LoadWorksheet();
    ASSERT_NE(loaded, nullptr);
    const TableData& table = *loaded->FindGridWindow(10)->GetTableData();
    for (int i = 0; i < table.LineCount(); ++i)
        EXPECT_TRUE(table.Lines().At(i)->CellView(kLevelColumn).empty());
    EXPECT_FALSE(m_worksheet->seenColumns.contains(kLevelColumn));
}

TEST_F(TotalsTest, SubtotalLinesSumTheirStretchThroughTheStorePath) {
    // The level is kept in the group column; 2.5 is no level, so that line is an item.
    Rows({{"", "", "10"},
          {"", "", "20"},
          {"", "2", ""},
          {"", "", "5"},
          {"", "1", ""},
          {"", "2.5", "7"},
          {"", "1", ""}});
    EXPECT_EQ(m_worksheet->ComputeLevelSubtotals(m_window, GroupId, m_totals), 1);
    EXPECT_EQ(Cells(m_window, AmountId),
              (std::vector<std::string>{"10", "20", "30.00", "5", "35.00", "7", "7.00"}));
    // 30 + 35 + 7 = 72; the items were stored without hooks and are not in this sum.
    EXPECT_EQ(m_worksheet->runningTotal, 72); // the hooks saw the three subtotals
    const auto messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("More than one level 1 subtotal line"), std::string::npos);
    // The second level 1 line is reported but still gets its subtotal.
    EXPECT_EQ(messages[0].line, 6);
}

TEST_F(TotalsTest, ARefusedLineStopsTheSubtotals) {
    Rows({{"", "", "10"}, {"", "1", ""}, {"", "", "5"}, {"", "1", ""}});
    m_worksheet->stopAtLine = 2;
    EXPECT_EQ(m_worksheet->ComputeLevelSubtotals(m_window, GroupId, m_totals), 0);
    EXPECT_EQ(Cells(m_window, AmountId), (std::vector<std::string>{"10", "10.00", "5", ""}));
    // A null window gives the same 0 as a refused line.
    EXPECT_EQ(m_worksheet->ComputeLevelSubtotals(nullptr, GroupId, m_totals), 0);
}

} // namespace
