// The cash book's rebuild (Shift+F9) against its posting as typed, on the door's doubles: after
// any run of edits the posted cells equal what the rebuild gives and the categories add up to the
// cash; a change of the VAT mode drifts until the rebuild mends it; the rebuild calculates
// whatever the windows' flags say and gives them back, also when a refusal stops it.
#include "tests/accounting/CashBookFixture.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "resources/menus/CommandIds.h"

#include <random>
#include <vector>

namespace {

using namespace CashColumn;
namespace K = CategoryColumn;

// Reaches the same cells by two routes and compares them: edits post as they are made, Posted
// takes a snapshot, kCmdRecalculate rebuilds, and a second snapshot must match. CategoriesSum and
// Cash give an independent check, because every amount has to appear once in the categories and
// once in the running balance. The later tests start from cells that no longer agree with the
// recordings, or from codes that are not found, and state what the rebuild leaves. The refusal
// test works without the fixture, on a derived book that provokes a refusal at a chosen line.
class CashBookRebuildTest : public CashBookTest {
protected:
    void SetUp() override {
        CashBookTest::SetUp();
        AddCategories({{"", "RENT", ""}});
    }
    // The cells the postings write: Credit, Debit and Balance of every category, the recordings'
    // VAT amounts.
    std::vector<std::string> Posted() {
        // The list is flat and in line order, so two snapshots compare only while no line is added
        // or removed between them.
        std::vector<std::string> cells;
        for (int line = 0; line < m_categories->LineCount(); ++line)
            for (const int column : {K::Credit, K::Debit, K::Balance})
                cells.push_back(Cell(*m_categories, line, column));
        for (int line = 0; line < m_recordings->LineCount(); ++line)
            cells.push_back(Recording(line, VatAmount));
        return cells;
    }
    // The balances of the categories and of the VAT account, without the CA categories.
    std::string CategoriesSum() {
        long double sum = 0.0L;
        for (int line = 0; line < m_categories->LineCount(); ++line) {
            // CA categories repeat the net. A recording of 122 with 22% VAT gives FOOD 100, IVA 22
            // and .SHOP 100, which together would be 222 instead of 122.
            if (Cell(*m_categories, line, K::Category)[0] == '.') continue;
            sum += String(Cell(*m_categories, line, K::Balance).c_str()).ToReal();
        }
        // The sum becomes text at the book's decimals so that it can be compared with a cell.
        return std::string(m_book.AmountText(sum).View());
    }
    // The balance runs from line to line, so the last line holds the total. It is current only
    // after a command has written it; an empty journal gives empty text.
    std::string Cash() {
        const int last = m_recordings->LineCount() - 1;
        return last < 0 ? std::string() : Recording(last, Balance);
    }
    // One random edit of the journal with codes the chart has.
    void RandomEdit(std::mt19937& random) {
        // IVA is among the categories so that net and VAT sometimes fall into the same account.
        static const char* categories[] = {"FOOD", "RENT", "IVA"};
        static const char* allocations[] = {"", "SHOP"};
        // All rates lie within the accepted range, both limits included, so that no store is
        // refused.
        static const char* percents[] = {"", "22", "10", "-22", "-100", "100"};
        static const char* amounts[] = {"", "122", "0.5", "61.07", "1000"};
        const auto pick = [&random](auto& table) { return table[random() % std::size(table)]; };
        const int lines = m_recordings->LineCount();
        // An empty journal must not reach the modulo by zero, and the switch below then takes case
        // 0 to add a line.
        const int line = lines ? static_cast<int>(random() % lines) : 0;
        // Of the nine values, 7 and 8 both fall to the default, so pasting comes up twice as often
        // as each other edit.
        switch (lines ? random() % 9 : 0) {
        // About one recording in four draws a debit beside its credit, which brings in the case of
        // two amounts without VAT. The braces evaluate from left to right, so a seed repeats the
        // same journal.
        case 0: Record({pick(amounts), random() % 4 ? "" : pick(amounts), pick(percents), pick(categories), pick(allocations)}); return;
        case 1: Store(line, Credit, pick(amounts)); return;
        case 2: Store(line, Debit, pick(amounts)); return;
        case 3: Store(line, VatPercent, pick(percents)); return;
        case 4: Store(line, Category, pick(categories)); return;
        case 5: Store(line, CostAllocation, pick(allocations)); return;
        case 6:
            // The postings are taken back before the line goes.
            ASSERT_EQ(m_book.LineDeleting(m_recordings.get(), line), 1);
            ASSERT_EQ(m_recordings->Lines().Delete(line), 1);
            return;
        default:
            // A pasted copy of a line, posted with the VAT amount it carries.
            ASSERT_EQ(m_recordings->Lines().Insert(line, std::make_unique<Line>(*m_recordings->Lines().At(line))), 1);
            // The copy has to be in the table before the book is told, since it is posted from
            // there.
            ASSERT_EQ(m_book.LineAdded(m_recordings.get(), line), 1);
            return;
        }
    }
};

TEST_F(CashBookRebuildTest, EveryRunOfEditsPostsWhatTheRebuildGivesAndTheCategoriesAddUpToTheCash) {
    for (const int included : {1, 0})
        for (const unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << "included " << included << " seed " << seed);
            SetUp();
            // The mode stays fixed for the whole run; a change in between would make the cells
            // drift.
            SetIncluded(included);
            std::mt19937 random(seed);
            for (int edit = 0; edit < 80; ++edit) {
                // A failed assertion inside RandomEdit leaves only that function, not this loop.
                RandomEdit(random);
                const std::vector<std::string> kept = Posted();
                // Rebuilding after every edit ties a difference to the edit that caused it.
                Command(kCmdRecalculate);
                ASSERT_EQ(Posted(), kept) << "edit " << edit;
                EXPECT_EQ(CategoriesSum(), Cash()) << "edit " << edit;
            }
        }
}

