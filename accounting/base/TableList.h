#pragma once
// The table list of an accounting or report chart: which tables the worksheet has and what part
// each plays in the worksheet's small operations. From one constant table of roles come the view
// that shows a table (TableIdOfView), the tables whose changes make the worksheet modified
// (isModified, SetModified), the tables a file must hold to load, the window that takes the focus
// after loading, the column a whole line posts as (the line hooks), and the stored definition
// that follows a table's field changes (FieldsRedefined).
#include <span>

class ColumnList;
class Worksheet;

enum TableRoleFlag : unsigned {
    TableRequired = 1u << 0,   // a file without its window does not load
    TableInModified = 1u << 1, // its modified flag is part of the worksheet's
    TableFocus = 1u << 2,      // its window takes the focus after loading, when visible
};

struct TableRole {
    int tableId;
    int view;                 // the view command (1 to 9) that shows it; 0 none
    unsigned flags;           // TableRoleFlag
    int wholeLineColumn = 0;  // the column a whole line is posted as; 0 none
    int followerViewSet = 0;  // the stored definition that takes its field changes; 0 none
};

class TableList {
public:
    constexpr explicit TableList(std::span<const TableRole> roles) : m_roles(roles) {}

    std::span<const TableRole> Roles() const { return m_roles; }
    // The role of the table, null when the list does not name it.
    const TableRole* Find(int tableId) const;
    // The table of the view; 0 when no table has it.
    int TableIdOfView(int view) const;
    // 1 when a table in the modified state has a window whose table is modified.
    int isModified(const Worksheet& worksheet) const;
    // Clears the modified flag of every table in the modified state that has a window.
    void ClearModified(Worksheet& worksheet) const;
    // The end of a load: when a required table has no window, resets the worksheet and gives 0;
    // otherwise restores the stored window placements, focuses the focus table's window when it
    // is visible, and gives 1.
    int FinishLoad(Worksheet& worksheet) const;
    // The table's field changes go to the stored definition that follows it, if any.
    void FollowFieldChanges(Worksheet& worksheet, int tableId, const ColumnList& columns) const;

private:
    std::span<const TableRole> m_roles;
};
