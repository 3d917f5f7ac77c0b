// Value checks per type, and lines exported and imported in each exchange format, for 100,000
// lines of 10 fields.
#include "core/files/ExchangeFile.h"
#include "core/table/FieldFormat.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLines = 100000;
constexpr int kFields = 10;
// The process id in the name keeps two runs at the same time from writing over each other's file.
const std::string kPath = "/tmp/lumera-bench-exchange-" + std::to_string(getpid()) + ".txt";

void ValueCheck(benchmark::State& state) {
    const FieldFormat format(static_cast<int>(state.range(0)));
    // The benchmark's argument picks both the format type and the sample typed for it, so the
    // range registered below has to stay within these six entries, 0 to 5.
    const char* typed[] = {"Account receivable", "1234.5", "1'234.50", "27.12.2026", "12:30", "1"};
    for (auto _ : state) {
        // NormalizeInput works on the String itself, so each pass starts again from the raw text;
        // building it is part of the measured time.
        String value(typed[state.range(0)]);
        format.NormalizeInput(value);
        benchmark::DoNotOptimize(format.CheckLimits(value));
    }
    state.SetItemsProcessed(state.iterations());
}

// Writer and reader both get their fields here, so a file is read back with the same layout it was
// written with.
std::unique_ptr<ExchangeFile> MakeFile(int format) {
    auto file = ExchangeFile::Create(String(kPath.c_str()), format);
    for (int i = 0; i < kFields; ++i) {
        ExchangeField field;
        field.name = String(("field" + std::to_string(i)).c_str());
        field.width = 12;
        // Odd fields are non-text, in step with texts[i % 2] in Export: field 3 gets "-1234.50",
        // field 4 "some text". Both fit the width of 12.
        field.nonText = i % 2;
        file->AddField(field);
    }
    return file;
}

void Export(int format) {
    auto file = MakeFile(format);
    if (!file->OpenForWriting()) return;
    const String texts[2] = {String("some text"), String("-1234.50")};
    for (int line = 0; line < kLines; ++line) {
        for (int i = 0; i < kFields; ++i) {
            // A fixed-width line is filled by field index, while the other formats take their
            // fields in order.
            if (file->isFixedWidth())
                file->WriteField(i, texts[i % 2]);
            else
                file->AppendField(texts[i % 2]);
        }
        (void)file->WriteLine();
    }
    (void)file->Close();
}

void ExportLines(benchmark::State& state) {
    for (auto _ : state) Export(static_cast<int>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * kLines);
}

void ImportLines(benchmark::State& state) {
    // The file is written once before the timed loop; each pass then opens it with a new reader
    // and reads to the end.
    Export(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto file = MakeFile(static_cast<int>(state.range(0)));
        if (!file->OpenForReading()) break;
        String text;
        while (file->ReadLine())
            for (int i = 0; i < kFields; ++i) file->ReadField(i, text);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    std::remove(kPath.c_str());
}

BENCHMARK(ValueCheck)->DenseRange(0, 5);
BENCHMARK(ExportLines)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportLines)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

} // namespace
