// The double entry accounting on the offscreen platform, in its grid windows:
//  - a keystroke in Ct Debit against 1,000, 100,000 and 1,000,000 accounts, with a prefix that
//    no code has (the key index walked in line order, one byte comparison per key and nothing
//    allocated) and with one that 50 codes have (the panel's list filled);
//  - one Amount stored in a journal of 1,000, 100,000 and 1,000,000 recordings and in a book of
//    1,000,000 accounts (its VAT, both sides, Balance and Totals follow), which should grow with
//    neither: every account and Totals line is found through its key index, never rebuilt;
//  - the search for a difference over 1,000,000 recordings;
//  - the sort by date of 1,000,000 recordings whose dates are in no order;
//  - Shift+F9 over 100,000 and 1,000,000 recordings whose VAT amounts are in place;
//  - F9, the group totals, over 100,000 accounts in 1,000 groups.
// The books are made once per size (filling a million lines takes longer than the figures) and
// recalculated, so that every figure starts from a consistent book. The keystroke and the store
// also count the allocations they make.
#include "accounting/AccountingApplications.h"
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "bench/FrameBench.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <utility>

// Every allocation of the process is counted, so that a figure can say how many it makes. The
// replaced operators pair malloc with free, which the compiler cannot see through.
std::atomic<long> g_allocations{0};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    void* block = std::malloc(size ? size : 1);
    if (!block) std::abort();
    return block;
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

// The allocations made per iteration since the count was taken.
void CountAllocations(benchmark::State& state, long before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}

using DE = DoubleEntryWorksheet;
namespace R = RecordingColumn;

MainWindow* g_frame = nullptr;
// The books of the run by (accounts, recordings); the frame owns them.
std::map<std::pair<int, int>, DE*> g_books;

void Put(TableData& table, Line& line, int columnId, const std::string& text) {
    String value(text.c_str());
    (void)table.SetCell(line, columnId, value, Line::SetOperation);
}

Line& LineAt(TableData& table, int index) {
    return index < table.LineCount() ? *table.Lines().At(index) : *table.AppendLine();
}

std::string Code(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "A%07d", i);
    return code;
}

// A date of 2026 as yyyymmdd.
std::string DateText(unsigned day) {
    return std::to_string(20260000 + (day % 12 + 1) * 100 + day % 28 + 1);
}

SheetCells* Window(DE& book, int tableId) {
    return book.FindSheetWindow(tableId);
}

// Accounts A0000000 and on (VAT accounts included), in 1,000 groups of which every thousandth line
// is the total; recordings between random accounts, VAT on half, dates in no order.
DE& BookOf(int accounts, int recordings) {
    DE*& book = g_books[{accounts, recordings}];
    if (book) return *book;
    book = dynamic_cast<DE*>(g_frame->NewWorksheetOfKind(DE::ClassGroup(), DE::ClassType(), DE::ClassVersion()));
    book->Parameters().SetText(DoubleEntryFamily::VatDebitAccountField, String(Code(0).c_str()));
    book->Parameters().SetText(DoubleEntryFamily::VatCreditAccountField, String(Code(1).c_str()));
    TableData& chart = *Window(*book, AccountingTable::Accounts)->GetTableData();
    const int groupSize = accounts >= 100000 ? accounts / 1000 : accounts;
    for (int i = 0; i < accounts; ++i) {
        Line& line = LineAt(chart, i);
        std::string group("G");
        group += std::to_string(i / groupSize);
        if (i % groupSize == groupSize - 1) {
            Put(chart, line, AccountColumn::TotalGroup, group);
            continue;
        }
        Put(chart, line, AccountColumn::Account, Code(i));
        Put(chart, line, AccountColumn::Description, "Account " + std::to_string(i));
        Put(chart, line, AccountColumn::Class, std::to_string(i % 4 + 1));
        Put(chart, line, AccountColumn::Group, group);
        Put(chart, line, AccountColumn::Aperture, std::to_string(i % 1000) + ".50");
    }
    TableData& journal = *Window(*book, AccountingTable::Recordings)->GetTableData();
    std::mt19937 random(2026);
    const int named = accounts - 1; // the last line is a group total
    for (int i = 0; i < recordings; ++i) {
        Line& line = LineAt(journal, i);
        Put(journal, line, R::Date, DateText(random()));
        Put(journal, line, R::Debit, Code(static_cast<int>(random() % named)));
        Put(journal, line, R::Credit, Code(static_cast<int>(random() % named)));
        Put(journal, line, R::Amount, std::to_string(random() % 100000) + ".25");
        if (i % 2) Put(journal, line, R::VatPercent, "22");
    }
    chart.SetModified(1);
    journal.SetModified(1);
    MenuCommandEvt recalculate(kCmdRecalculate, 1);
    (void)book->MenuCommand(recalculate);
    g_frame->GetUndoHistory().Clear();
    return *book;
}

