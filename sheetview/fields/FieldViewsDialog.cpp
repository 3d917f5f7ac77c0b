/*
 * Manages a table's views on a working copy through a list whose positions match the positions in
 * the copy. A button event turns the selected position into a view id, and the handlers work by
 * id: they fetch a view, change it and put it back. After a change that the list shows, FillList
 * rebuilds the entries and restores a selection. The selection only picks the view to work on; the
 * current view changes through Select.
 */
#include "sheetview/fields/FieldViewsDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"
#include "sheetview/dialogs/ShowInfoBox.h"
#include "sheetview/dialogs/ValueDialog.h"
#include "sheetview/printing/PageLayoutDialog.h"

FieldViewsDialog::FieldViewsDialog(Window* parent, const ColumnSetList& views, const PageLayout& standard)
    : AppDialog(parent, kDlgFieldViews, 1), m_list(this, 10), m_showDisplay(this, 15), m_changeName(this, 13),
      m_add(this, 11), m_delete(this, 12), m_pageFormat(this, 14), m_ok(this, 1), m_cancel(this, 2),
      m_views(views), m_standard(standard) {
    FillList(0);
    SetHelpId(kHelpViews);
}

void FieldViewsDialog::FillList(int position) {
    // The old selection has to be read before Clear empties the list.
    if (position < 0) position = m_list.GetCurrentIndex();
    m_list.Clear();
    for (int index = 0; index < m_views.Count(); ++index) {
        const int id = m_views.GetIdAt(index);
        // The mark and the blank have the same length, so the name starts at the second character
        // in every entry.
        String entry(id == m_views.CurrentId() ? "*" : " ");
        String name;
        m_views.GetName(id, name);
        entry += name;
        m_list.AddString(TextOf(entry));
    }
    if (position >= 0) m_list.SetCurrentIndex(position);
}

void FieldViewsDialog::Rename(int id, int position) {
    ColumnList view = m_views.Get(id);
    // The entry starts with the present name, so the user can correct it instead of typing it
    // anew.
    ValueDialog ask(this, String(""), view.Name());
    ask.Show();
    if (ask.Result() != 1) return;
    // The change is made to a fetched view and reaches the working copy only through Put.
    view.SetName(ask.Value(), 0);
    m_views.Put(view);
    FillList(position);
}

void FieldViewsDialog::Delete(int id) {
    // The last remaining view is kept without a message, so the copy does not run out of views
    // here. Otherwise a system id is refused with a message, and any other id is removed.
    if (m_views.Count() > 1) {
        if (ColumnList::isValidId(id))
            ShowInfoBox(this, kStrSystemView);
        else
            m_views.Remove(id);
    }
    // The removed view's position may no longer exist, so the selection returns to the first
    // entry.
    FillList(0);
}

void FieldViewsDialog::EditPageFormat(int id) {
    ColumnList view = m_views.Get(id);
    PageLayoutDialog layout(this, view.GetPageLayout());
    layout.SetStandard(m_standard);
    layout.Show();
    if (layout.Result() != 1) return;
    view.SetPageLayout(layout.Layout());
    // The list needs no refill, as its entries show only the names and the current mark.
    m_views.Put(view);
}

void FieldViewsDialog::AddCopy(int id) {
    ValueDialog ask(this, String(""));
    ask.Show();
    if (ask.Result() != 1) return;
    ColumnList copy = m_views.Get(id);
    copy.SetName(ask.Value(), 0);
    // The copy still carries the source's id, so it needs its own before Put; otherwise it would
    // be stored under the id of the view it came from.
    copy.SetId(m_views.NewId());
    m_views.Put(copy);
    // The count is taken after Put: with three views before, it is now 4 and position 3 is
    // selected.
    FillList(m_views.Count() - 1);
}

long FieldViewsDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    const int position = m_list.GetCurrentIndex();
    // With nothing selected the id is 0, and the test below then ends the handling before any
    // button acts. OK and Cancel are handled first, so they work without a selection.
    const int id = position >= 0 ? m_views.GetIdAt(position) : 0;
    const int button = event.GetControlID();
    if (EndOnOkOrCancel(event) || id <= 0) return 1;
    switch (button) {
    case 15:
        m_views.Select(id);
        // The refill moves the "*" to the newly current view and keeps the selection.
        FillList(position);
        break;
    case 13:
        Rename(id, position);
        break;
    case 12:
        Delete(id);
        break;
    case 14:
        EditPageFormat(id);
        break;
    case 11:
        AddCopy(id);
        break;
    default:
        break;
    }
    return 1;
}

long FieldViewsDialog::ListBoxClk(const ControlEvt& event) {
    if (event.GetControlID() != 10) return 1;
    const int position = m_list.GetCurrentIndex();
    const int id = position >= 0 ? m_views.GetIdAt(position) : 0;
    if (id <= 0) return 1;
    m_views.Select(id);
    // Ends with the same result as OK, so the caller takes over the views with this one current,
    // along with the earlier changes.
    EndDlg(1);
    return 1;
}
