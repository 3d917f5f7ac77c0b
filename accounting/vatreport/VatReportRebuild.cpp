// Recompute all's rebuild of the running sums: every record split anew by the rate of its code
// and written in place, the Amount, Net and VAT of every code added up in memory as whole numbers
// at the amount decimals and written once, and the balance. The cells are those that posting the
// records one by one gives (the records' hooks would change only these cells), without a nested
// store per record.
#include "accounting/vatreport/VatReportWorksheet.h"

#include "accounting/base/RecalculationProgress.h"
#include "accounting/vatreport/AmountUnits.h"
#include "accounting/vatreport/GrossSplit.h"
#include "accounting/vatreport/VatReportTables.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

#include <string>
#include <unordered_map>

namespace {

namespace R = VatRecordColumn;
namespace K = VatCodeColumn;

String CellOf(const Line& line, int columnId) {
    String text;
    line.GetCell(columnId, text);
    return text;
}

FieldFormat FormatOf(const TableData& table, int columnId) {
    FieldFormat format;
    (void)table.GetFieldFormat(columnId, format);
    return format;
}

// A code of the chart as the records meet it: its line (-1 when the chart has none), its rate
// and the sums of its records, in units of the amount decimals.
struct CodeSums {
    int line = -1;
    String rate;
    long long amount = 0, net = 0, vat = 0;
};

// Whether a stored rate is below 0.
int isNegative(const String& rate) {
    return !rate.isEmpty() && rate.CharAt(0) == '-';
}

} // namespace

void VatReportWorksheet::RebuildSums(SheetCells* records, SheetCells* codes) {
    const TableData& recordTable = *records->GetTableData();
    const FieldFormat netFormat = FormatOf(recordTable, R::Net);
    const FieldFormat rateFormat = FormatOf(recordTable, R::Rate);
    const FieldFormat vatFormat = FormatOf(recordTable, R::Vat);
    const int decimals = AmountDecimals();
    std::unordered_map<std::string, CodeSums> sums;
    long long balance = 0;
    int balanceTouched = 0;
    LineList& lines = records->Lines();
    RecalculationProgress progress(GetMainWindow(), lines.Count());
    for (int i = 0; i < lines.Count(); ++i, progress.Step()) {
        Line& line = *lines.At(i);
        const String code = CellOf(line, R::Code);
        CodeSums* sum = nullptr;
        if (!code.isEmpty()) {
            auto [entry, added] = sums.try_emplace(std::string(code.View()));
            sum = &entry->second;
            if (added) sum->line = codes->FindLineByKey(code);
            if (added && sum->line >= 0) (void)codes->GetCell(sum->line, K::Rate, sum->rate);
            if (sum->line < 0) AddMessage(records, code, kStrVatCodeNotFound, CellPos(i, -1));
        }
        const String rate = sum ? sum->rate : String();
        const String amount = CellOf(line, R::Amount);
        const GrossSplit split = SplitRecord(code, rate, amount, AmountDecimals());
        (void)line.CellOperation(R::Net, split.net, netFormat, Line::SetOperation);
        (void)line.CellOperation(R::Rate, rate, rateFormat, Line::SetOperation);
        (void)line.CellOperation(R::Vat, split.vat, vatFormat, Line::SetOperation);
        if (!sum) continue;
        const String vat = CellOf(line, R::Vat);
        if (!vat.isEmpty()) {
            balance += isNegative(rate) ? -AmountUnits(vat, decimals) : AmountUnits(vat, decimals);
            balanceTouched = 1;
        }
        if (sum->line < 0) continue;
        sum->amount += AmountUnits(amount, decimals);
        sum->net += AmountUnits(CellOf(line, R::Net), decimals);
        sum->vat += AmountUnits(vat, decimals);
    }
    String balanceText;
    if (balanceTouched) balanceText = balance == 0 ? ZeroText(decimals) : UnitsText(balance, decimals);
    Parameters().SetText(VatBalanceField, balanceText);
    const TableData& codeTable = *codes->GetTableData();
    const struct {
        int column;
        FieldFormat format;
    } totals[] = {{K::Amount, FormatOf(codeTable, K::Amount)},
                  {K::Net, FormatOf(codeTable, K::Net)},
                  {K::Vat, FormatOf(codeTable, K::Vat)},
                  {K::RealRate, FormatOf(codeTable, K::RealRate)}};
    for (const auto& [key, sum] : sums) {
        Line* line = sum.line >= 0 ? codes->Lines().At(sum.line) : nullptr;
        if (!line) continue;
        const String net = UnitsText(sum.net, decimals);
        const String vat = UnitsText(sum.vat, decimals);
        const String values[] = {UnitsText(sum.amount, decimals), net, vat, RateOfTotals(vat, net)};
        for (int c = 0; c < 4; ++c)
            (void)line->CellOperation(totals[c].column, values[c], totals[c].format, Line::SetOperation);
    }
    codes->SetModified(1);
    records->SetModified(1);
}

String VatReportWorksheet::RateOfTotals(const String& vat, const String& net) {
    const long double vatValue = vat.ToReal();
    const long double netValue = net.ToReal();
    if (vatValue == 0.0L || netValue == 0.0L) return String();
    return DecimalText(vatValue / netValue * 100.0L, 2);
}
