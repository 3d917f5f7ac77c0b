// The multicurrency posting on the offscreen platform: an Amount typed into a transaction of a
// book of 10,000 and of 1,000,000 transactions over 200 accounts in three currencies, with VAT,
// a currency amount checked against its exchange and a cost allocation. A store takes back the
// old line's postings and books the new ones through a fixed number of key lookups and nested
// stores, so both figures should be the same: no scan of Accounts or Exchanges, no key index
// rebuilt per posting, no grid repaint per nested store.
#include "accounting/AccountingApplications.h"
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "bench/FrameBench.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

using MC = MulticurrencyWorksheet;
namespace A = AccountColumn;
namespace R = RecordingColumn;
namespace E = ExchangeColumn;

constexpr int kAccounts = 200;
constexpr const char* kCurrencies[] = {"CHF", "USD", "EUR"};

MainWindow* g_frame = nullptr;
// The books of the run by size; the frame owns them.
std::map<int, MC*> g_books;

void Put(Line& line, int columnId, const std::string& text) {
    (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
}

Line& NextLine(TableData& table, int index) {
    return index == 0 ? *table.Lines().At(0) : *table.AppendLine();
}

// Accounts "A0" to "A199", class 1 to 4, every third in CHF, USD, EUR; the VAT accounts are A0
// and A1; the rates of USD and EUR.
void FillAccounts(MC& book) {
    TableData& accounts = *book.FindSheetWindow(AccountingTable::Accounts)->GetTableData();
    for (int i = 0; i < kAccounts; ++i) {
        Line& line = NextLine(accounts, i);
        Put(line, A::Account, "A" + std::to_string(i));
        Put(line, A::Class, std::to_string(i % 4 + 1));
        Put(line, A::Currency, i < 2 ? "CHF" : kCurrencies[i % 3]);
    }
    accounts.RefreshKeyIndex(1);
    TableData& exchanges = *book.FindSheetWindow(AccountingTable::Exchanges)->GetTableData();
    const char* rates[][2] = {{"USD", "1.5500000000"}, {"EUR", "1.6000000000"}};
    for (int i = 0; i < 2; ++i) {
        Line& line = NextLine(exchanges, i);
        Put(line, E::Code, rates[i][0]);
        Put(line, E::Mult, "1.0000000000");
        Put(line, E::Exchange, rates[i][1]);
    }
    exchanges.RefreshKeyIndex(1);
}

// Transactions from a USD account to a CHF one, 100.00 USD at 1.55; every other with 8 % VAT
// between two CHF accounts and a cost allocation.
void FillTransactions(TableData& transactions, int count) {
    for (int i = 0; i < count; ++i) {
        Line& line = NextLine(transactions, i);
        if (i % 2) {
            Put(line, R::Debit, "A" + std::to_string(i % 66 * 3 + 1));
            Put(line, R::Credit, "A" + std::to_string(i % 66 * 3 + 3));
            Put(line, R::Currency, "USD");
            Put(line, R::CurrencyAmount, "100.00");
            Put(line, R::Exchange, "1.5500000000");
            Put(line, R::Amount, "155.00");
            continue;
        }
        Put(line, R::Debit, "A" + std::to_string(i % 66 * 3 + 3));
        Put(line, R::Credit, "A" + std::to_string(i % 66 * 3 + 6));
        Put(line, R::Currency, "CHF");
        Put(line, R::VatPercent, "8.00");
        Put(line, R::Amount, "108.00");
        Put(line, R::VatAmount, "8.00");
        Put(line, R::Allocation1, "A9");
    }
}

MC& BookOf(int transactions) {
    MC*& book = g_books[transactions];
    if (book) return *book;
    book = new MC(g_frame);
    book->CreateTables();
    g_frame->AddWorksheet(book);
    book->Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
    book->Parameters().SetText(MC::VatDebitAccountField, String("A0"));
    book->Parameters().SetText(MC::VatCreditAccountField, String("A1"));
    FillAccounts(*book);
    FillTransactions(*book->FindSheetWindow(AccountingTable::Recordings)->GetTableData(), transactions);
    return *book;
}

// The Amount of a transaction in the middle typed again and again, in turn two values: each store
// takes back the old line and posts the new one.
void TypeAmount(benchmark::State& state, int line) {
    const int count = static_cast<int>(state.range(0));
    SheetCells* transactions = BookOf(count).FindSheetWindow(AccountingTable::Recordings);
    const String amounts[] = {String("216.00"), String("108.00")};
    int turn = 0;
    for (auto _ : state) {
        (void)transactions->SetCell(line, R::Amount, amounts[turn], SheetCells::kOperationSet);
        turn ^= 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void TypeAmountWithVat(benchmark::State& state) {
    TypeAmount(state, static_cast<int>(state.range(0)) / 2);
}

void TypeAmountInCurrency(benchmark::State& state) {
    TypeAmount(state, static_cast<int>(state.range(0)) / 2 + 1);
}

BENCHMARK(TypeAmountWithVat)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeAmountInCurrency)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            frame.Show();
            frame.SetWarningOn(0); // the wrong exchanges are listed, not shown in a dialog each
            RegisterAccountingApplications();
            g_frame = &frame;
        },
        [] {
            g_books.clear();
            g_frame = nullptr;
        });
}
