// The store hooks of the accountings' base, on the door's double without a frame: which posts
// reach the application (cell, direction, whole lines as their table's column), none while
// automatic calculation is off, and a refused guard entry that refuses the store.
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <gtest/gtest.h>
#include <memory>

#include <tuple>

namespace {

using Post = std::tuple<int, int, int, int>; // table, add, line, column

// Records what the base hands to the application's posting.
class RecordingDoubleEntry : public DoubleEntryWorksheet {
public:
    using DoubleEntryWorksheet::DoubleEntryWorksheet;
    std::vector<Post> posts;
    // A post that stores into the same cell again: the guard refuses the repeated entry.
    int storeAgain = 0;

protected:
    void PostTable(SheetCells* window, int add, int line, int columnId) override {
        posts.emplace_back(window->TableId(), add, line, columnId);
        if (storeAgain && add) (void)window->SetCell(line, columnId, String("7"), 0);
    }
};

class AccountingHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        const int decimals = m_book.AmountDecimals();
        m_accounts = std::make_unique<SheetCellsDouble>(m_book, AccountingTable::Accounts,
                                                        DoubleEntryWorksheet::AccountsColumns(decimals), 1);
        m_recordings = std::make_unique<SheetCellsDouble>(m_book, AccountingTable::Recordings,
                                                          DoubleEntryWorksheet::RecordingsColumns(decimals));
        m_totals = std::make_unique<SheetCellsDouble>(m_book, AccountingTable::Totals, m_book.TotalsColumns(decimals));
        for (SheetCellsDouble* table : {m_accounts.get(), m_recordings.get(), m_totals.get()})
            ASSERT_EQ(table->AppendLine(), 1);
        m_book.posts.clear();
    }
    SheetCells* Window(int tableId) const { return m_book.FindSheetWindow(tableId); }

    RecordingDoubleEntry m_book{nullptr};
    std::unique_ptr<SheetCellsDouble> m_accounts, m_recordings, m_totals;
};

TEST_F(AccountingHooksTest, AStoreRemovesTheOldContributionAndPostsTheNew) {
    SheetCells* recordings = Window(AccountingTable::Recordings);
    ASSERT_EQ(recordings->SetCell(0, RecordingColumn::Amount, String("5"), 0), 1);
    EXPECT_EQ(m_book.posts, (std::vector<Post>{{101, 0, 0, 6}, {101, 1, 0, 6}}));
}

TEST_F(AccountingHooksTest, WholeLinesPostAsTheirTablesColumn) {
    const struct {
        int table, column;
    } cases[] = {{AccountingTable::Accounts, AccountingWorksheet::kWholeLine},
                 {AccountingTable::Recordings, RecordingColumn::Amount}};
    for (const auto& c : cases) {
        m_book.posts.clear();
        SheetCells* window = Window(c.table);
        EXPECT_EQ(m_book.LineAdded(window, 0), 1);
        EXPECT_EQ(m_book.LineDeleting(window, 0), 1);
        EXPECT_EQ(m_book.posts, (std::vector<Post>{{c.table, 1, 0, c.column}, {c.table, 0, 0, c.column}})) << c.table;
    }
    m_book.posts.clear();
    EXPECT_EQ(m_book.LineAdded(Window(AccountingTable::Totals), 0), 1);
    EXPECT_EQ(m_book.posts, std::vector<Post>());
}

TEST_F(AccountingHooksTest, NothingIsPostedWhileAutomaticCalculationIsOff) {
    SheetCells* recordings = Window(AccountingTable::Recordings);
    recordings->SetAutoCalculate(0);
    ASSERT_EQ(recordings->SetCell(0, RecordingColumn::Amount, String("5"), 0), 1);
    EXPECT_EQ(m_book.LineAdded(recordings, 0), 1);
    EXPECT_EQ(m_book.posts, std::vector<Post>());
}

TEST_F(AccountingHooksTest, ARefusedGuardEntryRefusesTheHook) {
    SheetCells* recordings = Window(AccountingTable::Recordings);
    m_book.storeAgain = 1;
    // The post stores into the cell it posts: its own store is refused at the repeated entry,
    // and the worksheet says so once.
    EXPECT_EQ(m_book.CellStored(recordings, 0, RecordingColumn::Amount), 0);
    ASSERT_FALSE(m_book.KeptMessages().empty());
    EXPECT_EQ(std::string(m_book.KeptMessages().back().View()), "Infinite recursion: cannot continue");
    m_book.storeAgain = 0;
    m_book.posts.clear();
    EXPECT_EQ(m_book.CellStored(recordings, 0, RecordingColumn::Amount), 1);
}

} // namespace
