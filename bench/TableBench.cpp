// The hot paths of a table: the store path, the key index, the line sort by three keys, search
// and extraction, at 10,000 to 1,000,000 lines.
#include "core/table/TableData.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>

namespace {

enum { KeyId = 1, AmountId = 2, TextId = 3 };

// The fixed seed makes every call with the same line count build the same table, so runs can be
// compared. The column set is put and selected before the first line is appended, and the cells
// are then written by column id.
std::unique_ptr<TableData> MakeTable(int lines) {
    auto table = std::make_unique<TableData>(nullptr);
    ColumnList set;
    set.SetId(1);
    FieldFormat amount(FieldFormat::Amount);
    amount.SetDecimals(2);
    set.InsertColumn(Column("key", KeyId, FieldFormat(FieldFormat::Text), 200), -1);
    set.InsertColumn(Column("amount", AmountId, amount, 200), -1);
    set.InsertColumn(Column("text", TextId, FieldFormat(FieldFormat::Text), 200), -1);
    table->PutColumnSet(set);
    table->SelectColumnSet(1);
    table->SetKeyColumn(KeyId);
    std::mt19937 random(5);
    const FieldFormat text(FieldFormat::Text);
    std::string key, name;
    for (int i = 0; i < lines; ++i) {
        Line* line = table->AppendLine();
        // Keys are drawn from about twice as many numbers as there are lines, so they come
        // unordered and can repeat: 1,000 lines draw from K0 to K2000.
        key.assign(1, 'K').append(std::to_string(random() % (lines * 2 + 1)));
        // There are just 100 names, so at 10,000 lines about 100 lines share one and a sort by
        // name must fall back on its next key. Amounts run from -10000 to 9999; the remainder is
        // cast to int before the subtraction, which would otherwise wrap round as unsigned.
        name.assign("account ").append(std::to_string(random() % 100));
        (void)line->SetCell(KeyId, String(key.c_str()), text);
        (void)line->SetCell(AmountId, String(std::to_string(int(random() % 20000) - 10000).c_str()), amount);
        (void)line->SetCell(TextId, String(name.c_str()), text);
    }
    return table;
}

void StorePath(benchmark::State& state) {
    auto table = MakeTable(1000);
    String value;
    int i = 0;
    for (auto _ : state) {
        value = "123.45";
        benchmark::DoNotOptimize(table->SetCell(i++ % 1000, AmountId, value, Line::SetOperation));
    }
    state.SetItemsProcessed(state.iterations());
}

void BuildKeyIndex(benchmark::State& state) {
    auto table = MakeTable(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(table->RefreshKeyIndex(1));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LookUpKeys(benchmark::State& state) {
    auto table = MakeTable(static_cast<int>(state.range(0)));
    // The index is refreshed before the loop, so its cost stays out of the lookup figure.
    table->RefreshKeyIndex(1);
    const String key("K4711");
    for (auto _ : state) benchmark::DoNotOptimize(table->FindLineByKey(key));
    state.SetItemsProcessed(state.iterations());
}

// What an input aid does on each keystroke: the next 50 keys in line order from a line.
void WalkFiftyKeys(benchmark::State& state) {
    auto table = MakeTable(static_cast<int>(state.range(0)));
    table->RefreshKeyIndex(1);
    const KeyIndex* index = table->GetKeyIndex();
    int from = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index->EntriesInLineOrder(from, 50));
        from = (from + 7919) % table->LineCount();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}

void SortByThreeKeys(benchmark::State& state) {
    SortSpec order;
    order.SetKey(0, TextId, 1);
    order.SetKey(1, AmountId, 0);
    order.SetKey(2, KeyId, 1);
    std::unique_ptr<TableData> table;
    for (auto _ : state) {
        // A table already in order would make the next pass measure another case, so each pass
        // sorts a fresh one, built with the clock stopped.
        state.PauseTiming();
        table = MakeTable(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(table->SortLines(order));
        state.PauseTiming();
        table.reset(); // destroying the lines is not part of the sort
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void SearchTable(benchmark::State& state) {
    auto table = MakeTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // No generated cell holds this word, so the search cannot end early at a hit.
        SearchRequest request(1, String("missing"), 0);
        request.RangeEnd().Set(table->LineCount() - 1, 2);
        benchmark::DoNotOptimize(table->FindNext(request, 0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ExtractLines(benchmark::State& state) {
    const Criterion positive(AmountId, 3, String("0"), 0);
    std::unique_ptr<TableData> table;
    for (auto _ : state) {
        // The table is rebuilt outside the timing, so each extraction starts from the full set of
        // lines, whatever the last one did to it.
        state.PauseTiming();
        table = MakeTable(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(table->ExtractLines(positive));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(StorePath);
BENCHMARK(BuildKeyIndex)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LookUpKeys)->Arg(100000);
BENCHMARK(WalkFiftyKeys)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK(SortByThreeKeys)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SearchTable)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExtractLines)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
