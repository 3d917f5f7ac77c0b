// The offer and the pricing on the offscreen platform: the offer's totals (level subtotals with a
// "%" line every ten lines and a long second half without any Net Total, then the differences)
// and its full recomputation over 10,000 and 100,000 lines, the pricing's full recomputation over
// 100,000 lines, and one keystroke in an offer's Code against a pricing of 100,000 codes. Every
// figure should grow with the lines alone: a "%" line looks only at the lines since the previous
// one, the panel's list is built whole and shown once, and the open pricing is found, not loaded.
#include "bench/FrameBench.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "pricing/OfferWorksheet.h"
#include "pricing/PricingApplications.h"
#include "pricing/PricingWorksheet.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

using O = OfferWorksheet;
using P = PricingWorksheet;
MainWindow* g_frame = nullptr;
// The worksheets of the run by size; the frame owns them.
std::map<int, O*> g_offers;
std::map<int, P*> g_pricings;

void Put(Line& line, int columnId, const std::string& text) {
    (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
}

// Articles with amounts in the first half, then text lines only; "%" every ten lines, a level 2
// line every fifty and a level 1 line at the end.
O& OfferOf(int lines) {
    O*& offer = g_offers[lines];
    if (offer) return *offer;
    offer = new O(g_frame);
    offer->CreateTables();
    g_frame->AddWorksheet(offer);
    TableData& table = *offer->MainSheet()->GetTableData();
    for (int i = 0; i < lines; ++i) {
        Line& line = i == 0 ? *table.Lines().At(0) : *table.AppendLine();
        if (i == lines - 1) Put(line, O::LevelField, "1");
        else if (i % 50 == 49) Put(line, O::LevelField, "2");
        else if (i % 10 == 9) {
            Put(line, O::LevelField, "%");
            Put(line, O::DiscountField, "5.0000");
        } else if (i < lines / 2) {
            Put(line, O::QuantityField, "2.0000");
            Put(line, O::PriceField, std::to_string(i % 97 + 1) + ".5000");
            Put(line, O::CostField, "1.2500");
        } else {
            Put(line, O::TextField, "note " + std::to_string(i));
        }
    }
    return *offer;
}

P& PricingOf(int lines) {
    P*& pricing = g_pricings[lines];
    if (pricing) return *pricing;
    pricing = new P(g_frame);
    pricing->CreateTables();
    pricing->SetFileName(String((BenchFolder() + "/prices" + std::to_string(lines) + ".ac2").c_str()));
    g_frame->AddWorksheet(pricing);
    TableData& table = *pricing->MainSheet()->GetTableData();
    for (int i = 0; i < lines; ++i) {
        Line& line = i == 0 ? *table.Lines().At(0) : *table.AppendLine();
        Put(line, P::CodeField, "C" + std::to_string(i));
        Put(line, P::TextField, "Article " + std::to_string(i));
        Put(line, P::QuantityField, "3.0000");
        Put(line, P::PriceField, std::to_string(i % 89 + 1) + ".2500");
        Put(line, P::CostField, "0.7500");
    }
    table.SetModified(1);
    return *pricing;
}

void OfferComputeTotals(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    O& offer = OfferOf(lines);
    for (auto _ : state)
        offer.ComputeTotals();
    state.SetItemsProcessed(state.iterations() * lines);
}

void OfferRecomputeAll(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    O& offer = OfferOf(lines);
    for (auto _ : state)
        offer.RecomputeAll();
    state.SetItemsProcessed(state.iterations() * lines);
}

void PricingRecomputeAll(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    P& pricing = PricingOf(lines);
    for (auto _ : state)
        pricing.RecomputeAll();
    state.SetItemsProcessed(state.iterations() * lines);
}

// One typed character of a Code: the open pricing found, its codes walked, 50 lines listed.
void CodeKeystroke(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    P& pricing = PricingOf(lines);
    O& offer = OfferOf(10);
    offer.SetPricingFile(pricing.FileName());
    SheetCells* window = offer.MainSheet();
    const String typed("c9");
    for (auto _ : state)
        offer.CellEdited(window, 0, O::CodeField, typed);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(OfferComputeTotals)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OfferRecomputeAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PricingRecomputeAll)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CodeKeystroke)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            frame.Show();
            RegisterPricingApplications();
            g_frame = &frame;
        },
        [] {
            g_offers.clear();
            g_pricings.clear();
            g_frame = nullptr;
        });
}
