// The shell's services that long operations call for every line: a progress window stepped a
// million times (its counter "repaints" shows that the bar is painted at most once per pixel row
// of its canvas), and messages posted to the messages window, whose cost per post stays the same
// from the first hundred to ten thousand, when the oldest message goes for every new one.
#include "core/BaseServices.h"
#include "kit/gui/App.h"
#include "kit/gui/AppWindow.h"
#include "resources/ProgramResources.h"
#include "shell/windows/MessagesWindow.h"
#include "shell/windows/ProgressWindow.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

AppWindow* g_parent = nullptr;

void ProgressSteps(benchmark::State& state) {
    const int total = static_cast<int>(state.range(0));
    long repaints = 0;
    int rows = 0;
    for (auto _ : state) {
        ProgressWindow window(g_parent, total);
        rows = window.CanvasRect().Height();
        int drawn = window.Bar().Drawn();
        for (int i = 0; i < total; ++i) {
            window.Step();
            if (window.Bar().Drawn() != drawn) {
                drawn = window.Bar().Drawn();
                ++repaints;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["repaints"] =
        benchmark::Counter(static_cast<double>(repaints) / static_cast<double>(state.iterations()));
    state.counters["rows"] = rows;
}

void PostMessages(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const String text("Value out of range: cannot continue");
    for (auto _ : state) {
        MessagesWindow window(g_parent);
        for (int i = 0; i < count; ++i)
            window.Post(nullptr, text, CellPos(i, 3));
        benchmark::DoNotOptimize(window.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(ProgressSteps)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(PostMessages)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BaseServices services(argv[0]);
    App app(argc, argv, [](int) {});
    RegisterProgramResources();
    AppWindow parent;
    parent.ChangeSize(Dimension(640, 480));
    parent.Show();
    g_parent = &parent;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_parent = nullptr;
    return 0;
}
