#pragma once
// The fields definition dialog (dialog 4034 "Fields definition ", captioned with the set's name)
// on a working copy of one column set: the order of its columns, each column's display
// attributes and basic field data, new and erased columns and the page format of the set. Each
// list entry is a column's name with "*" in front for a column visible in the set and a blank for
// a hidden one; list position n is column position n of the copy.
//
// Protocol: construct with the set, the worksheet's page layout (the standard of the page format
// dialog) and the cursor column's position; SetFieldsFixed when the table's views say so (no
// change of data, addition or erasure); Show; on result 1 take Columns. An erased column stays
// in the copy, marked deleted, invisible and named after string 3605, until the command applies
// the set. Cancel throws every change away.
#include "core/PageLayout.h"
#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "kit/gui/ListBox.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"

class FieldsDialog : public AppDialog {
public:
    FieldsDialog(Window* parent, const ColumnList& columns, const PageLayout& standard, int selectedPosition);

    void SetFieldsFixed();
    // With fixed fields hides Change data, Add field and Erase field; then runs the dialog.
    void Show(ShowState state = ShowNormal) override;
    ColumnList& Columns() { return m_columns; }
    // Refills the list and selects the position (-1: the position selected before).
    void FillList(int position);
    // Remembers the selected position and copies the column there.
    void TakeSelected();
    void EditAttributes();

protected:
    long ButtonClick(const ControlEvt& event) override;
    long ListBoxClk(const ControlEvt& event) override;

private:
    void MoveSelected(int step);
    void EditData();
    void AddField();
    void EraseField();
    void EditPageFormat();

    ListBox m_list;
    PushButton m_up;
    PushButton m_down;
    PushButton m_changeData;
    PushButton m_changeAttributes;
    PushButton m_addField;
    PushButton m_eraseField;
    PushButton m_pageFormat;
    PushButton m_ok;
    PushButton m_cancel;
    ColumnList m_columns;
    PageLayout m_standard;
    Column m_selected;
    int m_selectedPosition = -1;
    int m_fieldsFixed = 0;
};
