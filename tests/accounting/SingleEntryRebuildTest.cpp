// The single entry's Shift+F9 added up (PostAllAtOnce) against the same rebuild replayed store by
// store: on random books, with unknown codes on every side, CA categories, opening balances, VAT
// of both signs in both modes, stale VAT amounts, lock stamps on free and locked lines, amounts of
// 0 and amounts the sums cannot follow, both leave every cell of the three tables, the Difference
// and every message, in order, alike.
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "tests/accounting/StoredCells.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace TransactionColumn;
namespace K = SingleChart;
using SE = SingleEntryWorksheet;

// The single entry accounting that replays every store instead.
class ReplayingSingleEntry : public SE {
public:
    using SE::SE;

protected:
    int PostAllAtOnce(SheetCells*, SheetCells*, SheetCells*) override { return 0; }
};

// The single entry accounting, counting the rebuilds it added up.
class AddingSingleEntry : public SE {
public:
    using SE::SE;
    int addedPasses = 0;

protected:
    int PostAllAtOnce(SheetCells* accounts, SheetCells* categories, SheetCells* transactions) override {
        const int added = SE::PostAllAtOnce(accounts, categories, transactions);
        addedPasses += added;
        return added;
    }
};

// A book on the door's doubles, filled from a seed with the cells as a file could hold them.
struct RandomBook {
    RandomBook(SE& book, unsigned seed, int included)
        : accounts(book, SingleEntryTable::Accounts, SE::ChartColumns(0, book.AmountDecimals()), K::Code),
          categories(book, SingleEntryTable::Categories, SE::ChartColumns(1, book.AmountDecimals()), K::Code),
          transactions(book, SingleEntryTable::Transactions, SE::TransactionsColumns(book.AmountDecimals())) {
        const char* vatAccounts[] = {"NOVAT", "IVA", "IVA", ""};
        book.Parameters().SetText(SE::VatAccountField, String(vatAccounts[seed % 4]));
        book.Parameters().SetText(SE::DifferenceField, String("12.34"));
        book.Parameters().SetFlag(SE::VatIncludedField, included);
        std::mt19937 random(seed);
        const char* apertures[] = {"", "", "500", "-50.5", "0.00"};
        AddChart(accounts, {"", "BANK", "IVA", "CASH", "T1"}, apertures, random);
        AddChart(categories, {"FOOD", ".SHOP", "RENT", "", ".OFFICE", "T2"}, apertures, random);
        // An opening no store would keep, which only the replay reads.
        if (seed == 8) PutStoredCell(*categories.Lines().At(2), SingleChart::Aperture, "1e2");
        for (int i = 0; i < 300; ++i)
            AddTransaction(random, seed);
    }

