// Grid commands over 100,000 lines of four text columns on the offscreen platform: a 1 x 1 copy
// block pasted onto every cell (one undo record, each line saved once), replace all over the
// table (the search goes on from each match, never from line 0), and an export of the view with
// its import back (lines built detached and appended together). Each should take about a second
// or less; none should grow faster than the number of cells.
#include "bench/FrameBench.h"
#include "core/table/TableData.h"
#include "kit/gui/TestSeams.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kLines = 100000;
constexpr int kColumns = 4;
MainWindow* g_frame = nullptr;
std::unique_ptr<SheetWindow> MakeWindow(Worksheet& worksheet) {
    std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
    TableData& table = *window->GetTableData();
    ColumnList set;
    set.SetId(1);
    for (int c = 1; c <= kColumns; ++c)
        set.InsertColumn(Column(("c" + std::to_string(c)).c_str(), c, FieldFormat(FieldFormat::Text), 100),
                         -1);
    table.PutColumnSet(set);
    table.SelectColumnSet(1);
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < kLines; ++i) {
        Line* line = table.AppendLine();
        for (int c = 1; c <= kColumns; ++c)
            (void)line->SetCell(c, String(("old " + std::to_string(i)).c_str()), text);
    }
    window->Show();
    window->ChangeSize(Dimension(500, 400));
    return window;
}

void Finish(std::unique_ptr<SheetWindow>& window) {
    g_frame->ClearCopyBlock();
    window.reset();
    g_frame->GetUndoHistory().Clear();
    g_frame->ClearMessages();
}

void PasteOneCellOnAll(benchmark::State& state) {
    Worksheet worksheet(g_frame);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<SheetWindow> w = MakeWindow(worksheet);
        w->GoToCell(0, 0);
        g_frame->SetCopyBlock(w->Selection());
        w->Selection().Set(CellPos(0, 0), 0, 0);
        w->Selection().Extend(CellPos(kLines - 1, kColumns - 1));
        state.ResumeTiming();
        benchmark::DoNotOptimize(w->PasteBlock());
        state.PauseTiming();
        Finish(w);
        state.ResumeTiming();
    }
}

void ReplaceAll(benchmark::State& state) {
    Worksheet worksheet(g_frame);
    AnswerDialogs([](kit::test::DialogDriver& d) {
        d.Type(16, "old");
        d.Type(17, "new");
        d.Click(12);
    });
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<SheetWindow> w = MakeWindow(worksheet);
        state.ResumeTiming();
        w->Replace();
        state.PauseTiming();
        Finish(w);
        state.ResumeTiming();
    }
    kit::test::SetModalHandler(nullptr);
}

void ExportAndImport(benchmark::State& state) {
    Worksheet worksheet(g_frame);
    const std::string path = BenchFolder() + "/lines.txt";
    AnswerDialogs([path](kit::test::DialogDriver& d) {
        d.Type(11, path.c_str());
        d.Click(1);
    });
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<SheetWindow> w = MakeWindow(worksheet);
        state.ResumeTiming();
        w->ExportData();
        w->ImportData();
        state.PauseTiming();
        if (w->LineCount() != 2 * kLines) state.SkipWithError("the import did not append every line");
        Finish(w);
        std::remove(path.c_str());
        state.ResumeTiming();
    }
    kit::test::SetModalHandler(nullptr);
}

BENCHMARK(PasteOneCellOnAll)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceAll)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportAndImport)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            frame.ChangeSize(Dimension(1400, 1000));
            frame.Show();
            g_frame = &frame;
        },
        [] { g_frame = nullptr; });
}
