/*
 * Fills a list with column names and turns the selected entry back into a column id, shifting the
 * index when an empty entry comes first.
 */
#include "sheetview/dialogs/ColumnNameList.h"

#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "sheetview/dialogs/DialogTexts.h"

// Any nonzero value becomes 1, since ChosenId subtracts it as an offset.
ColumnNameList::ColumnNameList(ListControl& list, const ColumnList& columns, int noColumnEntry)
    : m_list(list), m_columns(columns), m_noColumnEntry(noColumnEntry ? 1 : 0) {}

void ColumnNameList::Fill() {
    m_list.Clear();
    if (m_noColumnEntry) m_list.AddString("");
    for (int position = 0; position < m_columns.Count(); ++position)
        m_list.AddString(TextOf(m_columns.ColumnAt(position)->Name()));
}

int ColumnNameList::ChosenId(int none) const {
    // With the empty entry, index 3 means position 2, and index 0 gives -1 and so none.
    const int position = m_list.GetCurrentIndex() - m_noColumnEntry;
    int id = none;
    if (position < 0 || !m_columns.GetIdAt(position, id)) return none;
    return id;
}
