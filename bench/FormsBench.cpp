// The double entry's reports, account forms, expiring dates and old-file import on the offscreen
// platform: a report over 10,000 accounts from charts of 100 to 500 lines in five levels, an
// account form and the expiring dates over 1,000,000 recordings, and the import of an old file of
// 99,999 accounts and 99,999 recordings. Each should grow with the lines alone: the report finds
// its chart lines through one index and adds the levels in passes over the chart, a form and the
// expiring dates each take one pass over the recordings without a lookup per recording, and the
// import builds each line detached with the repaints held and refreshes each table once.
#include "accounting/AccountingApplications.h"
#include "accounting/base/AccountingTables.h"
#include "accounting/charts/ReportChartWorksheet.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "bench/FrameBench.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using DE = DoubleEntryWorksheet;
namespace A = AccountColumn;
namespace R = RecordingColumn;
namespace C = ChartColumn;
MainWindow* g_frame = nullptr;
constexpr int kLevels = 5;

void Put(Line& line, int columnId, const std::string& text) {
    (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
}

std::string Code(int account) {
    return std::to_string(10000 + account);
}

Line& LineAt(TableData& table, int i) {
    return i == 0 ? *table.Lines().At(0) : *table.AppendLine();
}

// A new accounting with the accounts, each in report 1's group of one of the chart's deepest
// lines, and the recordings: account 10000 on one side of every tenth, an expiring date on every
// second and a payment date on every sixth.
DE* NewBook(int accounts, int recordings, int chartLines) {
    DE* book = new DE(g_frame);
    book->CreateTables();
    g_frame->AddWorksheet(book);
    TableData& accountTable = *book->FindSheetWindow(AccountingTable::Accounts)->GetTableData();
    const int deepest = chartLines / kLevels;
    for (int i = 0; i < accounts; ++i) {
        Line& line = LineAt(accountTable, i);
        Put(line, A::Account, Code(i));
        Put(line, A::Group1, "G" + std::to_string(i % deepest));
        Put(line, A::Aperture, std::to_string(i % 500) + ".25");
        Put(line, A::Balance, std::to_string(i % 700 + 1) + ".50");
    }
    (void)accountTable.RefreshKeyIndex(1);
    TableData& recordingTable = *book->FindSheetWindow(AccountingTable::Recordings)->GetTableData();
    for (int i = 0; i < recordings; ++i) {
        Line& line = LineAt(recordingTable, i);
        Put(line, R::Date, "20240115");
        Put(line, R::Debit, Code(i % 10 == 0 ? 0 : i % accounts));
        Put(line, R::Credit, Code((i * 7 + 3) % accounts));
        Put(line, R::Amount, std::to_string(i % 1000 + 1) + ".00");
        if (i % 2 == 0) Put(line, R::ExpiringDate, "2024" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "28");
        if (i % 6 == 0) Put(line, R::PaymentDate, "20240301");
    }
    return book;
}

// An open chart of the lines in kLevels levels: each line of a level totals into a line of the
// next, every other one Tot. only.
ReportChartWorksheet* NewChart(int lines, const std::string& name) {
    auto* chart = new ReportChartWorksheet(g_frame);
    chart->CreateTables();
    g_frame->AddWorksheet(chart);
    chart->SetFileName(String(name.c_str()));
    TableData& table = *chart->FindSheetWindow(AccountingTable::Chart)->GetTableData();
    const int perLevel = lines / kLevels;
    for (int i = 0; i < lines; ++i) {
        Line& line = LineAt(table, i);
        const int level = i / perLevel;
        const std::string prefix = level == 0 ? "G" : "L" + std::to_string(level) + "_";
        Put(line, C::Group, prefix + std::to_string(i % perLevel));
        if (level + 1 < kLevels) Put(line, C::TotalGroup, "L" + std::to_string(level + 1) + "_" + std::to_string(i % perLevel / 2));
        if (i % 2) Put(line, C::TotalOnly, "1");
    }
    return chart;
}

void Report(benchmark::State& state) {
    const int chartLines = static_cast<int>(state.range(0));
    const std::string name = BenchFolder() + "/chart" + std::to_string(chartLines) + ".pr2";
    ReportChartWorksheet* chart = NewChart(chartLines, name);
    DE* book = NewBook(10000, 1, chartLines);
    book->Parameters().SetText(DE::ReportFile1Field, String(name.c_str()));
    for (auto _ : state)
        book->ComputeReport(DE::kReport1Kind);
    if (!book->FindGridWindow(AccountingTable::Report)) state.SkipWithError("no report");
    state.SetItemsProcessed(state.iterations() * (10000 + chartLines * kLevels));
    g_frame->RemoveWorksheet(book);
    g_frame->RemoveWorksheet(chart);
}

void AccountForm(benchmark::State& state) {
    const int recordings = static_cast<int>(state.range(0));
    DE* book = NewBook(10000, recordings, 500);
    for (auto _ : state)
        (void)book->ShowAccountForm(String(Code(0).c_str()));
    state.counters["form lines"] = book->FindGridWindow(AccountingTable::AccountForm)->LineCount();
    state.SetItemsProcessed(state.iterations() * recordings);
    g_frame->RemoveWorksheet(book);
}

void ExpiringDates(benchmark::State& state) {
    const int recordings = static_cast<int>(state.range(0));
    DE* book = NewBook(10000, recordings, 500);
    for (auto _ : state)
        book->ShowExpiringDates();
    state.counters["listed"] = book->FindGridWindow(Worksheet::kSelectionsTableId)->LineCount();
    state.SetItemsProcessed(state.iterations() * recordings);
    g_frame->RemoveWorksheet(book);
}

std::string OldLine(std::initializer_list<std::pair<unsigned, std::string>> fields) {
    std::string line(79, ' ');
    for (const auto& [position, text] : fields)
        line.replace(position, text.size(), text);
    return line + "\r\n";
}

// An old accounting file of the lines of each block.
std::string WriteOldFile(int lines) {
    const std::string path = BenchFolder() + "/old" + std::to_string(lines) + ".ac1";
    std::ofstream out(path, std::ios::binary);
    out << std::string(1000, ' ');
    char count[8];
    std::snprintf(count, sizeof count, "%5d", lines);
    out << count << "V1000" << std::string(79, '-') << "\r\n";
    for (int i = 0; i < lines; ++i)
        out << OldLine({{4, std::to_string(100000 + i)}, {11, "Account " + std::to_string(i)}, {37, "G1"}});
    out << count << "V1000" << std::string(79, '-') << "\r\n";
    for (int i = 0; i < lines; ++i)
        out << OldLine({{4, "150124"}, {11, std::to_string(i % 1000)}, {17, "Recording"},
                        {45, std::to_string(100000 + i)}, {52, std::to_string(100000 + (i * 7 + 3) % lines)},
                        {59, std::to_string(i % 1000 + 1) + ".50"}});
    return path;
}

void ImportOldFile(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const String path(WriteOldFile(lines).c_str());
    for (auto _ : state) {
        Worksheet* book = g_frame->LoadWorksheet(path);
        if (!book) {
            state.SkipWithError("import failed");
            break;
        }
        state.PauseTiming();
        g_frame->RemoveWorksheet(book);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * lines);
}

BENCHMARK(Report)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(AccountForm)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpiringDates)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportOldFile)->Arg(9999)->Arg(99999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(
        argc, argv,
        [](MainWindow& frame) {
            frame.SetWarningOn(0);
            RegisterAccountingApplications();
            g_frame = &frame;
        },
        [] { g_frame = nullptr; });
}
