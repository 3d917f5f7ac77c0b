// The year-end commands of the double entry accounting on the offscreen platform: the period over
// 1,000,000 recordings and 10,000 accounts, the new year over 1,000,000 recordings (one bulk
// delete, then the recalculation over the accounts), the closing recordings of 100,000 accounts
// and the union of two accountings of 100,000 recordings each (with its recalculation). Each
// should grow with the lines alone: the period stores a fixed number of cells per recording with
// the repaints held, the new year never deletes line by line, and no lookup rebuilds the key
// index.
#include "accounting/AccountingApplications.h"
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "bench/FrameBench.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/gui/TestSeams.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using DE = DoubleEntryWorksheet;
namespace A = AccountColumn;
namespace R = RecordingColumn;
MainWindow* g_frame = nullptr;

void Put(Line& line, int columnId, const std::string& text) {
    (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
}

std::string Code(int account) {
    return std::to_string(1000 + account);
}

// A new accounting in the frame with the accounts (classes 1 to 4 in turn, each with an Aperture
// and a Balance, and the allocation account .X) and the recordings (dated through a year, with VAT on every third and a cost
// allocation on every fifth), filled straight into the lines.
DE* NewBook(int accounts, int recordings) {
    DE* book = new DE(g_frame);
    book->CreateTables();
    g_frame->AddWorksheet(book);
    TableData& accountTable = *book->FindSheetWindow(AccountingTable::Accounts)->GetTableData();
    for (int i = 0; i < accounts; ++i) {
        Line& line = i == 0 ? *accountTable.Lines().At(0) : *accountTable.AppendLine();
        Put(line, A::Account, Code(i));
        Put(line, A::Description, "Account " + Code(i));
        Put(line, A::Class, std::to_string(i % 4 + 1));
        Put(line, A::Aperture, std::to_string(i % 500) + ".25");
        char balance[32];
        std::snprintf(balance, sizeof balance, "%s%d.50", i % 2 ? "-" : "", i % 700 + 1);
        Put(line, A::Balance, balance);
    }
    Put(*accountTable.AppendLine(), A::Account, ".X");
    (void)accountTable.RefreshKeyIndex(1);
    book->Parameters().SetText(DE::VatDebitAccountField, String(Code(0).c_str()));
    TableData& recordingTable = *book->FindSheetWindow(AccountingTable::Recordings)->GetTableData();
    for (int i = 0; i < recordings; ++i) {
        Line& line = i == 0 ? *recordingTable.Lines().At(0) : *recordingTable.AppendLine();
        char date[16];
        std::snprintf(date, sizeof date, "2024%02d15", i % 12 + 1);
        Put(line, R::Date, date);
        Put(line, R::Debit, Code(i % accounts));
        Put(line, R::Credit, Code((i * 7 + 3) % accounts));
        Put(line, R::Amount, std::to_string(i % 1000 + 1) + ".00");
        if (i % 3 == 0) Put(line, R::VatAmount, "1.80");
        if (i % 5 == 0) Put(line, R::Allocation1, "X");
    }
    return book;
}

void Remove(DE* book) {
    g_frame->RemoveWorksheet(book);
}

void Period(benchmark::State& state) {
    const int recordings = static_cast<int>(state.range(0));
    DE* book = NewBook(10000, recordings);
    const PeriodMessages messages = {kStrAccountNotFound, kStrVatAccountNotFound};
    for (auto _ : state)
        book->ComputePeriodBalances(String("20240401"), String("20240630"), messages);
    state.SetItemsProcessed(state.iterations() * recordings);
    Remove(book);
}

void NewYear(benchmark::State& state) {
    const int recordings = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        DE* book = NewBook(10000, recordings);
        state.ResumeTiming();
        book->NewYear();
        state.PauseTiming();
        Remove(book);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recordings);
}

void ClosingRecordings(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    AnswerDialogs([](kit::test::DialogDriver& driver) {
        driver.Type(11, "1000");
        driver.Click(1);
    });
    for (auto _ : state) {
        state.PauseTiming();
        DE* book = NewBook(accounts, 1);
        state.ResumeTiming();
        book->CreateClosingRecordings();
        state.PauseTiming();
        Remove(book);
        state.ResumeTiming();
    }
    kit::test::SetModalHandler(nullptr);
    state.SetItemsProcessed(state.iterations() * accounts);
}

void Union(benchmark::State& state) {
    const int recordings = static_cast<int>(state.range(0));
    DE* partner = NewBook(1000, recordings);
    for (auto _ : state) {
        state.PauseTiming();
        DE* book = NewBook(1000, recordings);
        state.ResumeTiming();
        if (!book->Union(partner)) state.SkipWithError("union refused");
        state.PauseTiming();
        Remove(book);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * recordings);
    Remove(partner);
}

BENCHMARK(Period)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(NewYear)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosingRecordings)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Union)->Arg(100000)->Unit(benchmark::kMillisecond);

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
