// The answers to other programs' cell requests over a table of 100,000 lines: a line by number
// (constant time) and a matching that walks the lines once, without a key index.
#include "core/table/CellRequest.h"
#include "core/table/TableData.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kLines = 100000;

std::unique_ptr<TableData> MakeTable() {
    auto table = std::make_unique<TableData>(nullptr);
    ColumnList set;
    set.SetId(1);
    FieldFormat amount(FieldFormat::Amount);
    amount.SetDecimals(2);
    set.InsertColumn(Column("key", 1, FieldFormat(FieldFormat::Text), 200), -1);
    set.InsertColumn(Column("amount", 2, amount, 200), -1);
    table->PutColumnSet(set);
    table->SelectColumnSet(1);
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < kLines; ++i) {
        Line* line = table->AppendLine();
        (void)line->SetCell(1, String(("K" + std::to_string(i)).c_str()), text);
        (void)line->SetCell(2, String((std::to_string(i) + ".50").c_str()), amount);
    }
    return table;
}

void ByNumber(benchmark::State& state) {
    const auto table = MakeTable();
    const String line("99999"), column("AMOUNT");
    for (auto _ : state)
        benchmark::DoNotOptimize(CellRequest::Answer(*table, line, column));
}
BENCHMARK(ByNumber);

// The value matches the last line, so every line is compared once.
void ByMatching(benchmark::State& state) {
    const auto table = MakeTable();
    const String line("KEY=K99999"), column("AMOUNT");
    for (auto _ : state)
        benchmark::DoNotOptimize(CellRequest::Answer(*table, line, column));
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(ByMatching)->Unit(benchmark::kMillisecond);

} // namespace
