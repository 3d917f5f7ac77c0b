// The worksheet's view sets and the doubles registered for its tables. Its table windows have
// their own file beside the grid window (sheetview/tables/WorksheetWindowList.cpp).
#include "core/table/ViewSet.h"
#include "worksheet/Worksheet.h"

#include <algorithm>

int Worksheet::AddViewSet(std::unique_ptr<ViewSet> set) {
    if (!set) return 0;
    m_viewSets.push_back(std::move(set));
    return 1;
}

void Worksheet::RegisterCells(SheetCells* cells) {
    if (cells && std::find(m_registeredCells.begin(), m_registeredCells.end(), cells) == m_registeredCells.end())
        m_registeredCells.push_back(cells);
}

void Worksheet::UnregisterCells(SheetCells* cells) {
    std::erase(m_registeredCells, cells);
}

ViewSet* Worksheet::FindViewSet(int tableId) const {
    for (const auto& set : m_viewSets)
        if (set->TableId() == tableId) return set.get();
    return nullptr;
}

void Worksheet::DeleteViewSets() {
    m_viewSets.clear();
}

void Worksheet::DeleteViewSet(int tableId) {
    std::erase_if(m_viewSets, [tableId](const auto& set) { return set->TableId() == tableId; });
}
