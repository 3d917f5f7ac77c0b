// Working in a grid window on the offscreen platform, at 1,000 and 1,000,000 lines with the
// cursor at the bottom of the view: a typed character with its Backspace (the strip and the
// cursor cell repaint, nothing walks the lines), and a typed character committed with Enter,
// which stores it with one undo record and moves the cursor down with a one-line scroll. Both
// should stay flat as the table grows. Deleting 100,000 whole lines from the top of 1,000,000
// (one undo record holding them, each line told to the worksheet, one removal) should take well
// under a second.
#include "bench/FrameBench.h"
#include "core/table/TableData.h"
#include "kit/base/VirtualKey.h"
#include "kit/gui/TestSeams.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kShownLines = 30;
constexpr int kColumnWidth = 120;

// One text column, so that Enter goes to the next line.
void FillTable(TableData& table, int lines) {
    ColumnList set;
    set.SetId(1);
    set.InsertColumn(Column("c1", 1, FieldFormat(FieldFormat::Text), 100), -1);
    table.PutColumnSet(set);
    table.SelectColumnSet(1);
    Column column;
    table.GetDisplayColumnAt(0, column);
    column.SetPixelWidth(kColumnWidth);
    table.SetDisplayColumnAt(0, column);
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < lines; ++i)
        (void)table.AppendLine()->SetCell(1, String(std::to_string(i).c_str()), text);
}

std::unique_ptr<SheetWindow> MakeWindow(Worksheet& worksheet, int lines) {
    std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
    SheetWindow& w = *window;
    FillTable(*w.GetTableData(), lines);
    w.Show();
    w.UpdateLineNumberWidth();
    const Dimension outer = w.GetSize();
    const Rectangle inner = w.CanvasRect();
    const int height = 2 * w.RowHeight() + kShownLines * w.Layout().LineHeight(*w.Lines().At(0)) + 30;
    w.ChangeSize(Dimension(400 + outer.width - inner.width, height + outer.height - inner.height));
    w.Scroller().UpdateVerticalRange();
    w.Scroller().UpdateHorizontalRange();
    return window;
}

BenchGrid& GridOf(int lines) {
    BenchGrid& grid = BenchGrids()[lines];
    if (grid.window) return grid;
    grid.worksheet = std::make_unique<Worksheet>(&BenchFrame());
    grid.window = MakeWindow(*grid.worksheet, lines);
    return grid;
}

// The cursor on the last wholly visible line of a view whose top line is the middle line.
void PlaceAtBottom(SheetWindow& w, int lines) {
    w.Scroller().SetTopLine(lines / 2);
    w.RePaint();
    w.Update();
    w.GoToCell(w.Layout().LastVisibleLine(1), 0);
}

void TypeAndBackspace(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    SheetWindow& w = *GridOf(lines).window;
    PlaceAtBottom(w, lines);
    kit::test::TypeCharacter(w, 'a');
    for (auto _ : state) {
        kit::test::TypeCharacter(w, 'x');
        kit::test::PressKey(w, VkBackspace);
    }
    kit::test::PressKey(w, VkEsc);
}

void TypeAndEnter(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    SheetWindow& w = *GridOf(lines).window;
    for (auto _ : state) {
        state.PauseTiming();
        PlaceAtBottom(w, lines);
        state.ResumeTiming();
        kit::test::TypeCharacter(w, 'x');
        kit::test::PressKey(w, VkEnter);
    }
}

void DeleteFromTheTop(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    Worksheet worksheet(&BenchFrame());
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<SheetWindow> w = MakeWindow(worksheet, lines);
        w->Selection().Set(CellPos(0, -1), 1, 0);
        w->Selection().Extend(CellPos(count - 1, -1));
        state.ResumeTiming();
        w->DeleteLines();
        state.PauseTiming();
        w.reset();
        BenchFrame().GetUndoHistory().Clear();
        state.ResumeTiming();
    }
}

BENCHMARK(TypeAndBackspace)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeAndEnter)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteFromTheTop)->Args({1000000, 100000})->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunGridBenchmarks(argc, argv);
}
