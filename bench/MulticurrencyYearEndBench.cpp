// The year-end commands of the multicurrency accounting on the offscreen platform: the period
// over 1,000,000 transactions and 10,000 accounts, the exchange differences of 10,000 accounts in
// both modes, one account form over 1,000,000 transactions (a basic and a foreign account), the
// forms of every account (what print-all fills) and print-all itself on a recording device, and
// the new year over 1,000,000 transactions.
//
// Each should grow with the lines alone. The counters say what the hooks saw per run: the period
// stores a fixed number of cells per transaction and per account; the exchange differences store
// one cell per account in compute mode and post each recorded line once; a form and the forms of
// every account look at each transaction's codes and copy only the lines that name the account;
// the new year deletes every transaction in one step (no line-by-line LineDeleting), then its
// recalculation posts the accounts alone.
#include "accounting/AccountingApplications.h"
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "bench/FrameBench.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "kit/gui/TestSeams.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using MC = MulticurrencyWorksheet;
namespace A = AccountColumn;
namespace R = RecordingColumn;
namespace E = ExchangeColumn;

MainWindow* g_frame = nullptr;
constexpr const char* kCurrencies[] = {"CHF", "USD", "EUR"};

// The multicurrency accounting with counters on the hooks its commands reach.
class CountingBook : public MC {
public:
    using MC::MC;
    long long stores = 0;
    long long deletions = 0;
    long long additions = 0;

    int CellStored(SheetCells* window, int line, int columnId) override {
        ++stores;
        return MC::CellStored(window, line, columnId);
    }
    int LineDeleting(SheetCells* window, int line) override {
        ++deletions;
        return MC::LineDeleting(window, line);
    }
    int LineAdded(SheetCells* window, int line) override {
        ++additions;
        return MC::LineAdded(window, line);
    }
    void ResetCounters() { stores = deletions = additions = 0; }
};

