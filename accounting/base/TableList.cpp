/*
 * Answers a worksheet's questions about its tables by walking one list of roles. The list keeps no
 * state of its own: windows and stored definitions are looked up in the worksheet at each call,
 * and a table without a window is passed over except where its role requires one.
 */
#include "accounting/base/TableList.h"

#include "core/table/ColumnSetList.h"
#include "core/table/ViewSet.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"

const TableRole* TableList::Find(int tableId) const {
    for (const TableRole& role : m_roles)
        if (role.tableId == tableId) return &role;
    return nullptr;
}

// View 0 marks a table without a view, so asking for 0 must not match such a row.
int TableList::TableIdOfView(int view) const {
    for (const TableRole& role : m_roles)
        if (role.view != 0 && role.view == view) return role.tableId;
    return 0;
}

int TableList::isModified(const Worksheet& worksheet) const {
    for (const TableRole& role : m_roles) {
        if (!(role.flags & TableInModified)) continue;
        const auto* window = worksheet.FindSheetWindow(role.tableId);
        if (window && window->isModified()) return 1;
    }
    return 0;
}

void TableList::ClearModified(Worksheet& worksheet) const {
    for (const TableRole& role : m_roles)
        if (role.flags & TableInModified)
            if (auto* window = worksheet.FindSheetWindow(role.tableId)) window->SetModified(0);
}

// All required tables are checked before any placement is restored, so a load that fails has not
// begun to arrange windows. The loop over the focus flags does not stop at the first hit: with
// several visible windows flagged, the last in the list is focused last.
int TableList::FinishLoad(Worksheet& worksheet) const {
    for (const TableRole& role : m_roles)
        if ((role.flags & TableRequired) && !worksheet.FindSheetWindow(role.tableId)) {
            worksheet.Reset();
            return 0;
        }
    worksheet.RestoreWindowPlacements();
    for (const TableRole& role : m_roles) {
        if (!(role.flags & TableFocus)) continue;
        SheetWindow* window = worksheet.FindGridWindow(role.tableId);
        if (window && window->isVisible()) window->SetFocus();
    }
    return 1;
}

// The follower is a stored definition, not a window, so the changes reach it without the form
// being open.
void TableList::FollowFieldChanges(Worksheet& worksheet, int tableId, const ColumnList& columns) const {
    const TableRole* role = Find(tableId);
    if (!role || role->followerViewSet == 0) return;
    if (ViewSet* follower = worksheet.FindViewSet(role->followerViewSet))
        follower->ColumnSets().ApplyColumnChanges(columns);
}
