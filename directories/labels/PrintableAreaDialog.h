#pragma once
// Dialog 4051 "Printing area limits": the widths of the paper borders the printer cannot reach,
// on a copy of a label layout, and the guide page that shows them: a frame along the printable
// area and "Top", printed while the dialog is disabled, so that the user can measure the
// distance from the frame to the paper's edges. OK reads the four limits into the copy.
#include "directories/labels/LabelLayout.h"
#include "kit/gui/Edit.h"
#include "sheetview/dialogs/AppDialog.h"

class MainWindow;

class PrintableAreaDialog : public AppDialog {
public:

    PrintableAreaDialog(Window* parent, MainWindow* owner, const LabelLayout& layout);

    const LabelLayout& Layout() const { return m_layout; }
    // Prints the guide page on the main window's device; the copy takes the computed sizes. An
    // invalid device shows the printer error box and prints nothing.
    void CheckPrintableArea();

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    MainWindow* m_owner;
    Edit m_top;
    Edit m_bottom;
    Edit m_left;
    Edit m_right;
    LabelLayout m_layout;
};
