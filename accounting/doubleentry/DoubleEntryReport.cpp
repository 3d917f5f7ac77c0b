// The reports of the double entry family from report charts: a copy of the chart's lines, each
// with the sum of the amounts of the accounts attached to it (by the account's Class, GR1 or GR2
// code, the report kind's column) and of the chart lines that total into it (GRT), the attached
// accounts listed above their line unless the line is Tot. only.
//
// The report is built beside the table and put in at once. Each chart line knows its place and
// its level in arrays beside the lines instead of temporary columns of the table, and the lines
// are found by their GR through an index of the chart built once (the first line of a code);
// the order of the result (the listed accounts of a chart line, in Accounts order, directly above
// it) is made as the lines are put in, without a sort. A line that received no account, no lower
// line and is not held in the chart is left out.
//
// Levels: a chart line into which no other line totals has level 0; a line gets one more than
// the highest level of the lines that total into it. The amounts are added level by level, so a
// line is complete before it is added into its GRT line. A circle of GRT codes (or a chain of
// more than 98 levels) stops at the 100th pass with message 3021 and the last GRT read.
#include "accounting/doubleentry/DoubleEntryFamily.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/base/FrameProgress.h"
#include "core/files/DiskFile.h"
#include "core/table/KeyIndex.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

#include <vector>

namespace {

constexpr int kMaxLevelPasses = 100;
constexpr ReportTexts kReportTexts = {kStrReportNotFound, kStrNotReportChart, kStrReportTitle};
constexpr int kReportAmounts[] = {
    AccountColumn::Aperture,     AccountColumn::DebitTrans,   AccountColumn::CreditTrans, AccountColumn::Balance,
    AccountColumn::Budget,       AccountColumn::BudgetDiff,   AccountColumn::Previous,    AccountColumn::PreviousDiff,
    AccountColumn::PartialStart, AccountColumn::PartialTrans, AccountColumn::PartialEnd,
};

String CellOf(const Line& line, int columnId) {
    String text;
    line.GetCell(columnId, text);
    return text;
}

// The chart lines of the report being built, with what the passes know of each.
struct ReportLines {
    std::vector<std::unique_ptr<Line>> chart;
    std::vector<std::vector<std::unique_ptr<Line>>> details; // the accounts listed above each line
    std::vector<int> level;
    std::vector<int> totalLine; // the line its GRT names, -1 for none
    KeyIndex codes;             // the first chart line of each GR
};

ReportLines CopyChart(const LineList& chart) {
    ReportLines lines;
    const int count = chart.Count();
    lines.details.resize(count);
    lines.level.assign(count, 0);
    lines.totalLine.assign(count, -1);
    lines.codes.Reserve(count);
    for (int i = 0; i < count; ++i) {
        lines.chart.push_back(std::make_unique<Line>(*chart.At(i), 0));
        const String code = CellOf(*chart.At(i), ChartColumn::Group);
        if (!code.isEmpty() && lines.codes.Find(code) < 0) lines.codes.Set(code, i);
    }
    for (int i = 0; i < count; ++i) {
        const String total = CellOf(*chart.At(i), ChartColumn::TotalGroup);
        if (!total.isEmpty()) lines.totalLine[i] = lines.codes.Find(total);
    }
    return lines;
}

void Hold(TableData& report, Line& line) {
    String yes("1");
    (void)report.SetCell(line, ChartColumn::HoldLine, yes, SheetCells::kOperationSet);
}


// The account into the chart line of its group code: the line is held and takes the amounts, and
// unless it is Tot. only the account is listed above it with GRT its code.
void AttachAccount(TableData& report, ReportLines& lines, const Line& account, int groupColumn,
                   std::span<const int> amountColumns) {
    String group = CellOf(account, groupColumn);
    const int k = group.isEmpty() ? -1 : lines.codes.Find(group);
    if (k < 0) return;
    Line& target = *lines.chart[k];
    Hold(report, target);
    DoubleEntryFamily::AddReportAmounts(report, account, target, amountColumns);
    if (!target.CellView(ChartColumn::TotalOnly).empty()) return;
    auto detail = std::make_unique<Line>(account, 0);
    (void)report.SetCell(*detail, ChartColumn::TotalGroup, group, SheetCells::kOperationSet);
    Hold(report, *detail);
    lines.details[k].push_back(std::move(detail));
}

// The level passes; 0 for a loop, with the last GRT read.
int AssignLevels(ReportLines& lines, String& lastTotal) {
    const int count = static_cast<int>(lines.chart.size());
    for (int pass = 1;; ++pass) {
        int found = 0;
        for (int i = 0; i < count; ++i) {
            if (lines.level[i] != pass - 1) continue;
            lastTotal = CellOf(*lines.chart[i], ChartColumn::TotalGroup);
            if (lines.totalLine[i] < 0) continue;
            lines.level[lines.totalLine[i]] = pass;
            found = 1;
        }
        if (!found) return 1;
        if (pass == kMaxLevelPasses) return 0;
    }
}

// The total passes, level by level: each line into its GRT line, which is held.
void AddLevels(TableData& report, ReportLines& lines, std::span<const int> amountColumns) {
    const int count = static_cast<int>(lines.chart.size());
    for (int pass = 1;; ++pass) {
        int any = 0;
        for (int i = 0; i < count; ++i) {
            if (lines.level[i] != pass - 1) continue;
            any = 1;
            const int k = lines.totalLine[i];
            if (k < 0) continue;
            DoubleEntryFamily::AddReportAmounts(report, *lines.chart[i], *lines.chart[k], amountColumns);
            Hold(report, *lines.chart[k]);
        }
        if (!any) return;
    }
}

} // namespace