// One character typed into Ct Debit: the accounts beginning with the text listed in the panel.
void DebitKeystroke(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    DE& book = BookOf(accounts, 10);
    SheetCells* recordings = Window(book, AccountingTable::Recordings);
    const String typed(state.range(1) ? "A00" : "Z");
    const long before = g_allocations.load();
    for (auto _ : state)
        book.CellEdited(recordings, 0, R::Debit, typed);
    CountAllocations(state, before);
    // Without a match every key is compared once; with one the walk ends at the 50th.
    if (!state.range(1)) state.SetItemsProcessed(state.iterations() * accounts);
    state.SetLabel(state.range(1) ? "50 matches listed" : "no match, keys compared");
}

// One Amount stored into a recording with VAT, as typed: the old posting removed, the new posted.
void AmountStore(benchmark::State& state) {
    const int recordings = static_cast<int>(state.range(1));
    DE& book = BookOf(static_cast<int>(state.range(0)), recordings);
    SheetCells* journal = Window(book, AccountingTable::Recordings);
    const int line = (recordings / 2) | 1; // a line with VAT
    const String amounts[] = {String("100.00"), String("150.00")};
    int turn = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
        (void)journal->SetCell(line, R::Amount, amounts[turn ^= 1], SheetCells::kOperationSet);
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
    g_frame->GetUndoHistory().Clear();
}

void SearchDifference(benchmark::State& state) {
    const int recordings = static_cast<int>(state.range(0));
    DE& book = BookOf(200, recordings);
    for (auto _ : state)
        book.SearchDifference();
    state.SetItemsProcessed(state.iterations() * recordings);
}

// On a book of its own: the sorted lines no longer lie in memory in their order, which the other
// figures over the same journal would then pay for in cache misses.
void SortByDate(benchmark::State& state) {
    const int recordings = static_cast<int>(state.range(0));
    DE& book = BookOf(201, recordings);
    TableData& journal = *Window(book, AccountingTable::Recordings)->GetTableData();
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < recordings; ++i)
            Put(journal, *journal.Lines().At(i), R::Date, DateText(random()));
        state.ResumeTiming();
        book.SortRecordingsByDate();
    }
    state.SetItemsProcessed(state.iterations() * recordings);
}

// Shift+F9 on a consistent book: the recordings added up, every VAT amount already in place.
void Recalculate(benchmark::State& state) {
    const int recordings = static_cast<int>(state.range(0));
    DE& book = BookOf(200, recordings);
    MenuCommandEvt recalculate(kCmdRecalculate, 1);
    for (auto _ : state)
        (void)book.MenuCommand(recalculate);
    state.SetItemsProcessed(state.iterations() * recordings);
}

// F9: the group totals of the accounts.
void GroupTotals(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    DE& book = BookOf(accounts, 10);
    for (auto _ : state)
        book.ComputeAccountTotals();
    state.SetItemsProcessed(state.iterations() * accounts);
}

BENCHMARK(DebitKeystroke)
    ->ArgsProduct({{1000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
// Accounts, recordings: the journal grows, then the chart of accounts.
BENCHMARK(AmountStore)
    ->Args({200, 1000})
    ->Args({200, 100000})
    ->Args({200, 1000000})
    ->Args({1000000, 10})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchDifference)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByDate)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Recalculate)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupTotals)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            frame.ChangeSize(Dimension(1200, 900));
            frame.Show();
            frame.SetWarningOn(0);
            RegisterAccountingApplications();
            g_frame = &frame;
        },
        [] {
            g_books.clear();
            g_frame = nullptr;
        });
}
