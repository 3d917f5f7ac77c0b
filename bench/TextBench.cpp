// Throughput of the text operations on the hot paths of sorting and painting: national
// comparisons, number texts in both directions, and date formatting, over 1,000,000 values.
#include "core/text/String.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr int kValues = 1000000;

// Eight words with 1,000 numbers give at most 8,000 different texts, so one recurs about 125 times
// in the million. The fixed seed repeats the same sequence in each run.
std::vector<String> MakeTexts() {
    std::mt19937 random(1);
    // The escapes are single bytes, accented letters in Latin-1. An escape runs on over any hex
    // digits that follow, so a letter from a to f directly after one would be swallowed.
    const char* words[] = {"Account", "account", "\xC4pfel", "Zahlung", "Bank", "bank fees", "\xE9t\xE9", "Kasse"};
    std::vector<String> texts;
    texts.reserve(kValues);
    for (int i = 0; i < kValues; ++i) {
        String s(words[random() % 8]);
        s += String(std::to_string(random() % 1000).c_str());
        texts.push_back(s);
    }
    return texts;
}

void NationalComparison(benchmark::State& state) {
    const std::vector<String> texts = MakeTexts();
    for (auto _ : state) {
        int sum = 0;
        // Neighbours are compared, which makes one comparison fewer than there are values; the
        // item count below allows for it.
        for (int i = 1; i < kValues; ++i) sum += texts[i - 1].Compare(texts[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (kValues - 1));
}

void NumberFormatting(benchmark::State& state) {
    String s;
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i) {
            // The values climb from -5000 through zero near i = 3650 to 1364998.63, so both signs
            // and several lengths are formatted.
            s.SetNumber(i * 1.37L - 5000, 2);
            benchmark::DoNotOptimize(s.Text());
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void NumberReading(benchmark::State& state) {
    const String text("-12345.67");
    for (auto _ : state) {
        long double sum = 0;
        for (int i = 0; i < kValues; ++i) sum += text.ToReal();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void DateFormatting(benchmark::State& state) {
    const String stored("20261227");
    const String pattern("dd.mm.yyyy");
    String s;
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i) {
            // FormatDate works on s itself, so the stored date is put back before each call, and
            // that copy is timed too.
            s = stored;
            s.FormatDate(pattern);
            benchmark::DoNotOptimize(s.Text());
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

BENCHMARK(NationalComparison)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberFormatting)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberReading)->Unit(benchmark::kMillisecond);
BENCHMARK(DateFormatting)->Unit(benchmark::kMillisecond);

} // namespace
