/*
 * Shows the four paper border limits of a label layout in centimetres and prints a guide page on
 * request. The constructor fills the entries from the dialog's own copy of the layout, and OK
 * writes them back to that copy. Printing in between replaces the copy but leaves the entries as
 * they are, so the entries decide the final limits.
 */
#include "directories/labels/PrintableAreaDialog.h"

#include "core/table/LineList.h"
#include "directories/labels/LabelDialogTexts.h"
#include "directories/labels/LabelPrinter.h"
#include "kit/base/StringTable.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/printing/PrintJob.h"
#include "shell/MainWindow.h"
#include "shell/windows/BusyTextWindow.h"

namespace {

enum Control {
    kTop = 10,
    kLeft = 20,
    kBottom = 30,
    kRight = 40,
    kCheckArea = 60,
};

} // namespace

PrintableAreaDialog::PrintableAreaDialog(Window* parent, MainWindow* owner, const LabelLayout& layout)
    : AppDialog(parent, kDlgPrintableArea, 1), m_owner(owner), m_top(this, kTop), m_bottom(this, kBottom),
      m_left(this, kLeft), m_right(this, kRight), m_layout(layout) {
    SetHelpId(kHelpPrintingArea);
    ShowCentimetres(m_top, m_layout.Value(LimitTop));
    ShowCentimetres(m_bottom, m_layout.Value(LimitBottom));
    ShowCentimetres(m_left, m_layout.Value(LimitLeft));
    ShowCentimetres(m_right, m_layout.Value(LimitRight));
}

void PrintableAreaDialog::CheckPrintableArea() {
    LineList noLabels;
    // The owner may be null, so the sheet is fetched conditionally and the test below checks the
    // owner before the printer.
    LabelPrinter printer(m_owner, m_owner ? m_owner->ActiveSheet() : nullptr, &noLabels, m_layout);
    if (!m_owner || !printer.isValid()) {
        ShowPrinterError(this);
        return;
    }
    // Lives until the method returns, so the busy text outlasts both the printing and the
    // re-enabling of the dialog.
    BusyTextWindow busy(m_owner, String(kit::ResourceString(kStrPrintingGuidePage)));
    Disable();
    m_layout = LabelLayout(printer);
    printer.SetGuidePage();
    (void)printer.Start(Range(1, -1));
    Enable();
    SetFocus();
}

long PrintableAreaDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (EndOnOkOrCancel(event, [this] {
            m_layout.SetValue(LimitTop, ReadCentimetres(m_top));
            m_layout.SetValue(LimitBottom, ReadCentimetres(m_bottom));
            m_layout.SetValue(LimitLeft, ReadCentimetres(m_left));
            m_layout.SetValue(LimitRight, ReadCentimetres(m_right));
            return 1;
        }))
        return 1;
    if (event.GetControlID() == kCheckArea) CheckPrintableArea();
    return 1;
}
