#pragma once
// A list control that names the columns of a view, for a dialog to choose a column from: the
// column names in the order of the column list, after an empty first entry for "no column"
// where the dialog offers that choice. Entry n then names the column at position n, or n - 1
// after the empty entry.
//
// Protocol: bind it to the dialog's list and the dialog's columns (both must outlive it), Fill
// the list, and after the user's choice ask ChosenId. A short-lived object is enough: it keeps
// nothing of its own.
#include "kit/gui/ListControl.h"

class ColumnList;

class ColumnNameList {
public:
    // noColumnEntry: 1 puts the empty entry before the names, 0 lists the names only.
    ColumnNameList(ListControl& list, const ColumnList& columns, int noColumnEntry);

    // Empties the list and fills it afresh.
    void Fill();
    // The id of the column the selected entry names; none for the empty entry, for no
    // selection and for an entry that names no column.
    int ChosenId(int none) const;

private:
    ListControl& m_list;
    const ColumnList& m_columns;
    int m_noColumnEntry;
};
