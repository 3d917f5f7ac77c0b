// The full recalculation of the double entry accounting on the door's doubles: after any run of
// edits every derived cell equals what the recalculation rebuilds, tampered cells are rebuilt,
// the windows' flags come back, and a refusal stops each pass with its message.
#include "tests/accounting/PostingFixture.h"

#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

using namespace AccountColumn;

using RefusingDoubleEntry = RefusingBook<DoubleEntryWorksheet>;

// Checks two ways of computing the same cells against each other: the posting done edit by edit,
// and the full rebuild run by the recalculate command. The tests edit the journal and the
// accounts, take the computed cells with Derived, call Recalculate and compare the two lists.
// Edits go through the tables, or straight into the line list with the book told by hand. The
// later tests use the same seven accounts for the refusals, the search for a difference and the
// duplicate accounts; the last one adds two lines of amounts.
class DoubleEntryRecalculationTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        AddAccounts({{"VATD", "1"}, {"VATC", "2"}, {"COSTS", "3"}, {"BANK", "1"}, {"SALES", "4"}, {".100", ""},
                     {",200", "5"}});
    }
    // Every derived cell: Accounts' movements and balances, the recordings' VAT, Totals.
    std::vector<std::string> Derived() {
        // The order is fixed by table, line and column, so two lists compare cell by cell, and a
        // changed number of lines shows up as well.
        std::vector<std::string> cells;
        for (int line = 0; line < m_accounts->LineCount(); ++line)
            for (const int column : {DebitTrans, CreditTrans, Balance})
                cells.push_back(Cell(*m_accounts, line, column));
        for (int line = 0; line < m_recordings->LineCount(); ++line)
            cells.push_back(Recording(line, RecordingColumn::VatAmount));
        for (int line = 0; line < m_totals->LineCount(); ++line)
            cells.push_back(Total(line));
        return cells;
    }
    // A failed ASSERT here leaves this helper and not the test, which then goes on to its own
    // comparisons.
    void Recalculate() {
        MenuCommandEvt command(kCmdRecalculate, 0);
        ASSERT_EQ(m_book.MenuCommand(command), 1);
    }
    // One random edit of the journal or of the accounts.
    void RandomEdit(std::mt19937& random) {
        // NOWHERE and (CASH) are not among the accounts of SetUp, and the empty text clears the
        // cell, so postings without an account are part of the mix.
        static const char* codes[] = {"VATD", "COSTS", "BANK", "SALES", "NOWHERE", "(CASH)", ""};
        static const char* percents[] = {"", "22", "10", "-22"};
        static const char* allocations[] = {"", "100", "-100", "200", "-200", "7"};
        static const char* classes[] = {"", "1", "2", "3", "4", "5", "9"};
        // Generic because the arrays differ in length; std::size takes the length from the array
        // passed in.
        const auto pick = [&random](auto& table) { return table[random() % std::size(table)]; };
        const int lines = m_recordings->LineCount();
        const int line = lines ? static_cast<int>(random() % lines) : 0;
        // An amount from 0 to 999.99: a draw of 12345 gives 123.45, passed on as the text
        // 123.450000.
        const String amount(std::to_string(random() % 100000 / 100.0).c_str());
        // An empty journal can only be added to. Otherwise the nine values are spread over cases 0
        // to 7 and the default, which takes 8.
        switch (lines ? random() % 9 : 0) {
        case 0: Record(pick(codes), pick(codes), pick(percents), amount.Text()); return;
        case 1: Store(line, RecordingColumn::Debit, pick(codes)); return;
        case 2: Store(line, RecordingColumn::Credit, pick(codes)); return;
        case 3: Store(line, RecordingColumn::Amount, amount.Text()); return;
        case 4: Store(line, RecordingColumn::VatPercent, pick(percents)); return;
        case 5:
            Store(line, random() % 2 ? RecordingColumn::Allocation1 : RecordingColumn::Allocation2, pick(allocations));
            return;
        case 6:
            // The book is told while the line still stands, because its cells are needed to take
            // its posting back and are gone after Delete.
            ASSERT_EQ(m_book.LineDeleting(m_recordings.get(), line), 1);
            ASSERT_EQ(m_recordings->Lines().Delete(line), 1);
            return;
        case 7: {
            // A pasted copy of a line, posted as a whole.
            ASSERT_EQ(m_recordings->Lines().Insert(line, std::make_unique<Line>(*m_recordings->Lines().At(line))), 1);
            // Here the order is the reverse of the deletion: the line goes straight into the line
            // list, so the book can post it only once it is there.
            ASSERT_EQ(m_book.LineAdded(m_recordings.get(), line), 1);
            return;
        }
        // Needs at least one account, which SetUp provides. The draw covers the two group lines as
        // well, and the class may become empty or 9.
        default: {
            const int account = static_cast<int>(random() % m_accounts->LineCount());
            if (random() % 2) {
                ASSERT_EQ(m_accounts->SetCell(account, Aperture, amount, 0), 1);
            } else {
                ASSERT_EQ(m_accounts->SetCell(account, Class, String(pick(classes)), 0), 1);
            }
        }
        }
    }

};

