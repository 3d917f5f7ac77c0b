// The grid window on the offscreen platform with 40 lines of 12 columns shown (20 columns in the
// table), at 1,000, 100,000 and 1,000,000 lines with the top line in the middle: a full paint,
// a one-line scroll down and back up, a one-column scroll right and back left, and a go-to of a
// far line and back; and the text rows of a word-wrapped column over 10,000 and 100,000 lines.
// Every figure should stay flat as the table grows, and a one-line scroll should cost about a
// tenth of a full paint. The cells hold texts of the same lengths at every size, so that only the
// line numbers grow with the table.
#include "bench/FrameBench.h"
#include "core/table/TableData.h"
#include "kit/base/SystemValues.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kColumns = 20;
constexpr int kShownLines = 40;
constexpr int kShownColumns = 12;
constexpr int kColumnWidth = 80;

void FillTable(TableData& table, int lines) {
    ColumnList set;
    set.SetId(1);
    for (int id = 1; id <= kColumns; ++id)
        set.InsertColumn(Column(("c" + std::to_string(id)).c_str(), id, FieldFormat(FieldFormat::Text), 100),
                         -1);
    table.PutColumnSet(set);
    table.SelectColumnSet(1);
    for (int p = 0; p < kColumns; ++p) {
        Column column;
        table.GetDisplayColumnAt(p, column);
        column.SetPixelWidth(kColumnWidth);
        table.SetDisplayColumnAt(p, column);
    }
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < lines; ++i) {
        Line* line = table.AppendLine();
        for (int id = 1; id <= kColumns; ++id)
            (void)line->SetCell(id, String(std::to_string((i % 1000) * kColumns + id).c_str()), text);
    }
}

BenchGrid& GridOf(int lines) {
    BenchGrid& grid = BenchGrids()[lines];
    if (grid.window) return grid;
    grid.worksheet = std::make_unique<Worksheet>(&BenchFrame());
    grid.window = grid.worksheet->NewSheetWindow();
    SheetWindow& w = *grid.window;
    w.SetEditorActive(0);
    FillTable(*w.GetTableData(), lines);
    w.Show();
    w.UpdateLineNumberWidth();
    const int bar = kit::SysValue(kit::SysVertScrollWidth);
    const Dimension outer = w.GetSize();
    const Rectangle inner = w.CanvasRect();
    const int lineHeight = w.Layout().LineHeight(*w.Lines().At(0));
    const int width = w.LineNumberWidth() + kShownColumns * kColumnWidth + bar + 1;
    const int height = w.RowHeight() + kShownLines * lineHeight + bar + 1;
    w.ChangeSize(Dimension(width + outer.width - inner.width, height + outer.height - inner.height));
    w.Scroller().UpdateVerticalRange();
    w.Scroller().SetTopLine(lines / 2);
    w.RePaint();
    w.Update();
    return grid;
}

void FullPaint(benchmark::State& state) {
    SheetWindow& w = *GridOf(static_cast<int>(state.range(0))).window;
    for (auto _ : state) {
        w.RePaint();
        w.Update();
    }
}

void ScrollOneLineDownAndUp(benchmark::State& state) {
    SheetWindow& w = *GridOf(static_cast<int>(state.range(0))).window;
    for (auto _ : state) {
        w.Scroller().ScrollLinesForward(1);
        w.Scroller().ScrollLinesBack(1);
    }
}

void ScrollOneColumnRightAndLeft(benchmark::State& state) {
    SheetWindow& w = *GridOf(static_cast<int>(state.range(0))).window;
    for (auto _ : state) {
        w.Scroller().ScrollColumnsForward(1);
        w.Scroller().ScrollColumnsBack(1);
    }
}

void GoToFarLineAndBack(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    SheetWindow& w = *GridOf(lines).window;
    const int middle = lines / 2;
    for (auto _ : state) {
        w.GoToCell(lines - 1, 3);
        w.GoToCell(middle, 3);
    }
}

// A table of two columns, the second word-wrapped, whose notes take one, two or three rows.
BenchGrid& WrappedGridOf(int lines) {
    BenchGrid& grid = BenchGrids()[-lines];
    if (grid.window) return grid;
    grid.worksheet = std::make_unique<Worksheet>(&BenchFrame());
    grid.window = grid.worksheet->NewSheetWindow();
    TableData& table = *grid.window->GetTableData();
    ColumnList set;
    set.SetId(1);
    set.InsertColumn(Column("name", 1, FieldFormat(FieldFormat::Text), 100), -1);
    set.InsertColumn(Column("notes", 2, FieldFormat(FieldFormat::Text), 100), -1);
    table.PutColumnSet(set);
    table.SelectColumnSet(1);
    Column notes;
    table.GetDisplayColumnAt(1, notes);
    notes.SetPixelWidth(120);
    notes.SetLineBreak(1);
    table.SetDisplayColumnAt(1, notes);
    const char* texts[] = {"Met at the fair", "Met at the fair in Berne, asked for the price list",
                           "Calls back on Monday about the second invoice and the reminder fee of May"};
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < lines; ++i) {
        Line* line = table.AppendLine();
        (void)line->SetCell(1, String(("Ann " + std::to_string(i)).c_str()), text);
        (void)line->SetCell(2, String(texts[i % 3]), text);
    }
    grid.window->Show();
    return grid;
}

// The text rows of every line of the wrapped column; the time per line should stay flat.
void CalcLineHeights(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    SheetWindow& w = *WrappedGridOf(lines).window;
    for (auto _ : state)
        w.CalcLineHeights(0, lines);
    state.SetItemsProcessed(state.iterations() * lines);
}

BENCHMARK(FullPaint)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollOneLineDownAndUp)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollOneColumnRightAndLeft)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GoToFarLineAndBack)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalcLineHeights)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunGridBenchmarks(argc, argv);
}
