// The recordings' pass of the full recalculation added up (PostingAccumulator) against the same
// pass replayed store by store: on random journals, with unknown, '(' and cost allocation codes,
// VAT of both signs, stale VAT amounts, lock stamps on free and locked lines and amounts the sums
// cannot follow, both leave every cell of the three tables and every message, in order, alike.
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The double entry accounting that replays every recording's store instead.
class ReplayingDoubleEntry : public DoubleEntryWorksheet {
public:
    using DoubleEntryWorksheet::DoubleEntryWorksheet;

protected:
    int PostRecordingsAtOnce(SheetCells*, SheetCells*, SheetCells*, const std::function<void()>&) override {
        return 0;
    }
};

// The double entry accounting, counting the passes it added up.
class AddingDoubleEntry : public DoubleEntryWorksheet {
public:
    using DoubleEntryWorksheet::DoubleEntryWorksheet;
    int addedPasses = 0;

protected:
    int PostRecordingsAtOnce(SheetCells* accounts, SheetCells* recordings, SheetCells* totals,
                             const std::function<void()>& step) override {
        const int added = DoubleEntryWorksheet::PostRecordingsAtOnce(accounts, recordings, totals, step);
        addedPasses += added;
        return added;
    }
};

// A book on the door's doubles, filled from a seed with the cells as a file could hold them.
struct RandomBook {
    RandomBook(DoubleEntryWorksheet& book, unsigned seed, int included)
        : accounts(book, AccountingTable::Accounts, DoubleEntryWorksheet::AccountsColumns(book.AmountDecimals()),
                   AccountColumn::Account),
          recordings(book, AccountingTable::Recordings,
                     DoubleEntryWorksheet::RecordingsColumns(book.AmountDecimals())),
          totals(book, AccountingTable::Totals, book.TotalsColumns(book.AmountDecimals()), ChartColumn::Group) {
        book.Parameters().SetText(DoubleEntryFamily::VatDebitAccountField, String("VATD"));
        book.Parameters().SetText(DoubleEntryFamily::VatCreditAccountField, String(seed % 3 ? "VATC" : "NOVAT"));
        book.Parameters().SetFlag(DoubleEntryFamily::VatIncludedField, included);
        const char* groups[] = {"", "", "1", "2", "UT1", "3", "4", "UT2", "DIFF", "5", "6"};
        for (const char* group : groups)
            Put(*totals.Lines().AppendNew(), ChartColumn::Group, group);
        const char* codes[][2] = {{"VATD", "1"}, {"VATC", "2"}, {"COSTS", "3"}, {"BANK", "1"},
                                  {"SALES", "4"}, {".100", ""},  {",200", "5"},  {".-7", "2"}};
        for (const auto& [code, accountClass] : codes) {
            Line& line = *accounts.Lines().AppendNew();
            Put(line, AccountColumn::Account, code);
            Put(line, AccountColumn::Class, accountClass);
        }
        std::mt19937 random(seed);
        for (int i = 0; i < 300; ++i)
            AddRecording(random, seed);
    }

    void AddRecording(std::mt19937& random, unsigned seed) {
        static const char* codes[] = {"COSTS", "BANK", "SALES", "VATD", "NOWHERE", "(CASH)", ""};
        static const char* percents[] = {"", "", "22", "10", "-22", "7.5", "-100"};
        static const char* allocations[] = {"", "", "100", "-100", "200", "-200", "7", "--7"};
        const auto pick = [&random](auto& table) { return table[random() % std::size(table)]; };
        Line& line = *recordings.Lines().AppendNew();
        Put(line, RecordingColumn::Debit, pick(codes));
        Put(line, RecordingColumn::Credit, pick(codes));
        const long cents = static_cast<long>(random() % 2000000) - 100000;
        Put(line, RecordingColumn::Amount, std::to_string(cents / 100) + "." + std::to_string(100 + std::labs(cents) % 100).substr(1));
        Put(line, RecordingColumn::VatPercent, pick(percents));
        Put(line, RecordingColumn::Allocation1, pick(allocations));
        Put(line, RecordingColumn::Allocation2, pick(allocations));
        if (random() % 4 == 0) Put(line, RecordingColumn::VatAmount, "3.33");
        if (random() % 5 == 0) {
            Put(line, RecordingColumn::LockDate, "20260101");
            Put(line, RecordingColumn::LockTime, "10:00:00:000");
            if (random() % 2) line.SetProtection(Line::Locked);
        }
        // An amount no store would keep, which only the replay reads.
        if (seed == 7 && random() % 100 == 0) Put(line, RecordingColumn::Amount, "1e3");
    }
    // Straight into the line, as a file's cells are read.
    static void Put(Line& line, int columnId, const std::string& text) {
        if (!text.empty()) (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
    }
    // Every cell of the three tables, line by line.
    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        for (const SheetCellsDouble* table : {&accounts, &recordings, &totals})
            for (int i = 0; i < table->LineCount(); ++i)
                cells.emplace_back(std::as_const(*table->GetTableData()).Lines().At(i)->Cells().View());
        return cells;
    }

    SheetCellsDouble accounts, recordings, totals;
};

void Recalculate(DoubleEntryWorksheet& book) {
    MenuCommandEvt command(kCmdRecalculate, 0);
    ASSERT_EQ(book.MenuCommand(command), 1);
}

TEST(PostingAccumulatorTest, AddedUpRecordingsLeaveWhatTheReplayLeaves) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        for (const int included : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", VAT included " << included);
            AddingDoubleEntry added(nullptr);
            ReplayingDoubleEntry replayed(nullptr);
            RandomBook addedBook(added, seed, included);
            RandomBook replayedBook(replayed, seed, included);
            ASSERT_EQ(addedBook.Cells(), replayedBook.Cells());
            Recalculate(added);
            Recalculate(replayed);
            EXPECT_EQ(addedBook.Cells(), replayedBook.Cells());
            EXPECT_EQ(added.KeptMessages(), replayed.KeptMessages());
            EXPECT_FALSE(added.KeptMessages().empty());
            // The journal with an amount written as "1e3" is replayed.
            EXPECT_EQ(added.addedPasses, seed == 7 ? 0 : 1);
            EXPECT_EQ(addedBook.recordings.isModified(), replayedBook.recordings.isModified());
        }
    }
}

} // namespace
