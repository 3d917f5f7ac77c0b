#pragma once
// Dialog 4049 "Print labels": the first label's place on the first sheet and the copies (the
// three entries always open showing 1), and the buttons to the sheet set-up (4048), the field
// list (4052), the printable area (4051) and the printer set-up, all on a copy of the layout.
// "Print" reads the three entries into the copy and ends with 1.
#include "directories/labels/LabelLayout.h"
#include "kit/gui/Edit.h"
#include "sheetview/dialogs/AppDialog.h"

class ColumnList;
class MainWindow;

class LabelPrintDialog : public AppDialog {
public:

    // The columns name the fields in dialog 4052; they must outlive the dialog.
    LabelPrintDialog(MainWindow* owner, const LabelLayout& layout, const ColumnList& columns);

    const LabelLayout& Layout() const { return m_layout; }

    // The sub-dialogs on the copy; 1 when their OK was taken (the whole layout from 4048 and
    // 4051, the field list alone from 4052).
    int EditLabels();
    int EditPrintableArea();
    int SelectFields();
    // The printing device's set-up dialog, when the device is valid.
    void SetUpPrinter();

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    MainWindow* m_owner;
    Edit m_firstAcross;
    Edit m_firstDown;
    Edit m_copies;
    LabelLayout m_layout;
    const ColumnList& m_columns;
};
