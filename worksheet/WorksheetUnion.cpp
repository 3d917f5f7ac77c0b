// The union of two worksheets of one kind: every stored table of this worksheet takes the lines
// of the other worksheet's table of the same id (UnionTable, which the applications override to
// keep their totals), and the applications then drop the appended lines whose key already
// existed (DeleteDuplicateLines).
//
// The lines arrive without hooks: neither the merge nor the removal of duplicates tells the
// application about single lines, so an application that keeps totals recomputes them in its
// UnionTable.
#include "core/table/KeyIndex.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

#include <algorithm>
#include <vector>

int Worksheet::Union(Worksheet* other) {
    const int chosen = other == nullptr;
    if (chosen) other = ChooseUnionPartner();
    if (!other || other == this) return 0;
    StoreExamples();
    // The stored windows as they stand before the first merge; UnionTable may open others.
    const std::vector<SheetCells*> targets = StoredWindows();
    for (SheetCells* target : targets)
        if (SheetCells* source = other->FindSheetWindow(target->TableId())) UnionTable(source, target);
    if (chosen && m_frame) m_frame->CloseWorksheet(other);
    return 1;
}

Worksheet* Worksheet::ChooseUnionPartner() {
    if (!m_frame) return nullptr;
    Worksheet* partner = m_frame->OpenWorksheet();
    if (!partner || partner == this) return nullptr;
    if (!(partner->Kind() == Kind())) {
        AddMessage(nullptr, partner->FileName(), kStrIncompatibleUnion, CellPos(-1, -1));
        m_frame->CloseWorksheet(partner);
        return nullptr;
    }
    const int answer = kit::MessBox(DialogParent(), kit::ResourceString(kStrProductName),
                                    kit::ResourceString(kStrUnionDeletionWarning), MessBoxYesNo);
    if (answer != MessBoxResultYes) {
        m_frame->CloseWorksheet(partner);
        return nullptr;
    }
    m_frame->ClearUndoHistory();
    return partner;
}

int Worksheet::UnionTable(SheetCells* source, SheetCells* target) {
    if (!source || !target) return 0;
    TableData* table = target->GetTableData();
    if (!table->isProtected()) table->MergeTable(*source->GetTableData());
    target->Refresh();
    ReloadExamples(target);
    return 1;
}

int Worksheet::DeleteDuplicateLines(SheetCells* window, int fromLine, int keyColumn) {
    if (!window || keyColumn == 0) return 0;
    TableData* table = window->GetTableData();
    KeyIndex keys;
    table->BuildKeyIndex(&keys, keyColumn, String());
    const LineList& lines = table->Lines();
    // The lines to go, found first and removed in one pass: a removal per line would move the
    // rest of the table each time.
    std::vector<const Line*> doomed;
    String key;
    for (int i = std::max(fromLine, 0); i < lines.Count(); ++i) {
        lines.At(i)->GetCell(keyColumn, key);
        if (key.isEmpty()) continue;
        const int first = keys.Find(key);
        if (first >= 0 && first < fromLine) doomed.push_back(lines.At(i));
    }
    if (doomed.empty()) return 1;
    std::sort(doomed.begin(), doomed.end(), std::less<>());
    table->Lines().DeleteIf(
        [&](const Line& line) { return std::binary_search(doomed.begin(), doomed.end(), &line); });
    table->SetModified(1);
    window->Refresh();
    return 1;
}
