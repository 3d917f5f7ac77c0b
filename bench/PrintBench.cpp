// Printing a worksheet table on the offscreen platform to a recording printing device (an A4
// page at 300 dots per inch, the default layout with line numbers and grid), at 10,000 and
// 100,000 lines of five columns: the page count of the progress dialog, and a whole job. Both
// should grow linearly with the lines: each page continues where the last one ended, line
// heights come from the lines' text rows and the fonts are made once per style.
#include "bench/FrameBench.h"
#include "core/table/TableData.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "sheetview/printing/SheetPrinter.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kColumns = 5;
MainWindow* g_frame = nullptr;

struct Table {
    std::unique_ptr<Worksheet> worksheet;
    std::unique_ptr<SheetWindow> window;
};
std::map<int, Table>* g_tables = nullptr;

PageLayout BenchLayout() {
    PageLayout layout;
    layout.SetPrinted(PageLayout::LineNumbers, 1);
    layout.SetPrinted(PageLayout::Grid, 1);
    return layout;
}

void FillTable(TableData& table, int lines) {
    ColumnList set;
    set.SetId(1);
    for (int id = 1; id <= kColumns; ++id)
        set.InsertColumn(Column(("c" + std::to_string(id)).c_str(), id, FieldFormat(FieldFormat::Text), 300),
                         -1);
    set.SetPageLayout(BenchLayout());
    table.PutColumnSet(set);
    table.SelectColumnSet(1);
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < lines; ++i) {
        Line* line = table.AppendLine();
        line->SetPageBreak(i % 500 == 499);
        for (int id = 1; id <= kColumns; ++id)
            (void)line->SetCell(id, String(std::to_string(i * kColumns + id).c_str()), text);
    }
}

SheetWindow& TableOf(int lines) {
    Table& table = (*g_tables)[lines];
    if (table.window) return *table.window;
    table.worksheet = std::make_unique<Worksheet>(g_frame);
    table.window = table.worksheet->NewSheetWindow();
    FillTable(*table.window->GetTableData(), lines);
    table.window->Show();
    return *table.window;
}

void PageCount(benchmark::State& state) {
    SheetWindow& window = TableOf(static_cast<int>(state.range(0)));
    SheetPrinter printer(g_frame, &window, BenchLayout());
    int pages = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pages = printer.PageCount());
    state.counters["pages"] = pages;
}

void FullPrint(benchmark::State& state) {
    SheetWindow& window = TableOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(window.Print(Range(1, 30000), 0));
    state.counters["pages"] =
        static_cast<double>(kit::test::RecordOf(*g_frame->GetPrintingDevice()).pages.size());
}

BENCHMARK(PageCount)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FullPrint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::map<int, Table> tables;
    return RunFrameBenchmarks(
        argc, argv,
        [&](MainWindow& frame) {
            frame.ChangeSize(Dimension(1400, 1000));
            frame.Show();
            frame.SetPrintingDevice(kit::test::MakeRecordingDevice(Dimension(2480, 3508), 300).release());
            g_frame = &frame;
            g_tables = &tables;
        },
        [&] {
            tables.clear();
            g_tables = nullptr;
            g_frame = nullptr;
        });
}
