// The line store at table sizes: inserting, deleting and reaching lines in a list of 1,000,000
// lines, building such a list, and setting, adding to and reading the cells of a line with 30
// cells through the column formats.
#include "core/table/LineList.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 1000000;
// Keep this a multiple of three: AddToCells works in groups of three ids and counts its items as
// kCells / 3 * 2.
constexpr int kCells = 30;

LineList MakeList() {
    LineList list;
    const FieldFormat text;
    // Column 1 is the one ReachLines reads back, so the id here and there must agree.
    for (int i = 0; i < kLines; ++i) (void)list.AppendNew()->SetCell(1, "account", text);
    return list;
}

void BuildList(benchmark::State& state) {
    for (auto _ : state) {
        // The list lives inside the loop body, so the time of each iteration covers destroying its
        // 1,000,000 lines as well as building them.
        LineList list = MakeList();
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

// One line inserted at the given share of the list and deleted again.
void InsertAndDelete(benchmark::State& state) {
    LineList list = MakeList();
    const int at = static_cast<int>(static_cast<long long>(kLines) * state.range(0) / 100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.InsertNew(at));
        (void)list.Delete(at);
    }
    state.SetItemsProcessed(state.iterations());
}

void ReachLines(benchmark::State& state) {
    LineList list = MakeList();
    // The fixed seed gives the same line numbers on every run, and they are drawn before the loop,
    // so that the generator is not timed.
    std::mt19937 random(1);
    std::vector<int> numbers(4096);
    for (int& n : numbers) n = static_cast<int>(random() % kLines);
    String cell;
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index, 4096 going back to 0; it works only while the vector's size is
        // a power of two and the mask is one less.
        list.GetCell(numbers[i++ & 4095], 1, cell);
        benchmark::DoNotOptimize(cell.Text());
    }
    state.SetItemsProcessed(state.iterations());
}

// A reordering of the whole list, as a sort hands it over.
void ReorderList(benchmark::State& state) {
    LineList list = MakeList();
    std::vector<int> order(kLines);
    // A full reversal: place 0 gets 999,999 and the last place gets 0, each line number occurring
    // once. A reversal undoes itself, so the same order can be applied again in each iteration.
    for (int i = 0; i < kLines; ++i) order[i] = kLines - 1 - i;
    for (auto _ : state) benchmark::DoNotOptimize(list.Reorder(order));
    state.SetItemsProcessed(state.iterations() * kLines);
}

std::vector<FieldFormat> Formats() {
    std::vector<FieldFormat> formats;
    for (int id = 1; id <= kCells; ++id) {
        // Ids 3, 6, up to 30 are texts and the others amounts. Values() makes the same choice by
        // id, and both vectors hold id at index id - 1.
        FieldFormat format(id % 3 == 0 ? FieldFormat::Text : FieldFormat::Amount);
        format.SetDecimals(2);
        formats.push_back(format);
    }
    return formats;
}

std::vector<String> Values() {
    std::vector<String> values;
    // std::to_string writes six decimals, so id 1 gives "17.250000", while the amount formats are
    // set to two.
    for (int id = 1; id <= kCells; ++id) values.emplace_back(id % 3 == 0 ? "Invoice 2026" : std::to_string(id * 17.25).c_str());
    return values;
}

void SetCells(benchmark::State& state) {
    const std::vector<FieldFormat> formats = Formats();
    const std::vector<String> values = Values();
    // One line serves all iterations: only the first pass meets an empty line, the later ones set
    // cells that are already there.
    Line line;
    for (auto _ : state) {
        for (int id = 1; id <= kCells; ++id)
            benchmark::DoNotOptimize(line.CellOperation(id, values[id - 1], formats[id - 1], Line::SetOperation));
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}

void AddToCells(benchmark::State& state) {
    const std::vector<FieldFormat> formats = Formats();
    const String one("1.25");
    Line line;
    for (int id = 1; id <= kCells; ++id) (void)line.SetCell(id, Values()[id - 1], formats[id - 1]);
    for (auto _ : state) {
        // The ids 1, 4, up to 28 are added to and their right neighbours subtracted from, while
        // every third id, a text, is left out. That makes 20 operations per pass. The results
        // carry over: cell 1 starts from 17.25 and goes up by 1.25 per pass, cell 2 starts from
        // 34.50 and goes down by as much.
        for (int id = 1; id <= kCells; id += 3) {
            benchmark::DoNotOptimize(line.CellOperation(id, one, formats[id - 1], Line::AddOperation));
            benchmark::DoNotOptimize(line.CellOperation(id + 1, one, formats[id], Line::SubtractOperation));
        }
    }
    state.SetItemsProcessed(state.iterations() * (kCells / 3) * 2);
}

void ReadCells(benchmark::State& state) {
    const std::vector<FieldFormat> formats = Formats();
    Line line;
    for (int id = 1; id <= kCells; ++id) (void)line.SetCell(id, Values()[id - 1], formats[id - 1]);
    // Declared outside the loop so that the same string receives every cell.
    String cell;
    for (auto _ : state) {
        for (int id = 1; id <= kCells; ++id) {
            line.GetCell(id, cell);
            benchmark::DoNotOptimize(cell.Text());
        }
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}

BENCHMARK(BuildList)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertAndDelete)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReachLines);
BENCHMARK(ReorderList)->Unit(benchmark::kMillisecond);
BENCHMARK(SetCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddToCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadCells)->Unit(benchmark::kMicrosecond);

} // namespace