// The line is posted with VAT included: 100.00 to FOOD and .SHOP, 22.00 to IVA. The mode change
// alone touches none of these cells.
TEST_F(CashBookRebuildTest, AChangedVatModeDriftsUntilTheRebuildGivesEachLineItsVat) {
    const int line = Record({"122", "", "22", "FOOD", "SHOP"});
    SetIncluded(0);
    // The old posting is removed by the new mode's net, the full 122, so .SHOP goes to 100 - 122 =
    // -22.00. The stored VAT amount is not calculated again.
    Store(line, CostAllocation, "");
    EXPECT_EQ(CategoryCell(".SHOP", K::Credit), "-22.00") << "removed in another mode than it was posted in";
    EXPECT_EQ(Recording(line, VatAmount), "22.00");
    // With both flags off, the rebuild has to calculate regardless and leave them off.
    for (SheetCellsDouble* window : {m_categories.get(), m_recordings.get()})
        window->SetAutoCalculate(0);
    Command(kCmdRecalculate);
    EXPECT_EQ(m_categories->isAutoCalculate(), 0);
    EXPECT_EQ(m_recordings->isAutoCalculate(), 0);
    // The new mode gives 122 * 0.22 = 26.84, and the cash becomes 122 + 26.84 = 148.84.
    EXPECT_EQ(Recording(line, VatAmount), "26.84");
    EXPECT_EQ(CategoryCell("FOOD", K::Credit), "122.00");
    EXPECT_EQ(CategoryCell("FOOD", K::Balance), "122.00");
    EXPECT_EQ(CategoryCell(".SHOP", K::Credit), "");
    EXPECT_EQ(CategoryCell("IVA", K::Credit), "26.84");
    EXPECT_EQ(Recording(line, Balance), "148.84");
}

TEST_F(CashBookRebuildTest, TamperedCategoriesAreRebuiltAndUnusedOnesEmptied) {
    Record({"10", "", "", "FOOD", ""});
    // CellOperation on the line itself bypasses the posting, so these amounts have no recording
    // behind them. It answers 0 on success, where SetCell answers 1.
    for (const int column : {K::Credit, K::Debit, K::Balance, K::BudgetDiff})
        ASSERT_EQ(m_categories->Lines().At(3)->CellOperation(column, String("5"), FieldFormat(FieldFormat::Amount),
                                                              Line::SetOperation),
                  0);
    Command(kCmdRecalculate);
    for (const int column : {K::Credit, K::Debit, K::Balance, K::BudgetDiff})
        EXPECT_EQ(Cell(*m_categories, 3, column), "") << column;
    EXPECT_EQ(CategoryCell("FOOD", K::Balance), "10.00");
    EXPECT_EQ(Recording(0, Balance), "10.00");
}