void Put(Line& line, int columnId, const std::string& text) {
    (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
}

std::string Code(int account) {
    return std::to_string(10000 + account);
}

Line& LineAt(TableData& table, int i) {
    return i == 0 ? *table.Lines().At(0) : *table.AppendLine();
}

// The currency of an account: CHF, USD, EUR in turn.
const char* CurrencyOf(int account) {
    return kCurrencies[account % 3];
}

// Accounts of classes 1 to 4 in CHF, USD and EUR in turn, each with its opening and balance in
// its currency and in CHF (a foreign balance booked at 1.50 and revalued at 1.55 or 1.60), and
// the allocation account .X; the VAT accounts 10000 and 10003, the exchange accounts 10006 and
// 10009, all in CHF. The rates of USD and EUR.
void FillAccounts(MC& book, int accounts) {
    TableData& table = *book.FindSheetWindow(AccountingTable::Accounts)->GetTableData();
    for (int i = 0; i < accounts; ++i) {
        Line& line = LineAt(table, i);
        Put(line, A::Account, Code(i));
        Put(line, A::Description, "Account " + Code(i));
        Put(line, A::Class, std::to_string(i % 4 + 1));
        Put(line, A::Currency, CurrencyOf(i));
        const int units = i % 700 + 1;
        const int rate = i % 3 == 0 ? 100 : 150;
        char text[32];
        std::snprintf(text, sizeof text, "%d.50", units);
        Put(line, A::ApertureCurrency, text);
        Put(line, A::BalanceCurrency, text);
        std::snprintf(text, sizeof text, "%d.%02d", units * rate / 100, (units * rate + rate / 2) % 100);
        Put(line, A::Aperture, text);
        Put(line, A::Balance, text);
    }
    Line& allocation = *table.AppendLine();
    Put(allocation, A::Account, ".X");
    Put(allocation, A::Currency, "CHF");
    (void)table.RefreshKeyIndex(1);
    TableData& exchanges = *book.FindSheetWindow(AccountingTable::Exchanges)->GetTableData();
    const char* rates[][2] = {{"USD", "1.5500000000"}, {"EUR", "1.6000000000"}};
    for (int i = 0; i < 2; ++i) {
        Line& line = LineAt(exchanges, i);
        Put(line, E::Code, rates[i][0]);
        Put(line, E::Mult, "1.0000000000");
        Put(line, E::Exchange, rates[i][1]);
        Put(line, E::ApertureExchange, "1.5000000000");
    }
    (void)exchanges.RefreshKeyIndex(1);
}

// Transactions dated through a year: every third from a USD account to a CHF one (in USD at
// 1.55), the others between two CHF accounts with 8 % VAT on every second and a cost allocation
// on every fifth; account 10003 on one side of every tenth, 10001 on every thirtieth.
void FillTransactions(MC& book, int count, int accounts) {
    TableData& table = *book.FindSheetWindow(AccountingTable::Recordings)->GetTableData();
    const int triples = accounts / 3;
    for (int i = 0; i < count; ++i) {
        Line& line = LineAt(table, i);
        char date[16];
        std::snprintf(date, sizeof date, "2024%02d15", i % 12 + 1);
        Put(line, R::Date, date);
        const int amount = i % 1000 + 1;
        if (i % 3 == 0) {
            Put(line, R::Debit, Code(i % 30 == 0 ? 1 : i % triples * 3 + 1));
            Put(line, R::Credit, Code((i * 7 + 3) % triples * 3));
            Put(line, R::Currency, "USD");
            Put(line, R::CurrencyAmount, std::to_string(amount) + ".00");
            Put(line, R::Exchange, "1.5500000000");
            char converted[32];
            std::snprintf(converted, sizeof converted, "%d.%02d", amount * 155 / 100, amount * 155 % 100);
            Put(line, R::Amount, converted);
            continue;
        }
        Put(line, R::Debit, Code(i % 10 == 1 ? 3 : i % triples * 3));
        Put(line, R::Credit, Code((i * 7 + 6) % triples * 3));
        Put(line, R::Currency, "CHF");
        Put(line, R::Amount, std::to_string(amount) + ".00");
        if (i % 2) {
            Put(line, R::VatPercent, "8.00");
            char vat[32];
            std::snprintf(vat, sizeof vat, "%d.%02d", amount * 8 / 108, amount * 800 / 108 % 100);
            Put(line, R::VatAmount, vat);
        }
        if (i % 5 == 0) Put(line, R::Allocation1, "X");
    }
}

CountingBook* NewBook(int accounts, int transactions) {
    auto* book = new CountingBook(g_frame);
    book->CreateTables();
    g_frame->AddWorksheet(book);
    book->Parameters().SetText(MC::BasicCurrencyField, String("CHF"));
    book->Parameters().SetText(MC::VatDebitAccountField, String(Code(0).c_str()));
    book->Parameters().SetText(MC::VatCreditAccountField, String(Code(3).c_str()));
    book->Parameters().SetText(MC::ExchangeIncomeAccountField, String(Code(6).c_str()));
    book->Parameters().SetText(MC::ExchangeLossAccountField, String(Code(9).c_str()));
    FillAccounts(*book, accounts);
    FillTransactions(*book, transactions, accounts);
    return book;
}

void Remove(Worksheet* book) {
    g_frame->RemoveWorksheet(book);
}

// The hooks' counts of the last run, per run.
void Report(benchmark::State& state, const CountingBook& book, long long runs) {
    state.counters["stores"] = static_cast<double>(book.stores) / static_cast<double>(runs);
    state.counters["deletions"] = static_cast<double>(book.deletions) / static_cast<double>(runs);
    state.counters["additions"] = static_cast<double>(book.additions) / static_cast<double>(runs);
}

void Period(benchmark::State& state) {
    const int transactions = static_cast<int>(state.range(0));
    CountingBook* book = NewBook(10000, transactions);
    const PeriodMessages messages = {kStrCurrencyAccountNotFound, kStrCurrencyVatAccountNotFound};
    book->ResetCounters();
    for (auto _ : state)
        book->ComputePeriodBalances(String("20240401"), String("20240630"), messages);
    Report(state, *book, state.iterations());
    state.SetItemsProcessed(state.iterations() * transactions);
    Remove(book);
}

// Record mode appends a transaction per account that differs; each run takes a fresh book.
void ExchangeDifferences(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    const int record = static_cast<int>(state.range(1));
    CountingBook* book = nullptr;
    long long stores = 0, additions = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (book) Remove(book);
        book = NewBook(accounts, 1);
        book->ResetCounters();
        state.ResumeTiming();
        book->RevalueAccounts(record);
        stores += book->stores;
        additions += book->additions;
        ++runs;
    }
    state.counters["stores"] = static_cast<double>(stores) / static_cast<double>(runs);
    state.counters["additions"] = static_cast<double>(additions) / static_cast<double>(runs);
    state.counters["recorded"] = book->FindSheetWindow(AccountingTable::Recordings)->LineCount() - 1;
    state.SetItemsProcessed(state.iterations() * accounts);
    Remove(book);
}

