/*
 * Lets the user build a list definition from buttons and a field list, working on the copy in
 * m_list. Button and list events lead to Append or to one of the shortening functions, and then to
 * ShowPreview, so the preview follows each change. Definition gives access to the edited copy, and
 * the caller decides whether to take it.
 */
#include "directories/ListColumnDialog.h"

#include "core/table/ColumnList.h"
#include "directories/ListColumn.h"
#include "kit/base/Alarm.h"
#include "kit/base/StringTable.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/ColumnNameList.h"
#include "sheetview/dialogs/DialogTexts.h"

namespace {

// The constructor binds the controls by these ids and the event handlers choose by them, so they
// must match the dialog resource.
enum Control {
    kFieldList = 10,
    kPreview = 20,
    kSeparatorText = 30,
    kDeleteLast = 40,
    kDeleteAll = 50,
    kAddColumn = 60,
    kAddFixed = 70,
    kAddConditional = 80,
};

} // namespace

ListColumnDialog::ListColumnDialog(Window* parent, ColumnList* columns, const TaggedText& list)
    : AppDialog(parent, kDlgListColumn, 1), m_fields(this, kFieldList), m_separator(this, kSeparatorText),
      m_preview(this, kPreview), m_addColumn(this, kAddColumn), m_addFixed(this, kAddFixed),
      m_addConditional(this, kAddConditional), m_deleteAll(this, kDeleteAll), m_deleteLast(this, kDeleteLast),
      m_ok(this, 1), m_cancel(this, 2), m_columns(columns), m_list(list) {
    SetHelpId(kHelpDirectoryFields);
    FillFieldList();
    m_separator.SetText(kit::ResourceString(kStrListColumnSeparator));
    ShowPreview();
}

void ListColumnDialog::FillFieldList() {
    m_fields.Clear();
    // AddSelectedColumn builds its ColumnNameList with the same arguments; they must stay alike,
    // or the chosen row could be matched to another column.
    if (m_columns) ColumnNameList(m_fields, *m_columns, 0).Fill();
}

void ListColumnDialog::Append(int code, const String& text) {
    // A refused entry leaves the list unchanged, and the preview is simply shown again.
    if (!AppendListColumnEntry(m_list, code, text)) kit::SoundAlarm(kit::AlarmWarning);
    ShowPreview();
}

void ListColumnDialog::AddSelectedColumn() {
    // Without columns, or with nothing chosen, the id is 0 and nothing is appended.
    const int id = m_columns ? ColumnNameList(m_fields, *m_columns, 0).ChosenId(0) : 0;
    if (id == 0) return;
    Append(id, String());
}

void ListColumnDialog::AddSeparator(int code) {
    // The text is read at the click and stored with its blanks. An empty text gives a bare code,
    // which later writes nothing.
    Append(code, ControlText(m_separator));
}

void ListColumnDialog::ShowPreview() {
    // The blank goes in first, so the old preview disappears even when there are no columns or the
    // new preview is empty.
    m_preview.SetText(" ");
    if (!m_columns) return;
    const String preview = ListColumnPreview(m_list, *m_columns);
    if (!preview.isEmpty()) m_preview.SetText(TextOf(preview));
}

long ListColumnDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    // OK and cancel end here, before the switch, so they cannot change the definition.
    if (EndOnOkOrCancel(event)) return 1;
    switch (event.GetControlID()) {
    case kAddColumn:
        AddSelectedColumn();
        break;
    case kAddFixed:
        AddSeparator(kListFixedSeparator);
        break;
    case kAddConditional:
        AddSeparator(kListConditionalSeparator);
        break;
    case kDeleteAll:
        ClearListColumn(m_list);
        ShowPreview();
        break;
    case kDeleteLast:
        RemoveLastListColumnEntry(m_list);
        ShowPreview();
        break;
    default:
        break;
    }
    return 1;
}

long ListColumnDialog::ListBoxClk(const ControlEvt& event) {
    if (event.GetControlID() == kFieldList) AddSelectedColumn();
    return 1;
}
