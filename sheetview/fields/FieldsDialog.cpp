/*
 * Edits one column set on a working copy, with list positions equal to column positions. Each
 * button event first runs TakeSelected, which stores the selected position and a copy of its
 * column; the handlers rely on both. A handler changes a column through a sub-dialog or directly,
 * writes it back at that position and calls FillList to rebuild the list. Since the stored column
 * is a copy, an edit without the write-back would be lost.
 */
#include "sheetview/fields/FieldsDialog.h"

#include "core/table/FieldFormat.h"
#include "kit/base/StringTable.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"
#include "sheetview/dialogs/ShowInfoBox.h"
#include "sheetview/printing/PageLayoutDialog.h"
#include "shell/dialogs/ColumnDisplayDialog.h"
#include "shell/dialogs/FieldDataDialog.h"

namespace {

// The width a new field starts with when its data dialog opens.
constexpr double kNewFieldWidth = 400;

} // namespace

FieldsDialog::FieldsDialog(Window* parent, const ColumnList& columns, const PageLayout& standard,
                           int selectedPosition)
    : AppDialog(parent, kDlgFields, 1), m_list(this, 10), m_up(this, 11), m_down(this, 12),
      m_changeData(this, 13), m_changeAttributes(this, 16), m_addField(this, 14), m_eraseField(this, 15),
      m_pageFormat(this, 17), m_ok(this, 1), m_cancel(this, 2), m_columns(columns), m_standard(standard) {
    SetCaption(TextOf(columns.Name()));
    FillList(selectedPosition);
    SetHelpId(kHelpFields);
}

void FieldsDialog::SetFieldsFixed() {
    m_fieldsFixed = 1;
}

// The flag is applied here, before the base call runs the dialog, so SetFieldsFixed has to be
// called before Show to have an effect.
void FieldsDialog::Show(ShowState state) {
    for (PushButton* button : {&m_addField, &m_eraseField, &m_changeData}) {
        if (m_fieldsFixed)
            button->Hide();
        else
            button->Show();
    }
    AppDialog::Show(state);
}

void FieldsDialog::FillList(int position) {
    // Read before Clear, which would drop the selection.
    if (position < 0) position = m_list.GetCurrentIndex();
    m_list.Clear();
    for (int index = 0; index < m_columns.Count(); ++index) {
        const Column* column = m_columns.ColumnAt(index);
        String entry(column->isVisible() ? "*" : " ");
        entry += column->Name();
        m_list.AddString(TextOf(entry));
    }
    if (position >= 0) m_list.SetCurrentIndex(position);
}

// With nothing selected the position is negative and the stored column keeps its earlier content,
// so handlers must test the position before they use the column.
void FieldsDialog::TakeSelected() {
    m_selectedPosition = m_list.GetCurrentIndex();
    if (m_selectedPosition >= 0) m_columns.GetColumnAt(m_selectedPosition, m_selected);
}

void FieldsDialog::EditAttributes() {
    if (m_selectedPosition < 0) return;
    ColumnDisplayDialog display(this, m_selected);
    // An erased column leaves before its dialog is shown, so it cannot be made visible again from
    // here.
    if (m_selected.isDeleted()) return;
    display.Show();
    if (display.Result() != 1) return;
    m_columns.SetColumnAt(m_selectedPosition, display.GetColumn());
    FillList(m_selectedPosition);
}

// Swaps the column with its neighbour, -1 for up and 1 for down. With five columns, moving
// position 4 down gives 5, which is not below the count, so nothing happens; moving position 0 up
// gives -1 and stops too.
void FieldsDialog::MoveSelected(int step) {
    const int other = m_selectedPosition + step;
    if (m_selectedPosition < 0 || other < 0 || other >= m_columns.Count()) return;
    m_columns.SwapColumns(m_selectedPosition, other);
    // The selection follows the moved column, so repeated presses carry the same column further.
    FillList(other);
}

void FieldsDialog::EditData() {
    if (m_selectedPosition < 0 || m_selected.isDeleted()) return;
    FieldDataDialog data(this, m_selected, 0);
    data.Show();
    if (data.Result() != 1) return;
    // The whole column is replaced by the dialog's version, at the position remembered when the
    // button was pressed.
    m_columns.SetColumnAt(m_selectedPosition, data.GetColumn());
    FillList(m_selectedPosition);
}

void FieldsDialog::AddField() {
    const int id = m_columns.FreeId();
    // Without a free id no field can be added, and the button does nothing.
    if (id <= 0) return;
    FieldDataDialog data(this, Column("", id, FieldFormat(FieldFormat::Text), kNewFieldWidth), 1);
    data.Show();
    if (data.Result() != 1) return;
    m_columns.InsertColumn(data.GetColumn(), -1);
    // The new column is expected at the end, so the last position is selected, counted after the
    // insertion.
    FillList(m_columns.Count() - 1);
}

// Erasing only marks the column; it keeps its place in the set, so the positions of the other
// columns do not shift. System fields are refused with a message.
void FieldsDialog::EraseField() {
    if (m_selectedPosition < 0) return;
    if (m_selected.isSystem()) {
        ShowInfoBox(this, kStrSystemField);
        return;
    }
    m_selected.SetDeleted(1);
    m_selected.SetName(String(kit::ResourceString(kStrErasedFieldName)));
    m_selected.SetVisible(0);
    // The three changes above were made to the stored copy; this puts them into the working set.
    m_columns.SetColumnAt(m_selectedPosition, m_selected);
    FillList(0);
}

void FieldsDialog::EditPageFormat() {
    PageLayoutDialog layout(this, m_columns.GetPageLayout());
    layout.SetStandard(m_standard);
    layout.Show();
    // The page format belongs to the whole set, so no selection is needed and the list stays as it
    // is.
    if (layout.Result() == 1) m_columns.SetPageLayout(layout.Layout());
}

long FieldsDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    // Must come before the switch, because the handlers read the stored position and column and
    // not the list.
    TakeSelected();
    if (EndOnOkOrCancel(event)) return 1;
    switch (event.GetControlID()) {
    case 16:
        EditAttributes();
        break;
    case 12:
        MoveSelected(1);
        break;
    case 11:
        MoveSelected(-1);
        break;
    case 13:
        EditData();
        break;
    case 14:
        AddField();
        break;
    case 15:
        EraseField();
        break;
    case 17:
        EditPageFormat();
        break;
    default:
        break;
    }
    return 1;
}

long FieldsDialog::ListBoxClk(const ControlEvt& event) {
    TakeSelected();
    // An event from the list opens the display attributes of the selected column, as the button
    // with id 16 does.
    if (event.GetControlID() == 10 && m_selectedPosition >= 0) EditAttributes();
    return 1;
}
