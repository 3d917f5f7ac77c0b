// Saving and loading a worksheet file of 100,000 lines of 10 columns through the frame's whole
// writer and reader: the header, the scrambled body, the safe replacement with its backup and one
// sync per save, and the reader's checks. The throughput is in lines per second.
#include "bench/FrameBench.h"
#include "shell/MainWindow.h"
#include "sheetview/SheetWindow.h"
#include "shell/WorksheetFactory.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kColumns = 10;
constexpr WorksheetKind kBenchKind{980, 980, 100};
MainWindow* g_frame = nullptr;

String BenchFile() {
    return String((BenchFolder() + "/bench.ac2").c_str());
}

Worksheet* MakeWorksheet(int lines) {
    auto* worksheet = new BenchKindWorksheet(g_frame, kBenchKind);
    AddBenchTable(*worksheet, lines, kColumns);
    g_frame->AddWorksheet(worksheet);
    return worksheet;
}

void SaveWorksheetFile(benchmark::State& state) {
    Worksheet* worksheet = MakeWorksheet(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!g_frame->WriteWorksheet(BenchFile(), worksheet)) state.SkipWithError("save failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    g_frame->RemoveWorksheet(worksheet);
}

void LoadWorksheetFile(benchmark::State& state) {
    Worksheet* saved = MakeWorksheet(static_cast<int>(state.range(0)));
    if (!g_frame->WriteWorksheet(BenchFile(), saved)) state.SkipWithError("save failed");
    g_frame->RemoveWorksheet(saved);
    for (auto _ : state) {
        Worksheet* loaded = g_frame->LoadWorksheet(BenchFile());
        const bool whole = loaded && loaded->Windows().size() == 1 &&
                           loaded->Windows().front()->LineCount() == static_cast<int>(state.range(0));
        if (loaded) g_frame->RemoveWorksheet(loaded);
        if (!whole) {
            state.SkipWithError("load failed or not whole");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(SaveWorksheetFile)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadWorksheetFile)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            RegisterBenchKind(kBenchKind);
            g_frame = &frame;
        },
        [] { g_frame = nullptr; });
}