// Five seeds of 150 edits each. The standard fixes the sequence of mt19937 for a seed, and the
// trace names the seed of a failing run.
TEST_F(DoubleEntryRecalculationTest, EveryRunOfEditsLeavesWhatTheRecalculationGives) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // Runs again for each seed, in addition to the call the framework makes before the test
        // body.
        SetUp();
        std::mt19937 random(seed);
        for (int edit = 0; edit < 150; ++edit)
            RandomEdit(random);
        // Taken before the command, so these values come from the edits alone.
        const std::vector<std::string> kept = Derived();
        Recalculate();
        EXPECT_EQ(Derived(), kept);
    }
}

TEST_F(DoubleEntryRecalculationTest, TamperedCellsAreRebuiltAndTheCommandsCellsEmptied) {
    Record("COSTS", "BANK", "22", "122");
    ASSERT_EQ(m_accounts->SetCell(3, Aperture, String("500"), 0), 1);
    const std::vector<std::string> kept = Derived();
    // Writes into the line itself and not through the table, so the book does not hear of it and
    // nothing is posted. This SetCell answers 0 where the table's answers 1.
    for (const int column : {DebitTrans, Balance, BudgetDiff, PreviousDiff, PartialStart, PartialTrans, PartialEnd})
        ASSERT_EQ(m_accounts->Lines().At(2)->SetCell(column, String("9"), FieldFormat()), 0);
    ASSERT_EQ(m_totals->Lines().At(5)->SetCell(ChartColumn::Balance, String("9"), FieldFormat()), 0);
    Recalculate();
    EXPECT_EQ(Derived(), kept);
    // These five are not in Derived. They are filled by commands such as update matches and the
    // period, so the recalculation empties them instead of restoring a value.
    for (const int column : {BudgetDiff, PreviousDiff, PartialStart, PartialTrans, PartialEnd})
        EXPECT_EQ(Cell(*m_accounts, 2, column), "") << column;
}

TEST_F(DoubleEntryRecalculationTest, TablesWithTheirCalculationOffGetTheSameValuesAndStayOff) {
    Record("COSTS", "BANK", "-22", "122");
    ASSERT_EQ(m_accounts->SetCell(1, Aperture, String("1000"), 0), 1);
    const std::vector<std::string> kept = Derived();
    // Switched off after the expected values were taken, so those still come from normal posting
    // and the rebuild has to write its results with the flags off.
    for (SheetCellsDouble* table : {m_accounts.get(), m_recordings.get(), m_totals.get()})
        table->SetAutoCalculate(0);
    Recalculate();
    EXPECT_EQ(Derived(), kept);
    for (SheetCellsDouble* table : {m_accounts.get(), m_recordings.get(), m_totals.get()})
        EXPECT_EQ(table->isAutoCalculate(), 0);
}

// Each case refuses one column of one table. The two windows left alone must end with their flag
// at 1 and the third at 0, so setting all flags to one value would fail.
TEST_F(DoubleEntryRecalculationTest, ARefusalStopsEachPassWithItsMessageAndGivesTheFlagsBack) {
    const struct {
        int table, column;
        const char* message;
    } cases[] = {
        {AccountingTable::Accounts, Aperture, "Recalculation suspended"},
        {AccountingTable::Recordings, RecordingColumn::Amount, "Recalculation suspended"},
        {AccountingTable::Accounts, DebitTrans, "Account not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Every case builds its own book and tables, so the refusal and the kept messages of one
        // case do not reach the next.
        RefusingDoubleEntry book(nullptr);
        const int decimals = book.AmountDecimals();
        SheetCellsDouble accounts(book, AccountingTable::Accounts, DoubleEntryWorksheet::AccountsColumns(decimals),
                                  Account);
        SheetCellsDouble recordings(book, AccountingTable::Recordings,
                                    DoubleEntryWorksheet::RecordingsColumns(decimals));
        SheetCellsDouble totals(book, AccountingTable::Totals, book.TotalsColumns(decimals), ChartColumn::Group);
        ASSERT_EQ(accounts.AppendLine(), 1);
        ASSERT_EQ(recordings.AppendLine(), 1);
        ASSERT_EQ(totals.AppendLine(), 1);
        // Off beforehand, to tell giving back the earlier flag from simply switching it on.
        totals.SetAutoCalculate(0);
        // Set after the lines are appended, so that the refusal meets the recalculation and not
        // the preparation.
        book.refuseTable = c.table;
        book.refuseColumn = c.column;
        MenuCommandEvt command(kCmdRecalculate, 0);
        // The command counts as handled, with 1, even when a pass is refused; the refusal shows in
        // the kept message.
        ASSERT_EQ(book.MenuCommand(command), 1);
        ASSERT_FALSE(book.KeptMessages().empty());
        EXPECT_EQ(book.KeptMessages().back(), String(c.message));
        EXPECT_EQ(accounts.isAutoCalculate(), 1);
        EXPECT_EQ(recordings.isAutoCalculate(), 1);
        EXPECT_EQ(totals.isAutoCalculate(), 0);
    }
}

} // namespace

