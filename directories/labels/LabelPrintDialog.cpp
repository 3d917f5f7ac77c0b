/*
 * Collects the choices for a label job on a private copy of the layout, so the caller's own layout
 * stays as it was until the caller fetches the copy through Layout(). The buttons open sub-dialogs
 * on that copy, and a sub-dialog's result is taken back only when it ended with 1. The three
 * number entries stay in their controls until the dialog is confirmed.
 */
#include "directories/labels/LabelPrintDialog.h"

#include "directories/labels/LabelDialogTexts.h"
#include "directories/labels/LabelFieldsDialog.h"
#include "directories/labels/LabelSetupDialog.h"
#include "directories/labels/PrintableAreaDialog.h"
#include "kit/gui/PrintingDevice.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "shell/MainWindow.h"

namespace {

enum Control {
    kFirstDown = 10,
    kFirstAcross = 15,
    kCopies = 20,
    kSetPrinter = 100,
    kSetLabels = 110,
    kSelectFields = 120,
    kPrintableArea = 130,
};

} // namespace

LabelPrintDialog::LabelPrintDialog(MainWindow* owner, const LabelLayout& layout, const ColumnList& columns)
    : AppDialog(owner, kDlgPrintLabels, 1), m_owner(owner), m_firstAcross(this, kFirstAcross),
      m_firstDown(this, kFirstDown), m_copies(this, kCopies), m_layout(layout), m_columns(columns) {
    SetHelpId(kHelpPrintLabels);
    ShowNumber(m_firstAcross, 1);
    ShowNumber(m_firstDown, 1);
    ShowNumber(m_copies, 1);
}

int LabelPrintDialog::EditLabels() {
    LabelSetupDialog dialog(this, m_layout);
    dialog.Show();
    if (dialog.Result() != 1) return 0;
    m_layout = dialog.Layout();
    return 1;
}

int LabelPrintDialog::EditPrintableArea() {
    PrintableAreaDialog dialog(this, m_owner, m_layout);
    dialog.Show();
    if (dialog.Result() != 1) return 0;
    m_layout = dialog.Layout();
    return 1;
}

int LabelPrintDialog::SelectFields() {
    LabelFieldsDialog dialog(this, m_layout, m_columns);
    dialog.Show();
    if (dialog.Result() != 1) return 0;
    // Only the list is taken, so the numbers in the copy stay as the other buttons left them.
    m_layout.TakeFields(dialog.Layout());
    return 1;
}

void LabelPrintDialog::SetUpPrinter() {
    // Without a main window there is no device, and the button does nothing.
    PrintingDevice* device = m_owner ? m_owner->GetPrintingDevice() : nullptr;
    if (device && device->isValid()) (void)device->SetUp(this);
}

long LabelPrintDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (EndOnOkOrCancel(event, [this] {
            // These are read last because EditLabels and EditPrintableArea replace the whole copy;
            // values stored before such a call could be overwritten by it.
            m_layout.SetValue(FirstLabelAcross, ReadNumber(m_firstAcross));
            m_layout.SetValue(FirstLabelDown, ReadNumber(m_firstDown));
            m_layout.SetValue(Copies, ReadNumber(m_copies));
            return 1;
        }))
        return 1;
    switch (event.GetControlID()) {
    case kSetLabels:
        (void)EditLabels();
        break;
    case kSelectFields:
        (void)SelectFields();
        break;
    case kPrintableArea:
        (void)EditPrintableArea();
        break;
    case kSetPrinter:
        SetUpPrinter();
        break;
    default:
        break;
    }
    return 1;
}
