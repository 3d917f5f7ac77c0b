// The VAT report on the offscreen platform, over 10,000, 100,000 and 1,000,000 records of 20
// codes: Recompute all (Shift+F9), Recompute totals (F9), the expanded totals of a chart of 100
// lines, the load of 100,000 coded recordings of a double entry book, and a keystroke in a
// record's Code with 1,000 codes listed. Every figure should grow with the records alone: no walk
// of the records per chart line or code, no repaint per line, no key index rebuilt per record.
#include "accounting/AccountingApplications.h"
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "accounting/vatreport/VatReportTables.h"
#include "accounting/vatreport/VatReportWorksheet.h"
#include "bench/FrameBench.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

namespace R = VatRecordColumn;
namespace K = VatCodeColumn;
namespace G = VatTotalsColumn;

constexpr int kCodes = 20;

MainWindow* g_frame = nullptr;
std::map<int, VatReportWorksheet*> g_reports;
DoubleEntryWorksheet* g_book = nullptr;

void Put(Line& line, int columnId, const std::string& text) {
    (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
}

Line& NextLine(TableData& table, int index) {
    return index == 0 ? *table.Lines().At(0) : *table.AppendLine();
}

// Codes "C0" to "C<count-1>" at rates 0 to 22, every fifth one negative.
void FillCodes(VatReportWorksheet& report, int count) {
    TableData& codes = *report.FindSheetWindow(VatTable::Codes)->GetTableData();
    for (int i = 0; i < count; ++i) {
        Line& line = NextLine(codes, i);
        Put(line, K::Code, "C" + std::to_string(i));
        Put(line, K::Rate, (i % 5 == 4 ? "-" : "") + std::to_string(i % 23) + ".00");
        Put(line, K::Description, "Code " + std::to_string(i));
    }
    codes.RefreshKeyIndex(1);
}

// A chart of 100 lines: 80 coded lines (every fourth negated) in 20 groups and their totals.
void FillChart(VatReportWorksheet& report) {
    TableData& chart = *report.FindSheetWindow(VatTable::Totals)->GetTableData();
    for (int i = 0; i < 100; ++i) {
        Line& line = NextLine(chart, i);
        if (i % 5 == 4) {
            Put(line, G::TotalGroup, "T" + std::to_string(i / 5));
            continue;
        }
        Put(line, G::Code, (i % 4 == 3 ? "-C" : "C") + std::to_string(i % kCodes));
        Put(line, G::Group, "T" + std::to_string(i / 5));
    }
}

VatReportWorksheet& ReportOf(int records) {
    VatReportWorksheet*& report = g_reports[records];
    if (report) return *report;
    report = new VatReportWorksheet(g_frame);
    report->CreateTables();
    g_frame->AddWorksheet(report);
    FillCodes(*report, kCodes);
    FillChart(*report);
    TableData& table = *report->FindSheetWindow(VatTable::Records)->GetTableData();
    for (int i = 0; i < records; ++i) {
        Line& line = NextLine(table, i);
        Put(line, R::Date, "20240101");
        Put(line, R::Code, "C" + std::to_string(i % kCodes));
        Put(line, R::Amount, std::to_string(100 + i % 900) + ".00");
    }
    report->RecomputeAll();
    return *report;
}

void RecomputeAll(benchmark::State& state) {
    VatReportWorksheet& report = ReportOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        report.RecomputeAll();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RecomputeTotals(benchmark::State& state) {
    VatReportWorksheet& report = ReportOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        report.RecomputeTotals();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ExpandTotals(benchmark::State& state) {
    VatReportWorksheet& report = ReportOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        report.ExpandTotals();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// 100,000 recordings of a double entry book, each with a VAT code, appended to an empty report
// and taken away again by an undo.
void LoadRecordings(benchmark::State& state) {
    if (!g_book) {
        g_book = new DoubleEntryWorksheet(g_frame);
        g_book->CreateTables();
        g_frame->AddWorksheet(g_book);
        TableData& table = *g_book->FindSheetWindow(AccountingTable::Recordings)->GetTableData();
        for (int i = 0; i < 100000; ++i) {
            Line& line = NextLine(table, i);
            Put(line, RecordingColumn::Date, "20240101");
            Put(line, RecordingColumn::Debit, "BANK");
            Put(line, RecordingColumn::Credit, "SALES");
            Put(line, RecordingColumn::Amount, std::to_string(100 + i % 900) + ".00");
            Put(line, RecordingColumn::VatCode, "C" + std::to_string(i % kCodes));
        }
    }
    VatReportWorksheet& report = ReportOf(0);
    for (auto _ : state) {
        (void)report.ImportVatRecords(*g_book);
        state.PauseTiming();
        g_frame->Undo();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}

// A keystroke in a record's Code: the codes beginning with the text listed in the panel.
void KeystrokeInCode(benchmark::State& state) {
    VatReportWorksheet& report = ReportOf(0);
    FillCodes(report, 1000);
    SheetCells* records = report.FindSheetWindow(VatTable::Records);
    const String typed("C1");
    for (auto _ : state)
        report.CellEdited(records, 0, R::Code, typed);
    FillCodes(report, kCodes);
}

BENCHMARK(RecomputeAll)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RecomputeTotals)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpandTotals)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LoadRecordings)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(KeystrokeInCode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            frame.Show();
            frame.SetWarningOn(0);
            RegisterAccountingApplications();
            g_frame = &frame;
        },
        [] {
            g_reports.clear();
            g_book = nullptr;
            g_frame = nullptr;
        });
}
