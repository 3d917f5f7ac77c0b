// The cash book's commands over all recordings: the running cash balance and the category totals
// (F9), and the rebuild of every posting (Shift+F9), which the union and a change of the basic
// data in a copy also run. A union drops the partner's categories and group totals whose code the
// book has, the categories first.
#include "accounting/base/FrameProgress.h"
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "worksheet/SheetCells.h"

namespace {

// The cells of Categories that only the postings and the totals write.
constexpr int kPostedColumns[] = {CategoryColumn::Credit, CategoryColumn::Debit, CategoryColumn::Balance,
                                  CategoryColumn::BudgetDiff};
constexpr int kTotalColumns[] = {CategoryColumn::Credit, CategoryColumn::Debit, CategoryColumn::Balance,
                                 CategoryColumn::Budget};

constexpr UnionRow kUnionRows[] = {{CashBookTable::Categories, {CategoryColumn::Category, CategoryColumn::TotalGroup, 0}}};

} // namespace

std::span<const UnionRow> CashBookWorksheet::UnionRows() const {
    return kUnionRows;
}

void CashBookWorksheet::ComputeBalanceAndTotals() {
    ComputeRunningBalance();
    ComputeCategoryTotals();
}

void CashBookWorksheet::Rebuild() {
    RecomputeAll();
}

void CashBookWorksheet::ComputeRunningBalance() {
    using namespace CashColumn;
    SheetCells* recordings = FindSheetWindow(CashBookTable::Recordings);
    if (!recordings) return;
    TableData& table = *recordings->GetTableData();
    FieldFormat format;
    if (!table.GetFieldFormat(Balance, format)) return;
    const RepaintHold hold(recordings);
    FrameProgress progress(GetMainWindow(), recordings->LineCount());
    // The balance is derived and posts nothing, so it is written into the lines without hooks.
    LineList& lines = table.Lines();
    if (!RunningBalanceAtOnce(lines, format)) {
        long double running = 0.0L;
        for (int i = 0; i < lines.Count(); ++i, progress.Step()) {
            Line& line = *lines.At(i);
            String credit, debit, vat;
            line.GetCell(Credit, credit);
            line.GetCell(Debit, debit);
            line.GetCell(CashColumn::VatAmount, vat);
            running += VatSplit(credit, vat, VatIncluded()).gross.ToReal() -
                       VatSplit(debit, vat, VatIncluded()).gross.ToReal();
            const String text = DecimalText(running, format.Decimals());
            running = text.ToReal(); // the next line starts from the balance as written
            (void)line.CellOperation(Balance, text, format, Line::SetOperation);
        }
    }
    if (lines.Count() > 0) recordings->SetModified(1);
    recordings->RepaintCells();
}

void CashBookWorksheet::ComputeCategoryTotals() {
    ComputeChartTotals(FindSheetWindow(CashBookTable::Categories), kTotalColumns);
}

void CashBookWorksheet::RecomputeAll() {
    ClearMessages();
    SheetCells* categories = FindSheetWindow(CashBookTable::Categories);
    SheetCells* recordings = FindSheetWindow(CashBookTable::Recordings);
    if (!categories || !recordings) return;
    {
        const RepaintHold holdCategories(categories), holdRecordings(recordings);
        LineList& lines = categories->Lines();
        for (const int column : kPostedColumns)
            (void)lines.ClearColumn(column);
        (void)categories->GetTableData()->RefreshKeyIndex(1);
        // The rate's column, so that every recording gets its VAT in the present VAT mode.
        const ReplayStep steps[] = {{recordings, CashColumn::VatPercent}};
        if (PostAllAtOnce(categories, recordings) || ReplayPostings(steps)) {
            ComputeRunningBalance();
            ComputeCategoryTotals();
        }
    }
    recordings->RepaintCells();
    categories->RepaintCells();
}
