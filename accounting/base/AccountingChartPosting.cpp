// The posting of the single-sided books' charts, the VAT split of their amounts, their group
// totals and the replay of their rebuild.
#include "accounting/base/AccountingWorksheet.h"
#include "accounting/base/FrameProgress.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

String CellText(SheetCells* window, int line, int columnId) {
    String text;
    (void)window->GetCell(line, columnId, text);
    return text;
}

// Switches the automatic calculation of the windows on for its life, and gives each its own flag
// back at the end.
class ForcedCalculation {
public:
    // Only pointers are kept, so the windows must outlive this object. Each flag is read before it
    // is overwritten.
    explicit ForcedCalculation(const std::vector<SheetCells*>& windows) {
        for (SheetCells* window : windows) {
            m_flags.emplace_back(window, window->isAutoCalculate());
            window->SetAutoCalculate(1);
        }
    }
    ~ForcedCalculation() {
        for (const auto& [window, flag] : m_flags)
            window->SetAutoCalculate(flag);
    }
    // A copy would give the flags back a second time, possibly while the original still needs the
    // calculation on.
    ForcedCalculation(const ForcedCalculation&) = delete;
    ForcedCalculation& operator=(const ForcedCalculation&) = delete;

private:
    std::vector<std::pair<SheetCells*, int>> m_flags;
};

} // namespace

String AccountingWorksheet::DecimalText(long double value, int decimals) {
    const long double scale = std::pow(10.0L, decimals);
    // Scaling moves the wanted decimals in front of the point: 12.346 with 2 decimals becomes
    // 1234.6, then 1235, then 12.35. Halves round away from zero.
    const long double rounded = std::round(value * scale) / scale;
    String text;
    // Tested after the rounding, so 0.004 with 2 decimals also gives an empty text and not a zero.
    if (rounded != 0.0L) text.SetNumber(rounded, decimals);
    return text;
}

// The amount without VAT comes first, the amount with it second. For 119 and a VAT of 19 the
// result is 100 and 119 if the VAT is included, otherwise 119 and 138. If either text is empty,
// both parts are the amount unchanged.
VatParts AccountingWorksheet::VatSplit(const String& amount, const String& vat, int included) const {
    if (amount.isEmpty() || vat.isEmpty()) return {amount, amount};
    const long double value = amount.ToReal();
    const long double tax = vat.ToReal();
    if (included) return {AmountText(value - tax), amount};
    return {amount, AmountText(value + tax)};
}

void AccountingWorksheet::AddTo(SheetCells* window, int line, int columnId, const String& amount, int add) {
    if (amount.isEmpty()) return;
    (void)window->SetCell(line, columnId, amount, add ? SheetCells::kOperationAdd : SheetCells::kOperationSubtract);
}

void AccountingWorksheet::PostChartLine(int add, SheetCells* window, int line, int columnId, int apertureColumn,
                                        int messageId) {
    // Qualified: the worksheet has members of the same names.
    namespace C = ChartLine;
    // A line that has both a total group and a code is reported, but only when posting, not when
    // taking back; the posting below goes on regardless.
    if (add && (columnId == C::TotalGroup || columnId == C::Code) &&
        !CellText(window, line, C::TotalGroup).isEmpty() && !CellText(window, line, C::Code).isEmpty())
        AddMessage(window, messageId, CellPos(line, -1));
    // Credit and the aperture column raise the balance and Debit lowers it, with add 0 reversing
    // both: a Debit of 30 takes 30 off when posted and puts 30 back when withdrawn. An aperture
    // column of 0 means that there is none.
    if (columnId == C::Credit || (apertureColumn != 0 && columnId == apertureColumn))
        AddTo(window, line, C::Balance, CellText(window, line, columnId), add);
    else if (columnId == C::Debit)
        AddTo(window, line, C::Balance, CellText(window, line, columnId), !add);
}

void AccountingWorksheet::ComputeChartTotals(SheetCells* window, std::span<const int> totalColumns) {
    namespace C = ChartLine;
    if (!window) return;
    TotalColumns totals{};
    // Columns beyond the size of the array are ignored, and unused entries stay zero.
    for (std::size_t i = 0; i < totalColumns.size() && i < totals.size(); ++i)
        totals[i] = {totalColumns[i], AmountDecimals()};
    const RepaintHold hold(window);
    // Runs before the differences, which read Balance and Budget and so see the new totals where
    // these columns are totalled.
    ComputeGroupTotals(window, C::TotalGroup, C::Group, totals);
    TableData& table = *window->GetTableData();
    FieldFormat format;
    if (table.GetFieldFormat(C::BudgetDiff, format)) {
        LineList& lines = table.Lines();
        (void)lines.ClearColumn(C::BudgetDiff);
        for (int i = 0; i < lines.Count(); ++i) {
            Line& line = *lines.At(i);
            // The column was cleared above, so a line with neither amount stays blank. One of the
            // two is enough: a budget of 500 against a balance of 420 gives 80, and equal amounts
            // give an empty text.
            if (line.CellView(C::Balance).empty() && line.CellView(C::Budget).empty()) continue;
            String budget, balance;
            line.GetCell(C::Budget, budget);
            line.GetCell(C::Balance, balance);
            const String difference = DecimalText(budget.ToReal() - balance.ToReal(), format.Decimals());
            (void)line.CellOperation(C::BudgetDiff, difference, format, Line::SetOperation);
        }
    }
    window->Refresh();
}

int AccountingWorksheet::ReplayPostings(std::span<const ReplayStep> steps) {
    // The tables that the steps post into must calculate too, whatever the user switched off.
    std::vector<SheetCells*> windows;
    for (const TableRole& role : m_tables.Roles())
        if (SheetCells* window = FindSheetWindow(role.tableId)) windows.push_back(window);
    const ForcedCalculation forced(windows);
    int total = 0;
    for (const ReplayStep& step : steps)
        total += step.window ? step.window->LineCount() : 0;
    FrameProgress progress(GetMainWindow(), total);
    for (const ReplayStep& step : steps) {
        // Steps without a window were not counted in the total either, so the progress stays in
        // proportion.
        if (!step.window) continue;
        for (int line = 0; line < step.window->LineCount(); ++line, progress.Step())
            if (!CellStored(step.window, line, step.columnId)) {
                // The first line that fails ends the whole replay. What was posted up to there
                // stays posted, and the windows get their calculation flags back on this return
                // too.
                AddMessage(step.window, kStrRebuildingInterrupted, CellPos(line, -1));
                return 0;
            }
    }
    return 1;
}
