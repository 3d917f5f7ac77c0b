// The single entry's commands over all lines: the group totals of both charts (F9), and the
// rebuild of every posting and of the Difference (Shift+F9), which the union and a change of the
// basic data in a copy also run. A union drops the partner's accounts, categories and group
// totals whose code the book has, the codes first.
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "worksheet/SheetCells.h"

namespace {

using namespace SingleEntryTable;

// The cells of the charts that only the postings write.
constexpr int kPostedColumns[] = {SingleChart::Credit, SingleChart::Debit, SingleChart::Balance};
constexpr int kTotalColumns[] = {SingleChart::Credit, SingleChart::Debit, SingleChart::Aperture, SingleChart::Balance,
                                 SingleChart::Budget};

constexpr UnionRow kUnionRows[] = {
    {Accounts, {SingleChart::Code, SingleChart::TotalGroup, 0}},
    {Categories, {SingleChart::Code, SingleChart::TotalGroup, 0}},
};

} // namespace

std::span<const UnionRow> SingleEntryWorksheet::UnionRows() const {
    return kUnionRows;
}

void SingleEntryWorksheet::Rebuild() {
    RecomputeAll();
}

void SingleEntryWorksheet::ComputeTotals(SheetCells* chart) {
    ComputeChartTotals(chart, kTotalColumns);
}

void SingleEntryWorksheet::ComputeAllTotals() {
    ComputeTotals(FindSheetWindow(Accounts));
    ComputeTotals(FindSheetWindow(Categories));
}

void SingleEntryWorksheet::RecomputeAll() {
    ClearMessages();
    SheetCells* accounts = FindSheetWindow(Accounts);
    SheetCells* categories = FindSheetWindow(Categories);
    SheetCells* transactions = FindSheetWindow(Transactions);
    if (!accounts || !categories || !transactions) return;
    {
        const RepaintHold holdAccounts(accounts), holdCategories(categories), holdTransactions(transactions);
        Parameters().SetText(DifferenceField, String());
        for (SheetCells* chart : {accounts, categories}) {
            for (const int column : kPostedColumns)
                (void)chart->Lines().ClearColumn(column);
            (void)chart->GetTableData()->RefreshKeyIndex(1);
        }
        // The Aperture puts the opening balance into Balance; the Amount recomputes the VAT in
        // the present VAT mode and posts the transaction.
        const ReplayStep steps[] = {{accounts, SingleChart::Aperture},
                                    {categories, SingleChart::Aperture},
                                    {transactions, TransactionColumn::Amount}};
        if (PostAllAtOnce(accounts, categories, transactions) || ReplayPostings(steps)) {
            ComputeTotals(categories);
            ComputeTotals(accounts);
        }
    }
    accounts->RepaintCells();
    categories->RepaintCells();
    transactions->RepaintCells();
}
