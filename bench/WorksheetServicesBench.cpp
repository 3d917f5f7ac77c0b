// The worksheet services over large tables: merging 100,000 lines of 20 columns into a table of
// as many, removing duplicated keys from 100,000 lines, group totals over 100,000 lines five
// levels deep, level subtotals over 100,000 lines and a selection by value over 1,000,000 lines.
// Each should cost a constant time per line: a removal per line or a lookup without the key
// index would make them quadratic.
#include "bench/FrameBench.h"
#include "core/table/TableData.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kKey = 1;
constexpr int kAmount = 2;
constexpr int kGroup = 3;
MainWindow* g_frame = nullptr;

ColumnList Columns(int count, int firstId = 1) {
    ColumnList set;
    set.SetId(1);
    for (int id = firstId; id < firstId + count; ++id) {
        FieldFormat format(id == kAmount ? FieldFormat::Amount : FieldFormat::Text);
        if (id == kAmount) format.SetDecimals(2);
        set.InsertColumn(Column(("C" + std::to_string(id)).c_str(), id, format, 100), -1);
    }
    return set;
}

void Put(Line& line, int columnId, const std::string& text) {
    if (!text.empty()) (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
}

SheetWindow* AddTable(Worksheet& worksheet, int tableId, const ColumnList& columns) {
    std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
    SheetWindow* added = window.get();
    window->SetTableId(tableId);
    window->GetTableData()->PutColumnSet(columns);
    window->GetTableData()->SelectColumnSet(1);
    worksheet.AddSheetWindow(std::move(window));
    return added;
}

void FillLines(TableData& table, int lines, int columns, int firstId) {
    for (int i = 0; i < lines; ++i) {
        Line* line = table.AppendLine();
        for (int id = firstId; id < firstId + columns; ++id)
            Put(*line, id, std::to_string(i * 31 + id));
    }
}

void MergeTables(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    TableData source(nullptr);
    // Half the source's columns meet the target's ids, half arrive as new columns, and one
    // leads by name to a target column of another id.
    source.PutColumnSet(Columns(20, 11));
    source.SelectColumnSet(1);
    FillLines(source, lines, 20, 11);
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<TableData>(nullptr);
        target->PutColumnSet(Columns(20));
        target->SelectColumnSet(1);
        FillLines(*target, lines, 20, 1);
        state.ResumeTiming();
        if (!target->MergeTable(source)) state.SkipWithError("merge failed");
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void DeleteDuplicates(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    std::unique_ptr<Worksheet> worksheet;
    for (auto _ : state) {
        state.PauseTiming();
        worksheet = std::make_unique<Worksheet>(g_frame);
        SheetWindow* window = AddTable(*worksheet, 10, Columns(3));
        // The second half repeats every other key of the first half.
        for (int i = 0; i < lines; ++i)
            Put(*window->GetTableData()->AppendLine(), kKey,
                std::to_string(i < lines / 2 ? i : (i - lines / 2) * 2));
        state.ResumeTiming();
        worksheet->DeleteDuplicateLines(window, lines / 2, kKey);
    }
    worksheet.reset();
    state.SetItemsProcessed(state.iterations() * lines);
}

// A chart of one root, then 10, 100, 1,000 and 10,000 total lines, each the group of ten lines
// below it, and the item lines under the deepest totals.
void BuildChart(TableData& table, int lines) {
    int made = 0;
    int levelStart = 0;
    int levelCount = 1;
    Put(*table.AppendLine(), kKey, "T0");
    ++made;
    for (int depth = 1; depth <= 4; ++depth, levelStart += levelCount, levelCount *= 10)
        for (int i = 0; i < levelCount * 10; ++i, ++made) {
            Line& line = *table.AppendLine();
            Put(line, kKey, "T" + std::to_string(made));
            Put(line, kGroup, "T" + std::to_string(levelStart + i / 10));
        }
    const int deepestStart = made - levelCount;
    for (int i = 0; made < lines; ++i, ++made) {
        Line& line = *table.AppendLine();
        Put(line, kGroup, "T" + std::to_string(deepestStart + i % levelCount));
        Put(line, kAmount, std::to_string(i % 97) + ".25");
    }
}

void GroupTotals(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    Worksheet worksheet(g_frame);
    SheetWindow* window = AddTable(worksheet, 10, Columns(3));
    BuildChart(*window->GetTableData(), lines);
    TotalColumns totals{};
    totals[0] = {kAmount, 2};
    for (auto _ : state)
        worksheet.ComputeGroupTotals(window, kKey, kGroup, totals);
    state.SetItemsProcessed(state.iterations() * lines);
}

void LevelSubtotals(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    Worksheet worksheet(g_frame);
    SheetWindow* window = AddTable(worksheet, 10, Columns(3));
    TableData& table = *window->GetTableData();
    for (int i = 0; i < lines; ++i) {
        Line& line = *table.AppendLine();
        if (i % 10 == 9)
            Put(line, kGroup, std::to_string(1 + (i / 10) % 3));
        else
            Put(line, kAmount, std::to_string(i % 50) + ".50");
    }
    TotalColumns totals{};
    totals[0] = {kAmount, 0};
    for (auto _ : state)
        if (!worksheet.ComputeLevelSubtotals(window, kGroup, totals)) state.SkipWithError("stopped");
    state.SetItemsProcessed(state.iterations() * lines);
}

void SelectByValue(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    Worksheet worksheet(g_frame);
    SheetWindow* window = AddTable(worksheet, 10, Columns(3));
    window->SetTitle("Big");
    for (int i = 0; i < lines; ++i)
        Put(*window->GetTableData()->AppendLine(), kGroup, std::to_string(i % 100));
    for (auto _ : state)
        worksheet.SelectByValue(window, kGroup, "42");
    state.SetItemsProcessed(state.iterations() * lines);
}

BENCHMARK(MergeTables)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteDuplicates)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupTotals)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelSubtotals)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectByValue)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            frame.SetWarningOn(0);
            g_frame = &frame;
        },
        [] { g_frame = nullptr; });
}
