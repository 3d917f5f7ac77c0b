// Saving and loading a worksheet whose one table holds 10,000 to 1,000,000 lines of 10 columns,
// through the worksheet's own record groups (no password: no hash is computed on a save or a
// load). The throughput, in lines per second, should stay flat as the table grows.
#include "bench/FrameBench.h"
#include "core/files/RecordFile.h"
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
    AddBenchTable(*worksheet, lines, kColumns);
    return worksheet;
}

int SaveToFile(Worksheet& worksheet) {
    RecordFile file(BenchFile().c_str());
    if (!file.Open(DiskFile::CreateUpdateMode, 0)) return 0;
    const int saved = worksheet.Save(file) && file.WriteRecord(TaggedText(), RecordFile::kEndCode);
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