namespace {

TEST_F(DoubleEntryRecalculationTest, TheSearchDifferenceFindsWhereTheJournalStopsBalancing) {
    for (int line = 0; line < 10; ++line)
        Record(line == 8 ? "" : "COSTS", line == 5 ? "" : "BANK", line % 2 ? "22" : "", "100");
    // Column 3 is chosen to show that a find moves the cursor to another line and leaves its
    // column as it was.
    m_recordings->SetCursor(CellPos(0, 3));
    m_book.SearchDifference();
    EXPECT_EQ(m_book.KeptMessages(), (std::vector<String>{"Difference not found"}));
    Store(9, RecordingColumn::Credit, "(CASH)");
    m_book.SearchDifference();
    EXPECT_EQ(m_book.KeptMessages().back(), String("Difference found"));
    EXPECT_EQ(m_recordings->CursorPos().GetLine(), 9);
    EXPECT_EQ(m_recordings->CursorPos().GetColumn(), 3);
}

} // namespace

namespace {

TEST_F(DoubleEntryRecalculationTest, DuplicateAccountsAreReportedWithTheCursorOnTheFirst) {
    AddAccounts({{"COSTS", "3"}, {"BANK", "1"}});
    m_accounts->SetCursor(CellPos(0, 2));
    m_book.SearchDuplicateAccounts();
    ASSERT_EQ(m_book.KeptMessages().size(), 2u);
    // The lines the key index does not hold are reported, in line order, the cursor on the first.
    const int costs = 2 + 7 - m_accounts->FindLineByKey(String("COSTS"));
    // The two line numbers less the one the index holds give the other: with 3 in the index, 3 + 8
    // - 3 = 8 is the line reported.
    const int bank = 3 + 8 - m_accounts->FindLineByKey(String("BANK"));
    std::vector<String> expected{"COSTSDuplicate account", "BANKDuplicate account"};
    // Which line of a pair the index holds is left open. With COSTS reported on 7 and BANK on 3,
    // the BANK message comes first.
    if (bank < costs) std::swap(expected[0], expected[1]);
    EXPECT_EQ(m_book.KeptMessages(), expected);
    EXPECT_EQ(m_accounts->CursorPos().GetLine(), std::min(costs, bank));
    EXPECT_EQ(m_accounts->CursorPos().GetColumn(), 2);
}

} // namespace

namespace {

// Each source cell holds its own column number, so an amount added into the wrong column shows.
// Odd columns of the total start at 100 and even ones empty: column 7 must give 107, column 8 just
// 8.
TEST_F(DoubleEntryRecalculationTest, AddAmountsAddsEveryAmountFromApertureToPartialEndIntoTheTotal) {
    const ColumnList columns = DoubleEntryWorksheet::AccountsColumns(2);
    SheetCellsDouble report(m_book, AccountingTable::Report, columns);
    Line source, total;
    const FieldFormat amount(FieldFormat::Amount);
    for (int column = Aperture; column <= PartialEnd; ++column) {
        ASSERT_EQ(source.SetCell(column, String(std::to_string(column).c_str()), amount), 0);
        if (column % 2) {
            ASSERT_EQ(total.SetCell(column, String("100"), amount), 0);
        }
    }
    // Numbers in two columns outside the summed range; the total must stay empty there, although
    // the texts could be added.
    ASSERT_EQ(source.SetCell(Description, String("77"), FieldFormat()), 0);
    ASSERT_EQ(source.SetCell(TotalGroup, String("9"), FieldFormat()), 0);
    EXPECT_EQ(DoubleEntryFamily::AddAmounts(&report, source, total), 1);
    for (int column = Aperture; column <= PartialEnd; ++column) {
        String text;
        (void)total.GetCell(column, text);
        EXPECT_DOUBLE_EQ(static_cast<double>(text.ToReal()), column + (column % 2 ? 100 : 0)) << column;
    }
    EXPECT_TRUE(total.CellView(Description).empty());
    EXPECT_TRUE(total.CellView(TotalGroup).empty());
}

} // namespace
