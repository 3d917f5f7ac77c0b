#pragma once
// Dialog 6415 "Select fields for list column": edits a copy of a list-column definition on the
// columns of a table view. The field list (10) names every column of the view; "OK column" (60)
// or a click on a field appends it; the separator text (30, preset to ";") is appended always
// (70) or only before a following non-empty field (80); "Delete all" (50) and "Delete last
// field" (40) shorten it; the preview (20) shows the definition with column names.
//
// Protocol: construct with the view's columns (which must outlive the dialog) and the
// definition, Show; on result 1 take Definition. An entry refused because the definition is full
// sounds the warning alarm and leaves the definition as it was.
#include "core/text/TaggedText.h"
#include "kit/gui/Edit.h"
#include "kit/gui/ListBox.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

class ColumnList;

class ListColumnDialog : public AppDialog {
public:
    ListColumnDialog(Window* parent, ColumnList* columns, const TaggedText& list);

    const TaggedText& Definition() const { return m_list; }

protected:
    long ButtonClick(const ControlEvt& event) override;
    long ListBoxClk(const ControlEvt& event) override;

private:
    void FillFieldList();
    void AddSelectedColumn();
    void AddSeparator(int code);
    void Append(int code, const String& text);
    void ShowPreview();

    ListBox m_fields;
    Edit m_separator;
    StaticText m_preview;
    PushButton m_addColumn;
    PushButton m_addFixed;
    PushButton m_addConditional;
    PushButton m_deleteAll;
    PushButton m_deleteLast;
    PushButton m_ok;
    PushButton m_cancel;
    ColumnList* m_columns;
    TaggedText m_list;
};
