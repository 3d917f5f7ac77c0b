#pragma once
// Dialog 4052 "Label fields selection": edits the field list of a copy of a label layout. The
// field list (10) names the columns of the labelled view, the separator list (30) the three
// separators; "Ok field" (60), "Ok separator" (70) or a double click append the selected entry,
// "Cancel last field" (40) and "Cancel all" (50) shorten the list, and the label view (20) shows
// the label's rows as the list builds them, scrolled to its last row. A list full at 254 codes
// refuses another with the warning alarm.
#include "directories/labels/LabelLayout.h"
#include "kit/gui/ListBox.h"
#include "sheetview/dialogs/AppDialog.h"

class ColumnList;

class LabelFieldsDialog : public AppDialog {
public:

    // The columns must outlive the dialog.
    LabelFieldsDialog(Window* parent, const LabelLayout& layout, const ColumnList& columns);

    const LabelLayout& Layout() const { return m_layout; }

protected:
    long ButtonClick(const ControlEvt& event) override;
    long ListBoxClk(const ControlEvt& event) override;

private:
    void AddSelectedField();
    void AddSelectedSeparator();
    void Add(int code);
    void ShowLabelView();

    ListBox m_fields;
    ListBox m_separators;
    ListBox m_view;
    LabelLayout m_layout;
    const ColumnList& m_columns;
};