    // The codes with random openings; the last code is a group total line.
    void AddChart(SheetCellsDouble& chart, std::vector<const char*> codes, const char* (&apertures)[5],
                  std::mt19937& random) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            Line& line = *chart.Lines().AppendNew();
            const int total = i + 1 == codes.size();
            PutStoredCell(line, total ? K::TotalGroup : K::Code, codes[i]);
            if (!total) PutStoredCell(line, K::Group, codes.back());
            PutStoredCell(line, SingleChart::Aperture, apertures[random() % std::size(apertures)]);
        }
    }
    void AddTransaction(std::mt19937& random, unsigned seed) {
        static const char* accountCodes[] = {"BANK", "BANK", "CASH", "IVA", "NOWHERE", "", ""};
        static const char* categoryCodes[] = {"FOOD", "RENT", ".SHOP", "FOOD", "NONE", ""};
        static const char* allocations[] = {"", "", "SHOP", "OFFICE", "NOPE"};
        static const char* percents[] = {"", "", "22", "10", "-22", "7.5", "-100", "100"};
        const auto pick = [&random](auto& table) { return table[random() % std::size(table)]; };
        Line& line = *transactions.Lines().AppendNew();
        PutStoredCell(line, CreditAccount, pick(accountCodes));
        if (random() % 3 == 0) PutStoredCell(line, DebitAccount, pick(accountCodes));
        PutStoredCell(line, Category, pick(categoryCodes));
        PutStoredCell(line, CostAllocation, pick(allocations));
        PutStoredCell(line, VatPercent, pick(percents));
        const long cents = static_cast<long>(random() % 2000000) - 100000;
        const std::string amount = std::to_string(cents / 100) + "." + std::to_string(100 + std::labs(cents) % 100).substr(1);
        const int kind = static_cast<int>(random() % 20);
        PutStoredCell(line, Amount, kind == 0 ? "" : kind == 1 ? "0.00" : kind == 2 ? "122" : amount);
        if (random() % 4 == 0) PutStoredCell(line, Vat, "3.33");
        if (random() % 5 == 0) {
            PutStoredCell(line, LockDate, "20260101");
            PutStoredCell(line, LockTime, "10:00:00:000");
            if (random() % 2) line.SetProtection(Line::Locked);
        }
        if (seed == 7 && random() % 100 == 0) PutStoredCell(line, Amount, "1e3");
    }
    std::vector<std::string> Cells() const { return StoredCells({&accounts, &categories, &transactions}); }
    std::vector<int> Modified() const {
        return {accounts.isModified(), categories.isModified(), transactions.isModified()};
    }

    SheetCellsDouble accounts, categories, transactions;
};

void Rebuild(SE& book) {
    MenuCommandEvt command(kCmdRecalculate, 0);
    ASSERT_EQ(book.MenuCommand(command), 1);
}

TEST(SingleEntryRebuildTest, AddedUpTransactionsLeaveWhatTheReplayLeaves) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        for (const int included : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", VAT included " << included);
            AddingSingleEntry added(nullptr);
            ReplayingSingleEntry replayed(nullptr);
            RandomBook addedBook(added, seed, included);
            RandomBook replayedBook(replayed, seed, included);
            ASSERT_EQ(addedBook.Cells(), replayedBook.Cells());
            Rebuild(added);
            Rebuild(replayed);
            EXPECT_EQ(addedBook.Cells(), replayedBook.Cells());
            EXPECT_EQ(added.KeptMessages(), replayed.KeptMessages());
            EXPECT_FALSE(added.KeptMessages().empty());
            EXPECT_EQ(std::string(added.Difference().View()), std::string(replayed.Difference().View()));
            EXPECT_EQ(addedBook.Modified(), replayedBook.Modified());
            // The books with an amount written as "1e3" or an opening as "1e2" are replayed.
            EXPECT_EQ(added.addedPasses, seed == 7 || seed == 8 ? 0 : 1);
        }
    }
}

TEST(SingleEntryRebuildTest, AnEmptyJournalKeepsTheDifferenceEmptyAndTheOpeningsInTheBalances) {
    AddingSingleEntry added(nullptr);
    added.Parameters().SetText(SE::DifferenceField, String("5.00"));
    SheetCellsDouble addedAccounts(added, SingleEntryTable::Accounts, SE::ChartColumns(0, 2), K::Code);
    SheetCellsDouble addedCategories(added, SingleEntryTable::Categories, SE::ChartColumns(1, 2), K::Code);
    SheetCellsDouble addedTransactions(added, SingleEntryTable::Transactions, SE::TransactionsColumns(2));
    ASSERT_EQ(addedAccounts.AppendLine(), 1);
    ASSERT_EQ(addedAccounts.SetCell(0, K::Code, String("BANK"), 0), 1);
    ASSERT_EQ(addedAccounts.SetCell(0, SingleChart::Aperture, String("500"), 0), 1);
    (void)addedAccounts.Lines().At(0)->ClearCell(K::Balance);
    Rebuild(added);
    EXPECT_EQ(added.addedPasses, 1);
    EXPECT_EQ(std::string(added.Difference().View()), "");
    String balance;
    (void)addedAccounts.GetCell(0, K::Balance, balance);
    EXPECT_EQ(std::string(balance.View()), "500.00");
}

} // namespace
