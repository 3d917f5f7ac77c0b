// The union of two accountings of one kind: every table takes the other's lines; the tables
// keyed by codes (accounts, categories, exchange rates) keep their own line for a code and drop
// the appended one; then the full recalculation posts the combined lines, since the merge itself
// runs no hooks.
#include "accounting/base/AccountingWorksheet.h"
#include "core/table/TableData.h"
#include "worksheet/SheetCells.h"

int AccountingWorksheet::Union(Worksheet* other) {
    const int merged = Worksheet::Union(other);
    if (merged) Rebuild();
    return merged;
}

std::span<const UnionRow> AccountingWorksheet::UnionRows() const {
    return {};
}

int AccountingWorksheet::UnionTable(SheetCells* source, SheetCells* target) {
    if (!source || !target) return 0;
    const UnionRow* row = nullptr;
    for (const UnionRow& candidate : UnionRows())
        if (candidate.tableId == target->TableId()) row = &candidate;
    const int before = target->LineCount();
    if (row) (void)target->GetTableData()->RefreshKeyIndex(1);
    if (!Worksheet::UnionTable(source, target)) return 0;
    if (!row) return 1;
    for (const int key : row->keyColumns) {
        if (key == 0) break;
        (void)DeleteDuplicateLines(target, before, key);
    }
    target->Refresh();
    return 1;
}
