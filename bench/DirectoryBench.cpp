// The list column of an address book on the offscreen platform, over 10,000 and 100,000
// addresses: a full build of column 51 with the default definition (ComputeListColumn), its two
// parts apart (the list texts with one store per line, and the grid's text rows of the lines), so
// that the list column's own cost can be told from the grid's. Each build stores one cell per
// line without hooks or undo and computes the line heights once; the time per line should stay
// flat as the table grows.
#include "bench/FrameBench.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "directories/AddressesWorksheet.h"
#include "directories/ListColumn.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

using A = AddressesWorksheet;
MainWindow* g_frame = nullptr;
// The address books of the run, one per size, gone before the frame.
std::map<int, std::unique_ptr<A>>* g_books = nullptr;

A& BookOf(int lines) {
    std::unique_ptr<A>& book = (*g_books)[lines];
    if (book) return *book;
    book = std::make_unique<A>(g_frame);
    book->CreateTables();
    TableData& table = *book->MainSheet()->GetTableData();
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < lines; ++i) {
        Line* line = i == 0 ? table.Lines().At(0) : table.AppendLine();
        const std::string n = std::to_string(i);
        (void)line->SetCell(A::NameField, String(("Ann" + n).c_str()), text);
        (void)line->SetCell(A::SurnameFirmField, String("Lee"), text);
        (void)line->SetCell(A::StreetField, String(("Main Street " + n).c_str()), text);
        (void)line->SetCell(A::TownField, String("Berne"), text);
        if (i % 2) (void)line->SetCell(A::TelField, String(("031 " + n).c_str()), text);
        if (i % 3) (void)line->SetCell(A::NotesField, String("Met at the fair"), text);
    }
    return *book;
}

void ComputeListColumn(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    A& book = BookOf(lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(book.ComputeListColumn(book.MainSheet()));
    state.SetItemsProcessed(state.iterations() * lines);
}

// The texts alone: the prepared definition and one store per line, without the window's view
// switch and line heights, to tell the list column's own cost from the grid's.
void BuildListTexts(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    A& book = BookOf(lines);
    TableData& table = *book.MainSheet()->GetTableData();
    const FieldFormat format(FieldFormat::Text);
    String text;
    for (auto _ : state) {
        const ListColumnPlan plan(book.ListDefinition(), table.ViewColumns());
        for (int i = 0; i < lines; ++i) {
            Line& line = *table.Lines().At(i);
            plan.Build(line, text);
            benchmark::DoNotOptimize(
                line.CellOperation(A::kListColumnField, text, format, Line::SetOperation));
        }
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

// The grid's share of a build: the text rows of every line for the line-break columns.
void LineHeights(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    SheetWindow& window = *BookOf(lines).FindGridWindow(DirectoryWorksheet::kMainTableId);
    for (auto _ : state)
        window.CalcLineHeights(0, lines);
    state.SetItemsProcessed(state.iterations() * lines);
}

BENCHMARK(ComputeListColumn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildListTexts)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LineHeights)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::map<int, std::unique_ptr<A>> books;
    return RunFrameBenchmarks(
        argc, argv,
        [&](MainWindow& frame) {
            frame.Show();
            g_frame = &frame;
            g_books = &books;
        },
        [&] {
            books.clear();
            g_books = nullptr;
            g_frame = nullptr;
        });
}