const ReportTexts& DoubleEntryFamily::ReportIds() const {
    return kReportTexts;
}

std::span<const int> DoubleEntryFamily::ReportAmounts() {
    return kReportAmounts;
}

std::span<const int> DoubleEntryFamily::ReportAmountColumns() const {
    return kReportAmounts;
}

void DoubleEntryFamily::AddReportAmounts(TableData& report, const Line& source, Line& total,
                                         std::span<const int> amountColumns) {
    String value;
    for (const int id : amountColumns) {
        const std::string_view amount = source.CellView(id);
        if (amount.empty()) continue;
        value.Assign(amount.data(), static_cast<unsigned>(amount.size()));
        (void)report.SetCell(total, id, value, SheetCells::kOperationAdd);
    }
}

int DoubleEntryFamily::BuildReport(SheetCells* report, const LineList& chart, SheetCells* accounts, int groupColumn,
                                   std::span<const int> amountColumns) {
    TableData& table = *report->GetTableData();
    report->DeleteAllLines();
    ReportLines lines = CopyChart(chart);
    const int count = static_cast<int>(lines.chart.size());
    FrameProgress progress(GetMainWindow(), count + accounts->LineCount());
    for (int i = 0; i < count; ++i)
        progress.Step();
    const LineList& accountLines = accounts->Lines();
    for (int a = 0; a < accountLines.Count(); ++a) {
        progress.Step();
        AttachAccount(table, lines, *accountLines.At(a), groupColumn, amountColumns);
    }
    String lastTotal;
    if (!AssignLevels(lines, lastTotal)) {
        AddMessage(nullptr, lastTotal, kStrInfiniteRecursion, CellPos(-1, -1));
        return 0;
    }
    AddLevels(table, lines, amountColumns);
    LineList& result = report->Lines();
    for (int i = 0; i < count; ++i) {
        for (std::unique_ptr<Line>& detail : lines.details[i])
            result.Append(std::move(detail));
        if (!lines.chart[i]->CellView(ChartColumn::HoldLine).empty()) result.Append(std::move(lines.chart[i]));
    }
    report->CalcLineHeights(0, report->LineCount() - 1);
    report->Refresh();
    return 1;
}

Worksheet* DoubleEntryFamily::FindReportChart(int kind, int& loaded) {
    loaded = 0;
    MainWindow* frame = GetMainWindow();
    if (!frame) return nullptr;
    const String& name = kind == kReport1Kind ? ReportFile1() : ReportFile2();
    String tried(name);
    Worksheet* chart = nullptr;
    if (!name.isEmpty()) {
        tried = FullPath(name);
        chart = frame->FindWorksheet(tried);
        // A name from the root names one file: no other folder goes before it.
        const int relative = name.Text()[0] != '/';
        const String places[] = {DirectoryOfPath(FileName()), ProgramDirectory()};
        for (const String& place : places) {
            if (chart || !relative || isRegularFile(tried)) break;
            tried = place;
            tried += name;
            chart = frame->FindWorksheet(tried);
        }
        if (!chart) {
            chart = frame->LoadWorksheet(tried);
            loaded = chart != nullptr;
        }
    }
    if (!chart) {
        EnableMessageDialog(1);
        AddMessage(nullptr, tried, ReportIds().notFoundId, CellPos(-1, -1));
        return nullptr;
    }
    if (chart->Kind() == Texts().reportChartKind) return chart;
    AddMessage(nullptr, tried, ReportIds().notChartId, CellPos(-1, -1));
    if (loaded) (void)frame->CloseWorksheet(chart);
    return nullptr;
}

void DoubleEntryFamily::ComputeReport(int kind) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    int loaded = 0;
    Worksheet* chartSheet = this;
    SheetCells* chart = nullptr;
    if (kind == kIncomeBalanceSheetKind) {
        chart = FindSheetWindow(AccountingTable::Totals);
    } else {
        chartSheet = FindReportChart(kind, loaded);
        if (!chartSheet) return;
        chart = chartSheet->FindSheetWindow(AccountingTable::Chart);
    }
    const auto closeLoaded = [&] {
        if (loaded) (void)GetMainWindow()->CloseWorksheet(chartSheet);
        loaded = 0;
    };
    SheetWindow* report = chart && accounts ? OpenSheetWindow(AccountingTable::Report) : nullptr;
    if (!report) {
        closeLoaded();
        return;
    }
    report->SetTitle(String(kit::ResourceString(ReportIds().titleId)));
    const LineList chartLines(chart->Lines());
    closeLoaded();
    if (!BuildReport(report, chartLines, accounts, kind, ReportAmountColumns())) {
        DeleteSheetWindow(AccountingTable::Report);
        return;
    }
    report->ShowSheet(ShowNormal);
}

void DoubleEntryFamily::ComputeIncomeBalanceSheet() {
    ComputeReport(kIncomeBalanceSheetKind);
}

void DoubleEntryFamily::ComputeReport1() {
    ComputeReport(kReport1Kind);
}

void DoubleEntryFamily::ComputeReport2() {
    ComputeReport(kReport2Kind);
}
