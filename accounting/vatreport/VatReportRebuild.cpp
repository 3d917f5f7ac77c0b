// Recompute all's rebuild of the running sums: every record split anew by the rate of its code
// and written in place, the Amount, Net and VAT of every code added up in memory as whole numbers
// at the amount decimals and written once, and the balance. The cells are those that posting the
// records one by one gives (the records' hooks would change only these cells), without a nested
// store per record.
#include "accounting/vatreport/VatReportWorksheet.h"

#include "accounting/base/RecalculationProgress.h"
#include "accounting/vatreport/GrossSplit.h"
#include "accounting/vatreport/VatReportTables.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

#include <cmath>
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

class Units {
public:
    explicit Units(int decimals) : m_decimals(decimals), m_scale(std::pow(10.0L, decimals)) {}
    long long Of(const String& text) const { return std::llround(text.ToReal() * m_scale); }
    String Text(long long units) const {
        return AccountingWorksheet::DecimalText(static_cast<long double>(units) / m_scale, m_decimals);
    }
    long double Value(long long units) const { return static_cast<long double>(units) / m_scale; }

private:
    int m_decimals;
    long double m_scale;
};

} // namespace

void VatReportWorksheet::RebuildSums(SheetCells* records, SheetCells* codes) {
    const TableData& recordTable = *records->GetTableData();
    const FieldFormat netFormat = FormatOf(recordTable, R::Net);
    const FieldFormat rateFormat = FormatOf(recordTable, R::Rate);
    const FieldFormat vatFormat = FormatOf(recordTable, R::Vat);
    const Units units(AmountDecimals());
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
            balance += rate.ToReal() < 0.0L ? -units.Of(vat) : units.Of(vat);
            balanceTouched = 1;
        }
        if (sum->line < 0) continue;
        sum->amount += units.Of(amount);
        sum->net += units.Of(CellOf(line, R::Net));
        sum->vat += units.Of(vat);
    }
    String balanceText;
    if (balanceTouched) balanceText.SetNumber(units.Value(balance), AmountDecimals());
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
        const String net = units.Text(sum.net);
        const String vat = units.Text(sum.vat);
        const String values[] = {units.Text(sum.amount), net, vat, RateOfTotals(vat, net)};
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
