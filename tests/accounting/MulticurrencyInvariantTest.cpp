// The multicurrency posting over a run of a user's work in a new accounting: after any seeded run
// of transaction edits, line insertions and deletions and undos over three currencies, with VAT
// and cost allocations, the derived cells are those a fresh accounting gets from the final lines.
// The accounts' currencies and the rates stay fixed: changing them converts nothing until the
// recalculation, so the incremental balances would drift by design.
#include "AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "sheetview/CellSelection.h"

#include <random>
#include <string>
#include <vector>

namespace {

using MC = MulticurrencyWorksheet;
namespace A = AccountColumn;
namespace R = RecordingColumn;
namespace E = ExchangeColumn;

// The cells a user types into a transaction, in the order a fresh accounting is fed them.
constexpr int kTypedColumns[] = {R::Debit,  R::Credit,         R::Currency,    R::Exchange,   R::VatPercent,
                                 R::Amount, R::CurrencyAmount, R::Allocation1, R::Allocation2};

class MulticurrencyInvariantTest : public AccountingTest {
protected:
    // A new accounting in CHF with a USD and a EUR account, rates and openings.
    MC* MakeBook() {
        MC* book = New<MC>();
        if (!book) return nullptr;
        book->Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
        book->Parameters().SetText(MC::VatDebitAccountField, String("VATD"));
        book->Parameters().SetText(MC::VatCreditAccountField, String("VATC"));
        const char* rates[][3] = {{"USD", "1", "1.5"}, {"EUR", "100", "160"}};
        Fill(book->FindSheetWindow(AccountingTable::Exchanges), rates,
             {E::Code, E::Mult, E::ApertureExchange});
        const char* accounts[][4] = {{"VATD", "1", "CHF", ""},     {"VATC", "2", "CHF", ""},
                                     {"BANK", "1", "CHF", "1000"}, {"COSTS", "3", "CHF", ""},
                                     {"SALES", "4", "CHF", ""},    {"USD1", "1", "USD", "500"},
                                     {"EUR1", "2", "EUR", "300"},  {".100", "5", "CHF", ""},
                                     {",200", "6", "CHF", ""},     {",300", "6", "USD", ""}};
        Fill(book->FindSheetWindow(AccountingTable::Accounts), accounts,
             {A::Account, A::Class, A::Currency, A::ApertureCurrency});
        return book;
    }
    template <size_t Rows, size_t N>
    static void Fill(SheetCells* table, const char* (&rows)[Rows][N], std::initializer_list<int> columns) {
        ASSERT_NE(table, nullptr);
        for (size_t row = 0; row < Rows; ++row) {
            const int line = static_cast<int>(row);
            if (line >= table->LineCount()) {
                ASSERT_EQ(table->AppendLine(), 1);
            }
            size_t i = 0;
            for (const int column : columns)
                ASSERT_EQ(table->SetCell(line, column, String(rows[row][i++]), 0), 1) << rows[row][0];
        }
    }
    // Types a value into a cell of the transactions as the editor commits it (one undo step),
    // in the view that shows the column.
    void Type(SheetWindow* window, int line, int columnId, const String& text) {
        TypeInView(window, columnId == R::VatPercent ? 4 : 1, line, columnId, text);
    }
    // One random value for a cell of a transaction.
    static String RandomValue(int columnId, std::mt19937& random) {
        static const char* codes[] = {"BANK",  "COSTS", "SALES", "VATD", "BANK",
                                      "COSTS", "USD1",  "EUR1",  "(X)",  ""};
        static const char* currencies[] = {"CHF", "CHF", "USD", "EUR", ""};
        static const char* exchanges[] = {"", "1.5", "1.55", "160"};
        static const char* percents[] = {"", "8", "-8", "2.5"};
        static const char* allocations[] = {"", "100", "-100", "200", "-300"};
        const auto pick = [&random](auto& table) { return String(table[random() % std::size(table)]); };
        switch (columnId) {
        case R::Debit:
        case R::Credit:
            return pick(codes);
        case R::Currency:
            return pick(currencies);
        case R::Exchange:
            return pick(exchanges);
        case R::VatPercent:
            return pick(percents);
        case R::Allocation1:
        case R::Allocation2:
            return pick(allocations);
        default:
            return String(std::to_string(random() % 100000 / 100.0).c_str());
        }
    }
    // One random step of the user's work on the transactions: a new transaction typed at the
    // end, a cell changed, an empty line inserted, a line deleted, or the last step undone.
    void RandomStep(SheetWindow* window, std::mt19937& random) {
        const int line = static_cast<int>(random() % window->LineCount());
        switch (random() % 8) {
        case 0: {
            window->GoToCell(window->LineCount() - 1, 0);
            window->InsertLines(1, 0);
            for (const int column : kTypedColumns)
                if (random() % 4) Type(window, window->LineCount() - 1, column, RandomValue(column, random));
            return;
        }
        case 1:
            window->GoToCell(line, 0);
            window->InsertLines(0, 0);
            return;
        case 2:
            if (window->LineCount() < 2) return;
            window->GoToCell(line, 0);
            window->Selection().Set(CellPos(line, 0), 1, 0);
            window->DeleteLines();
            return;
        case 3:
            m_frame->Undo();
            return;
        default: {
            const int column = kTypedColumns[random() % std::size(kTypedColumns)];
            Type(window, line, column, RandomValue(column, random));
            return;
        }
        }
    }
    // Accounts' Aperture, movements, Balance and BalanceCurrency, and every Totals Balance.
    static std::vector<std::string> Derived(MC* book) {
        std::vector<std::string> cells;
        for (int line = 0; line < Table(book, AccountingTable::Accounts).LineCount(); ++line)
            for (const int column :
                 {A::Aperture, A::DebitTrans, A::CreditTrans, A::Balance, A::BalanceCurrency})
                cells.push_back(Cell(book, AccountingTable::Accounts, line, column));
        for (int line = 0; line < Table(book, AccountingTable::Totals).LineCount(); ++line)
            cells.push_back(Cell(book, AccountingTable::Totals, line, ChartColumn::Balance));
        return cells;
    }
};

TEST_F(MulticurrencyInvariantTest, EveryRunOfEditsLeavesWhatTheFinalLinesPost) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        MC* book = MakeBook();
        ASSERT_NE(book, nullptr);
        SheetWindow* window = book->FindGridWindow(AccountingTable::Recordings);
        std::mt19937 random(seed);
        for (int step = 0; step < 300; ++step)
            RandomStep(window, random);
        ASSERT_GT(window->LineCount(), 20);
        MC* fresh = MakeBook();
        ASSERT_NE(fresh, nullptr);
        SheetCells* fed = fresh->FindSheetWindow(AccountingTable::Recordings);
        for (int line = 0; line < window->LineCount(); ++line) {
            if (line >= fed->LineCount()) {
                ASSERT_EQ(fed->AppendLine(), 1);
            }
            for (const int column : kTypedColumns) {
                String text;
                (void)window->GetCell(line, column, text);
                if (!text.isEmpty()) {
                    ASSERT_EQ(fed->SetCell(line, column, text, 0), 1);
                }
            }
        }
        EXPECT_EQ(Derived(book), Derived(fresh));
        m_frame->RemoveWorksheet(fresh);
        m_frame->RemoveWorksheet(book);
    }
}

} // namespace
