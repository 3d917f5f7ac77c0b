// The VAT report's commands over the whole report: the running VAT down the records and the
// declaration chart (F9), the rebuild of every running sum from the records (Shift+F9), and the
// sort of the records by date.
#include "accounting/vatreport/VatReportWorksheet.h"

#include "accounting/base/RecalculationProgress.h"
#include "accounting/vatreport/AmountUnits.h"
#include "accounting/vatreport/VatReportTables.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"
#include "worksheet/TotalColumn.h"

namespace {

namespace R = VatRecordColumn;
namespace G = VatTotalsColumn;

String CellText(SheetCells* window, int line, int columnId) {
    String text;
    (void)window->GetCell(line, columnId, text);
    return text;
}

String Negated(const String& amount, int decimals) {
    return AccountingWorksheet::DecimalText(-amount.ToReal(), decimals);
}

} // namespace

// The messages are cleared first, because computing the chart adds new ones. The sums of the codes
// are used as they stand; rebuilding them from the records is left to RecomputeAll.
void VatReportWorksheet::RecomputeTotals() {
    ClearMessages();
    ComputeRunningVat();
    ComputeTotalsTable();
}

void VatReportWorksheet::ComputeRunningVat() {
    SheetCells* records = FindSheetWindow(VatTable::Records);
    if (!records) return;
    (void)records->Lines().ClearColumn(R::RunningVat);
    FieldFormat format;
    (void)records->GetTableData()->GetFieldFormat(R::RunningVat, format);
    RecalculationProgress progress(GetMainWindow(), records->LineCount());
    LineList& lines = records->Lines();
    const int decimals = format.Decimals();
    // Added up in whole units of the column's decimals, so no binary rounding builds up over many
    // records: with two decimals, 8.05 counts as 805.
    long long running = 0;
    for (int i = 0; i < lines.Count(); ++i, progress.Step()) {
        Line& line = *lines.At(i);
        String vat;
        line.GetCell(R::Vat, vat);
        const long long units = AmountUnits(vat, decimals);
        // VAT at a negative rate is subtracted. Records of 8.00 at rate 8 and 3.00 at rate -8 show
        // 8.00 and then 5.00.
        running += line.CellView(R::Rate).starts_with('-') ? -units : units;
        (void)line.CellOperation(R::RunningVat, UnitsText(running, decimals), format, Line::SetOperation);
    }
    records->SetModified(1);
    records->RepaintCells();
}

// Works in three steps that depend on each other: the sums of the codes are copied to the coded
// lines, the group totals are formed from these, and the rates are derived from the finished
// amounts.
void VatReportWorksheet::ComputeTotalsTable() {
    SheetCells* totals = FindSheetWindow(VatTable::Totals);
    SheetCells* codes = FindSheetWindow(VatTable::Codes);
    if (!totals || !codes) return;
    RecalculationProgress progress(GetMainWindow(), codes->LineCount() + totals->LineCount());
    const RepaintHold hold(totals);
    (void)codes->GetTableData()->RefreshKeyIndex(1);
    // Old results go first, since lines without a known code are skipped below and would otherwise
    // keep their previous amounts.
    for (const int column : {G::Gross, G::Net, G::Rate, G::Vat})
        (void)totals->Lines().ClearColumn(column);
    for (int line = 0; line < totals->LineCount(); ++line, progress.Step()) {
        const ChartCode chart = FindChartCode(totals, codes, line);
        if (chart.codeLine < 0) continue;
        const int negated = chart.negated;
        const int found = chart.codeLine;
        // Pairs each sum of a code with its chart column. The rate is left out because it is
        // neither copied nor added up, but worked out later from VAT and net.
        const struct {
            int from, to;
        } moves[] = {{VatCodeColumn::Amount, G::Gross}, {VatCodeColumn::Net, G::Net}, {VatCodeColumn::Vat, G::Vat}};
        for (const auto& move : moves) {
            const String value = CellText(codes, found, move.from);
            (void)totals->SetCell(line, move.to, negated ? Negated(value, AmountDecimals()) : value,
                                  SheetCells::kOperationSet);
        }
    }
    TotalColumns columns{};
    columns[0] = {G::Gross, 0};
    columns[1] = {G::Net, 0};
    columns[2] = {G::Vat, 0};
    ComputeGroupTotals(totals, G::TotalGroup, G::Group, columns);
    // A second pass is needed because total lines have their amounts only now. Their rate comes
    // from the sums: net 100 with VAT 8 and net 100 with VAT 2 give 10 on 200, a rate of 5.
    for (int line = 0; line < totals->LineCount(); ++line, progress.Step()) {
        const String rate = RateOfTotals(CellText(totals, line, G::Vat), CellText(totals, line, G::Net));
        if (!rate.isEmpty()) (void)totals->SetCell(line, G::Rate, rate, SheetCells::kOperationSet);
        const String code = CellText(totals, line, G::Code);
        if (code.isEmpty()) continue;
        // A coded line is expected to belong to a group and not to be a total line itself. Either
        // deviation is only reported; the amounts stay.
        if (CellText(totals, line, G::Group).isEmpty())
            AddMessage(totals, code, kStrVatCodeWithoutGroup, CellPos(line, -1));
        if (!CellText(totals, line, G::TotalGroup).isEmpty())
            AddMessage(totals, code, kStrVatCodeWithTotalGroup, CellPos(line, -1));
    }
    totals->Refresh();
    totals->RepaintCells();
}

// The order matters: RebuildSums writes the VAT and rate of each record, which the running VAT
// reads, and the sums of the codes, which the chart is filled from.
void VatReportWorksheet::RecomputeAll() {
    SheetCells* records = FindSheetWindow(VatTable::Records);
    SheetCells* codes = FindSheetWindow(VatTable::Codes);
    if (!records || !codes) return;
    ClearMessages();
    (void)codes->GetTableData()->RefreshKeyIndex(1);
    // RebuildSums writes only codes that occur in the records, so without this a code no longer
    // used would keep its old sums.
    for (const int column : {VatCodeColumn::Amount, VatCodeColumn::Net, VatCodeColumn::RealRate, VatCodeColumn::Vat})
        (void)codes->Lines().ClearColumn(column);
    {
        const RepaintHold holdRecords(records);
        const RepaintHold holdCodes(codes);
        RebuildSums(records, codes);
        ComputeRunningVat();
        ComputeTotalsTable();
    }
    // The inner block has ended by now and released both holds, so these calls show the rebuilt
    // cells in one go.
    records->RepaintCells();
    codes->RepaintCells();
}

void VatReportWorksheet::SortRecordsByDate() {
    SortRecordingsByDate(VatTable::Records);
}
