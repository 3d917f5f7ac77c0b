// The VAT report's postings as the user types: a record's gross Amount split into net and VAT by
// the rate of its code, the code's running totals and the VAT balance; a code's effective rate
// from its totals; a chart line's description from its code.
#include "accounting/vatreport/VatReportWorksheet.h"

#include "accounting/vatreport/GrossSplit.h"
#include "accounting/vatreport/VatReportTables.h"
#include "core/table/ColumnList.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

namespace {

namespace R = VatRecordColumn;

String CellOf(const Line& line, int columnId) {
    String text;
    line.GetCell(columnId, text);
    return text;
}

// A code without its one leading '-'.
String WithoutMinus(String code) {
    if (!code.isEmpty() && code.CharAt(0) == '-') code.DeleteFirstChar();
    return code;
}

void Repaint(SheetCells* window, int line, int columnId) {
    // The column id is translated into its displayed position, and a column that is not displayed
    // needs no repainting.
    int position = -1;
    if (window->DisplayColumns().FindPosition(columnId, position)) window->RepaintCell(line, position);
}

} // namespace

// Sends a change to the posting of the table it was made in. A nonzero add puts the line's values
// in and 0 takes them out again; tables not listed here have no postings.
void VatReportWorksheet::PostTable(SheetCells* window, int add, int line, int columnId) {
    switch (window->TableId()) {
    case VatTable::Records: PostRecord(add, line, columnId); return;
    case VatTable::Codes: UpdateCodeRate(add, line, columnId); return;
    case VatTable::Totals: TotalsCodeEntered(add, line, columnId); return;
    default: return;
    }
}

// With add set, the record is split anew and its stored values are added to its code and the
// balance. With add 0 nothing is recalculated: the Net, Rate and VAT in the record are subtracted
// as they stand, so exactly what was added comes off, even if the code's rate has changed since.
void VatReportWorksheet::PostRecord(int add, int line, int columnId) {
    if (columnId != R::Amount && columnId != R::Code) return;
    SheetCells* records = FindSheetWindow(VatTable::Records);
    SheetCells* codes = FindSheetWindow(VatTable::Codes);
    if (!records || !codes) return;
    TableData& table = *records->GetTableData();
    Line copy;
    if (!table.GetLine(line, copy)) return;
    const String code = CellOf(copy, R::Code);
    const String amount = CellOf(copy, R::Amount);
    if (add) {
        // A new amount is split by the rate already stored in the record. The rate is fetched from
        // the chart only when the code itself changes, and an unknown or empty code clears it.
        String rate = CellOf(copy, R::Rate);
        if (columnId == R::Code) {
            rate = String();
            const int found = code.isEmpty() ? -1 : codes->FindLineByKey(code);
            if (found >= 0)
                (void)codes->GetCell(found, VatCodeColumn::Rate, rate);
            else if (!code.isEmpty())
                AddMessage(records, code, kStrVatCodeNotFound, CellPos(line, -1));
        }
        GrossSplit split = SplitRecord(code, rate, amount, AmountDecimals());
        (void)table.SetCell(copy, R::Net, split.net, SheetCells::kOperationSet);
        (void)table.SetCell(copy, R::Rate, rate, SheetCells::kOperationSet);
        (void)table.SetCell(copy, R::Vat, split.vat, SheetCells::kOperationSet);
        (void)table.PutLine(line, copy);
        for (const int column : {R::Net, R::Rate, R::Vat})
            Repaint(records, line, column);
    }
    // A record without a code keeps its split but enters neither the balance nor the totals of a
    // code.
    if (code.isEmpty()) return;
    // Read back from the line after it was written, so the sums take the value as stored in the
    // cell and a later removal subtracts the same one.
    const String vat = CellOf(copy, R::Vat);
    // Comes before the search for the code, so VAT in a record whose code is not in the chart
    // still counts in the balance.
    AddToBalance(vat, CellOf(copy, R::Rate), add);
    const int found = codes->FindLineByKey(code);
    if (found < 0) return;
    AddTo(codes, found, VatCodeColumn::Amount, amount, add);
    AddTo(codes, found, VatCodeColumn::Net, CellOf(copy, R::Net), add);
    AddTo(codes, found, VatCodeColumn::Vat, vat, add);
}