TEST_F(CashBookRebuildTest, TheRebuildReportsWhatThePostingReportsInLineOrder) {
    Record({"10", "", "", "XX", ""});
    Record({"10", "5", "22", "FOOD", ""});
    // Only the third recording needs the VAT account: the first has no rate and the second has two
    // amounts.
    m_book.Parameters().SetText(CB::VatAccountField, String("NONE"));
    Record({"10", "", "22", "YY", ""});
    const std::size_t typed = m_book.KeptMessages().size();
    Command(kCmdRecalculate);
    const std::vector<String>& kept = m_book.KeptMessages();
    // Each problem is reported once per line, the category before the VAT account, unlike typing,
    // which repeats it with every store.
    EXPECT_EQ(std::vector<String>(kept.begin() + static_cast<long>(typed), kept.end()),
              (std::vector<String>{"\"XX\" Category not found", "To calculate VAT, there must be only one amount  ",
                                   "\"YY\" Category not found", "\"NONE\" VAT account not found"}));
    EXPECT_EQ(CategoryCell("FOOD", K::Balance), "5.00");
    // The cash counts recordings whose category is unknown: 10 + 5 + 10 = 25.00.
    EXPECT_EQ(Recording(2, Balance), "25.00");
}

// Refuses, through the recursion guard, the posting of one recording.
class RefusingCashBook : public CashBookWorksheet {
public:
    using CashBookWorksheet::CashBookWorksheet;
    // -1 matches no line, so the book posts normally until a test sets it.
    int refuseLine = -1;

protected:
    void PostTable(SheetCells* window, int add, int line, int columnId) override {
        if (window->TableId() == CashBookTable::Recordings && line == refuseLine) {
            // The cell gets its own text back, so nothing changes in value; what counts is that a
            // store arrives while a posting is under way.
            String text;
            (void)window->GetCell(line, columnId, text);
            (void)window->SetCell(line, columnId, text, SheetCells::kOperationSet);
        }
        CashBookWorksheet::PostTable(window, add, line, columnId);
    }
};

TEST(CashBookRebuildRefusalTest, ARefusalStopsTheRebuildWithItsMessageAndGivesTheFlagsBack) {
    RefusingCashBook book(nullptr);
    const int decimals = book.AmountDecimals();
    SheetCellsDouble categories(book, CashBookTable::Categories, CashBookWorksheet::CategoriesColumns(decimals),
                                CategoryColumn::Category);
    SheetCellsDouble recordings(book, CashBookTable::Recordings, CashBookWorksheet::RecordingsColumns(decimals));
    ASSERT_EQ(categories.AppendLine(), 1);
    ASSERT_EQ(categories.SetCell(0, CategoryColumn::Category, String("FOOD"), 0), 1);
    for (int line = 0; line < 3; ++line) {
        ASSERT_EQ(recordings.AppendLine(), 1);
        ASSERT_EQ(recordings.SetCell(line, Category, String("FOOD"), 0), 1);
        ASSERT_EQ(recordings.SetCell(line, Credit, String("10"), 0), 1);
    }
    // An amount of more decimals than the book's leaves the rebuild to the replay of every line.
    ASSERT_EQ(recordings.Lines().At(2)->CellOperation(Credit, String("10.001"), FieldFormat(FieldFormat::Text),
                                                      Line::SetOperation),
              0);
    // The flags differ on purpose: a rebuild that set both windows alike at its end would fail one
    // of the two checks.
    categories.SetAutoCalculate(0);
    book.refuseLine = 1;
    MenuCommandEvt command(kCmdRecalculate, 0);
    // The command counts as handled even when the rebuild is interrupted.
    ASSERT_EQ(book.MenuCommand(command), 1);
    EXPECT_EQ(book.KeptMessages().back(), String("Rebuilding interrupted"));
    EXPECT_EQ(categories.isAutoCalculate(), 0);
    EXPECT_EQ(recordings.isAutoCalculate(), 1);
    String credit, balance;
    (void)categories.GetCell(0, CategoryColumn::Credit, credit);
    (void)recordings.GetCell(0, Balance, balance);
    // Three lines of 10.00 were typed, yet only the first is in FOOD: the rebuild starts from
    // emptied categories and does not restore them.
    EXPECT_EQ(credit, String("10.00")) << "the lines before the refusal are posted";
    EXPECT_EQ(balance, String()) << "no running balance after a refusal";
}

} // namespace
