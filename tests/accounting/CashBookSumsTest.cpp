// The cash book's Shift+F9 added up (PostAllAtOnce) against the same rebuild replayed store by
// store: on random journals, with amounts on either side or both, unknown categories, CA
// categories, VAT of both signs in both modes, stale VAT amounts, lock stamps on free and locked
// lines, amounts of 0 and amounts the sums cannot follow, both leave every cell of both tables and
// every message, in order, alike.
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "tests/accounting/StoredCells.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace CashColumn;
namespace K = CategoryColumn;
using CB = CashBookWorksheet;

// The cash book that replays every store instead.
class ReplayingCashBook : public CB {
public:
    using CB::CB;

protected:
    int PostAllAtOnce(SheetCells*, SheetCells*) override { return 0; }
};

// The cash book, counting the rebuilds it added up.
class AddingCashBook : public CB {
public:
    using CB::CB;
    int addedPasses = 0;

protected:
    int PostAllAtOnce(SheetCells* categories, SheetCells* recordings) override {
        const int added = CB::PostAllAtOnce(categories, recordings);
        addedPasses += added;
        return added;
    }
};

// A book on the door's doubles, filled from a seed with the cells as a file could hold them.
struct RandomCashBook {
    RandomCashBook(CB& book, unsigned seed, int included)
        : categories(book, CashBookTable::Categories, CB::CategoriesColumns(book.AmountDecimals()), K::Category),
          recordings(book, CashBookTable::Recordings, CB::RecordingsColumns(book.AmountDecimals())) {
        book.Parameters().SetText(CB::VatAccountField, String(seed % 3 ? "IVA" : "NOVAT"));
        book.Parameters().SetFlag(CB::VatIncludedField, included);
        for (const char* code : {"FOOD", "RENT", "IVA", ".SHOP", ""}) {
            Line& line = *categories.Lines().AppendNew();
            PutStoredCell(line, K::Category, code);
            PutStoredCell(line, K::Group, "T1");
        }
        PutStoredCell(*categories.Lines().AppendNew(), K::TotalGroup, "T1");
        std::mt19937 random(seed);
        for (int i = 0; i < 300; ++i)
            AddRecording(random, seed);
    }

    void AddRecording(std::mt19937& random, unsigned seed) {
        static const char* codes[] = {"FOOD", "RENT", "IVA", "NONE", "", "FOOD"};
        static const char* allocations[] = {"", "", "SHOP", "NOPE"};
        static const char* percents[] = {"", "", "22", "10", "-22", "7.5", "-100", "100"};
        const auto pick = [&random](auto& table) { return table[random() % std::size(table)]; };
        const auto amount = [&random]() {
            const long cents = static_cast<long>(random() % 2000000) - 100000;
            const int kind = static_cast<int>(random() % 20);
            if (kind == 0) return std::string("0.00");
            if (kind == 1) return std::string("122");
            return std::to_string(cents / 100) + "." + std::to_string(100 + std::labs(cents) % 100).substr(1);
        };
        Line& line = *recordings.Lines().AppendNew();
        PutStoredCell(line, Category, pick(codes));
        PutStoredCell(line, CostAllocation, pick(allocations));
        PutStoredCell(line, VatPercent, pick(percents));
        const int sides = static_cast<int>(random() % 7);
        if (sides != 1) PutStoredCell(line, Credit, amount());
        if (sides <= 1 || sides == 6) PutStoredCell(line, Debit, amount());
        if (random() % 4 == 0) PutStoredCell(line, VatAmount, "3.33");
        if (random() % 5 == 0) {
            PutStoredCell(line, LockDate, "20260101");
            PutStoredCell(line, LockTime, "10:00:00:000");
            if (random() % 2) line.SetProtection(Line::Locked);
        }
        if (seed == 7 && random() % 100 == 0) PutStoredCell(line, Credit, "1e3");
    }
    std::vector<std::string> Cells() const { return StoredCells({&categories, &recordings}); }

    SheetCellsDouble categories, recordings;
};

TEST(CashBookSumsTest, AddedUpRecordingsLeaveWhatTheReplayLeaves) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        for (const int included : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", VAT included " << included);
            AddingCashBook added(nullptr);
            ReplayingCashBook replayed(nullptr);
            RandomCashBook addedBook(added, seed, included);
            RandomCashBook replayedBook(replayed, seed, included);
            ASSERT_EQ(addedBook.Cells(), replayedBook.Cells());
            for (CB* book : {static_cast<CB*>(&added), static_cast<CB*>(&replayed)}) {
                MenuCommandEvt command(kCmdRecalculate, 0);
                ASSERT_EQ(book->MenuCommand(command), 1);
            }
            EXPECT_EQ(addedBook.Cells(), replayedBook.Cells());
            EXPECT_EQ(added.KeptMessages(), replayed.KeptMessages());
            EXPECT_FALSE(added.KeptMessages().empty());
            EXPECT_EQ(addedBook.categories.isModified(), replayedBook.categories.isModified());
            EXPECT_EQ(added.addedPasses, seed == 7 ? 0 : 1);
        }
    }
}

} // namespace