// The form of a CHF account (10003, on every tenth transaction and the VAT credit account) or
// of a USD account (10001, on every thirtieth).
void AccountForm(benchmark::State& state) {
    const int transactions = static_cast<int>(state.range(0));
    const std::string account = Code(static_cast<int>(state.range(1)));
    CountingBook* book = NewBook(10000, transactions);
    book->ResetCounters();
    for (auto _ : state)
        (void)book->ShowAccountForm(String(account.c_str()));
    state.counters["form lines"] = book->FindGridWindow(AccountingTable::AccountForm)->LineCount();
    Report(state, *book, state.iterations());
    state.SetItemsProcessed(state.iterations() * transactions);
    Remove(book);
}

// The forms of all the accounts one after another: the filling of print-all, accounts x
// transactions.
void FormsOfAllAccounts(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    const int transactions = static_cast<int>(state.range(1));
    CountingBook* book = NewBook(accounts, transactions);
    long long lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (int i = 0; i < accounts; ++i) {
            (void)book->ShowAccountForm(String(Code(i).c_str()));
            lines += book->FindGridWindow(AccountingTable::AccountForm)->LineCount();
        }
    }
    state.counters["form lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * accounts * static_cast<long long>(transactions));
    Remove(book);
}

// Print-all on a recording device: the forms filled and every page of each printed.
void PrintAllForms(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    const int transactions = static_cast<int>(state.range(1));
    CountingBook* book = NewBook(accounts, transactions);
    AnswerDialogs([](kit::test::DialogDriver&) {});
    int printed = 0;
    for (auto _ : state)
        printed = book->PrintAllForms();
    kit::test::SetModalHandler(nullptr);
    if (printed != accounts + 1) state.SkipWithError("not every form printed");
    state.counters["forms"] = printed;
    state.SetItemsProcessed(state.iterations() * accounts * static_cast<long long>(transactions));
    Remove(book);
}

void NewYear(benchmark::State& state) {
    const int transactions = static_cast<int>(state.range(0));
    long long deletions = 0, stores = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CountingBook* book = NewBook(10000, transactions);
        book->ResetCounters();
        state.ResumeTiming();
        book->NewYear();
        state.PauseTiming();
        deletions += book->deletions;
        stores += book->stores;
        ++runs;
        Remove(book);
        state.ResumeTiming();
    }
    state.counters["deletions"] = static_cast<double>(deletions) / static_cast<double>(runs);
    state.counters["stores"] = static_cast<double>(stores) / static_cast<double>(runs);
    state.SetItemsProcessed(state.iterations() * transactions);
}

BENCHMARK(Period)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExchangeDifferences)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(AccountForm)->Args({1000000, 3})->Args({1000000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(FormsOfAllAccounts)->Args({200, 100000})->Unit(benchmark::kMillisecond);
BENCHMARK(PrintAllForms)->Args({200, 10000})->Unit(benchmark::kMillisecond);
BENCHMARK(NewYear)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            frame.Show(); // the windows shown, so that a repaint per store would cost as it does for a user
            frame.SetWarningOn(0);
            frame.SetPrintingDevice(kit::test::MakeRecordingDevice({400, 600}, 254).release());
            RegisterAccountingApplications();
            g_frame = &frame;
        },
        [] { g_frame = nullptr; });
}
