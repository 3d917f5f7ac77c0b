#pragma once
// The views dialog (dialog 4033 "Field display manager") on a working copy of a table's views:
// which view is current, new views copied from a selected one, renaming, deleting and each
// view's page format. Each list entry is a view's name with "*" in front for the current view and
// a blank for the others. Views 1 to 999 are the application's own (system views), which cannot
// be deleted; the views the user adds are numbered from 1000.
//
// Protocol: construct with the views and the worksheet's page layout (the standard of the page
// format dialog), Show; on result 1 take ColumnSets. Every button works on the working copy at
// once; Cancel throws every change away. A double click on a view closes the dialog with that
// view current.
#include "core/PageLayout.h"
#include "core/table/ColumnSetList.h"
#include "kit/gui/ListBox.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"

class FieldViewsDialog : public AppDialog {
public:
    FieldViewsDialog(Window* parent, const ColumnSetList& views, const PageLayout& standard);

    ColumnSetList& ColumnSets() { return m_views; }
    // Refills the list and selects the position (-1: the position selected before).
    void FillList(int position);

protected:
    long ButtonClick(const ControlEvt& event) override;
    long ListBoxClk(const ControlEvt& event) override;

private:
    void Rename(int id, int position);
    void Delete(int id);
    void EditPageFormat(int id);
    void AddCopy(int id);

    ListBox m_list;
    PushButton m_showDisplay;
    PushButton m_changeName;
    PushButton m_add;
    PushButton m_delete;
    PushButton m_pageFormat;
    PushButton m_ok;
    PushButton m_cancel;
    ColumnSetList m_views;
    PageLayout m_standard;
};
