// The directories' print-merge file and labels on the offscreen platform, over an address book
// of 100,000 addresses: the print-merge lines of the 16 exported columns, the label texts of every
// line, and the label check of 10,000 labels in 3 copies and of 10 labels in 1,000,000 copies.
// Writing goes through the stream's buffer (no system call per field); the check measures each
// row once per style and tries each label at most once at each place of a sheet, so its time
// follows the labels, not the copies.
#include "bench/FrameBench.h"
#include "core/files/DiskFile.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "directories/AddressesWorksheet.h"
#include "directories/labels/LabelPrinter.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using A = AddressesWorksheet;
constexpr int kLines = 100000;
MainWindow* g_frame = nullptr;
std::unique_ptr<A>* g_book = nullptr;

A& Book() {
    std::unique_ptr<A>& book = *g_book;
    if (book) return *book;
    book = std::make_unique<A>(g_frame);
    book->CreateTables();
    TableData& table = *book->MainSheet()->GetTableData();
    const FieldFormat text(FieldFormat::Text);
    for (int i = 0; i < kLines; ++i) {
        Line* line = i == 0 ? table.Lines().At(0) : table.AppendLine();
        const std::string n = std::to_string(i);
        (void)line->SetCell(A::NameField, String(("Ann" + n).c_str()), text);
        (void)line->SetCell(A::SurnameFirmField, String("Lee"), text);
        (void)line->SetCell(A::StreetField, String(("Main Street " + n).c_str()), text);
        (void)line->SetCell(A::TownField, String("Berne"), text);
        (void)line->SetCell(A::CountryField, String("Switzerland"), text);
    }
    return *book;
}

void PrintMergeLines(benchmark::State& state) {
    A& book = Book();
    const String path((BenchFolder() + "/merge.txt").c_str());
    for (auto _ : state) {
        DiskFile file(path);
        if (!file.Open(DiskFile::WriteMode, 0)) state.SkipWithError("cannot open");
        benchmark::DoNotOptimize(book.WritePrintMergeLines(file, book.MainSheet()));
        (void)file.Close();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BuildLabels(benchmark::State& state) {
    A& book = Book();
    for (auto _ : state) {
        LineList labels;
        book.Layout1().BuildLabels(book.MainSheet(), labels);
        benchmark::DoNotOptimize(labels.Count());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

// range(0) labels of three rows, range(1) copies; each iteration a new printer, so nothing is
// measured before.
void CheckLabels(benchmark::State& state) {
    A& book = Book();
    LineList all;
    book.Layout1().BuildLabels(book.MainSheet(), all);
    LineList labels;
    for (int i = 0; i < state.range(0); ++i)
        labels.Append(std::make_unique<Line>(*all.At(i)));
    LabelLayout layout = book.Layout1();
    layout.SetValue(Copies, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        LabelPrinter printer(g_frame, book.FindGridWindow(DirectoryWorksheet::kMainTableId), &labels, layout);
        benchmark::DoNotOptimize(printer.CheckLabels());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(PrintMergeLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckLabels)->Args({10000, 3})->Args({10, 1000000})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<A> book;
    return RunFrameBenchmarks(
        argc, argv,
        [&](MainWindow& frame) {
            frame.SetPrintingDevice(kit::test::MakeRecordingDevice(Dimension(2000, 2870), 254).release());
            g_frame = &frame;
            g_book = &book;
        },
        [&] {
            book.reset();
            g_book = nullptr;
            g_frame = nullptr;
        });
}