void VatReportWorksheet::AddToBalance(const String& vat, const String& rate, int add) {
    if (vat.isEmpty()) return;
    // A negative rate reverses the direction. With a balance of 100, adding VAT of 8 at a rate of
    // -8 gives 92, and taking the record out gives 100 again.
    const long double signedVat = rate.ToReal() < 0.0L ? -vat.ToReal() : vat.ToReal();
    const long double balance = VatBalance().ToReal() + (add ? signedVat : -signedVat);
    String text;
    text.SetNumber(balance, AmountDecimals());
    Parameters().SetText(VatBalanceField, text);
}

// The effective rate is derived from the code's own totals, so it follows each change of Net or
// VAT that is posted with add set.
void VatReportWorksheet::UpdateCodeRate(int add, int line, int columnId) {
    if (!add || (columnId != VatCodeColumn::Net && columnId != VatCodeColumn::Vat)) return;
    SheetCells* codes = FindSheetWindow(VatTable::Codes);
    if (!codes) return;
    String net, vat;
    (void)codes->GetCell(line, VatCodeColumn::Net, net);
    (void)codes->GetCell(line, VatCodeColumn::Vat, vat);
    const long double netValue = net.ToReal();
    const long double vatValue = vat.ToReal();
    String rate;
    // Net 200 and VAT 16 give 8, with two decimals. If either is zero the rate stays empty, which
    // avoids a division by zero and clears a rate written earlier.
    if (netValue != 0.0L && vatValue != 0.0L) rate = DecimalText(vatValue / netValue * 100.0L, 2);
    (void)codes->SetCell(line, VatCodeColumn::RealRate, rate, SheetCells::kOperationSet);
}

void VatReportWorksheet::TotalsCodeEntered(int add, int line, int columnId) {
    if (!add || columnId != VatTotalsColumn::Code) return;
    SheetCells* totals = FindSheetWindow(VatTable::Totals);
    SheetCells* codes = FindSheetWindow(VatTable::Codes);
    if (!totals || !codes) return;
    String code;
    (void)totals->GetCell(line, VatTotalsColumn::Code, code);
    // Stays empty for an empty or unknown code, so that writing it below removes the description
    // of the code that stood there before.
    String description;
    if (!code.isEmpty()) {
        // The chart of codes holds no sign, so "-V1" is looked up, and reported if not found, as
        // "V1".
        const String wanted = WithoutMinus(code);
        const int found = codes->FindLineByKey(wanted);
        if (found >= 0)
            (void)codes->GetCell(found, VatCodeColumn::Description, description);
        else
            AddMessage(totals, wanted, kStrVatCodeNotFound, CellPos(line, -1));
    }
    (void)totals->SetCell(line, VatTotalsColumn::Description, description, SheetCells::kOperationSet);
    for (const int column : {VatTotalsColumn::Net, VatTotalsColumn::Rate, VatTotalsColumn::Vat})
        (void)totals->SetCell(line, column, String(), SheetCells::kOperationSet);
}

// Splits a chart line's code into sign and key and finds the key among the codes: "-V1" gives
// negated 1, code "V1" and its line. An unknown code is reported here, so callers only have to
// skip a negative codeLine. They refresh the key index of the codes before their loops.
VatReportWorksheet::ChartCode VatReportWorksheet::FindChartCode(SheetCells* totals, SheetCells* codes, int line) {
    ChartCode chart;
    (void)totals->GetCell(line, VatTotalsColumn::Code, chart.code);
    if (chart.code.isEmpty()) return chart;
    // The sign has to be noted before the next line removes the character that shows it.
    chart.negated = chart.code.CharAt(0) == '-';
    if (chart.negated) chart.code.DeleteFirstChar();
    chart.codeLine = codes->FindLineByKey(chart.code);
    if (chart.codeLine < 0) AddMessage(totals, chart.code, kStrVatCodeNotFound, CellPos(line, -1));
    return chart;
}
