// Saving and loading a worksheet whose one table holds 10,000 to 1,000,000 lines of 10 columns,
// through the worksheet's own record groups (no password: no hash is computed on a save or a
// load). The throughput, in lines per second, should stay flat as the table grows.
#include "bench/FrameBench.h"
#include "core/RecordFile.h"
#include "core/TableData.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kColumns = 10;
MainWindow* g_frame = nullptr;

std::string BenchFile() {
    return BenchFolder() + "/worksheet-bench.rec";
}

std::unique_ptr<Worksheet> MakeWorksheet(int lines) {
    auto worksheet = std::make_unique<Worksheet>(g_frame);
    std::unique_ptr<SheetWindow> window = worksheet->NewSheetWindow();
    window->SetTableId(1);
    TableData& table = *window->GetTableData();
    ColumnList set;
    set.SetId(1);
    for (int id = 1; id <= kColumns; ++id)
        set.InsertColumn(Column(("c" + std::to_string(id)).c_str(), id, FieldFormat(FieldFormat::Text), 100),
                         -1);
    table.PutColumnSet(set);
    table.SelectColumnSet(1);
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < lines; ++i) {
        Line* line = table.AppendLine();
        for (int id = 1; id <= kColumns; ++id)
            (void)line->SetCell(id, String(std::to_string(i * kColumns + id).c_str()), text);
    }
    worksheet->AddSheetWindow(std::move(window));
    return worksheet;
}

int SaveToFile(Worksheet& worksheet) {
    RecordFile file(BenchFile().c_str());
    if (!file.Open(DiskFile::CreateUpdateMode, 0)) return 0;
    const int saved = worksheet.Save(file) && file.WriteRecord(TaggedText(), RecordFile::EndCode);
    return file.Close() && saved;
}

int LoadFromFile() {
    Worksheet worksheet(g_frame);
    RecordFile file(BenchFile().c_str());
    if (!file.Open(DiskFile::ReadMode, 0) || !file.ReadRecord()) return 0;
    file.SetFileVersion(1);
    const int loaded = worksheet.Load(file);
    return file.Close() && loaded;
}

void SaveWorksheet(benchmark::State& state) {
    auto worksheet = MakeWorksheet(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!SaveToFile(*worksheet)) state.SkipWithError("save failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LoadWorksheet(benchmark::State& state) {
    {
        auto worksheet = MakeWorksheet(static_cast<int>(state.range(0)));
        if (!SaveToFile(*worksheet)) state.SkipWithError("save failed");
    }
    for (auto _ : state)
        if (!LoadFromFile()) state.SkipWithError("load failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(SaveWorksheet)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadWorksheet)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv, [](MainWindow& frame) { g_frame = &frame; }, [] { g_frame = nullptr; });
}
