/*
 * Shows the figures of a label job before it starts and changes nothing itself. Sizes come from
 * the layout passed in and counts from the printer, so both should describe the same job, with the
 * device values already computed.
 */
#include "directories/labels/LabelSessionDialog.h"

#include "directories/labels/LabelDialogTexts.h"
#include "directories/labels/LabelPrinter.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "shell/DeviceUnits.h"

#include <climits>
#include <string>

namespace {

enum Control {
    kPageWidth = 10,
    kPageHeight = 20,
    kLabelWidth = 30,
    kLabelHeight = 40,
    kPages = 50,
    kLabels = 60,
};

// Printer units to tenths of a millimetre, cut to a whole number.
int Tenths(int units, long double unit) {
    // For example, 2480 units at 300 dots per inch, 254 / 300 tenths each, give 2099.7 and are cut
    // to 2099, or 20.99 cm.
    const long double tenths = units * unit;
    // Tested before the cast, because converting a value outside the range of int is undefined;
    // such a value becomes 0.
    return tenths > INT_MAX || tenths < INT_MIN ? 0 : static_cast<int>(tenths);
}

void ShowCount(StaticText& text, long long count) {
    text.SetText(std::to_string(count).c_str());
}

} // namespace

// The sheet's width is across (the horizontal unit), its height upwards (the vertical unit).
LabelSessionDialog::LabelSessionDialog(Window* parent, LabelPrinter& printer, const LabelLayout& layout)
    : AppDialog(parent, kDlgLabelSession, 1), m_pageWidth(this, kPageWidth), m_pageHeight(this, kPageHeight),
      m_labelWidth(this, kLabelWidth), m_labelHeight(this, kLabelHeight), m_pages(this, kPages),
      m_labels(this, kLabels) {
    SetHelpId(kHelpPrintingSession);
    ShowCentimetres(m_pageWidth, Tenths(layout.Value(DevicePageWidth), DeviceUnitX(&printer)));
    ShowCentimetres(m_pageHeight, Tenths(layout.Value(DevicePageHeight), DeviceUnitY(&printer)));
    // Label sizes are already tenths of a millimetre and need no conversion, unlike the page sizes
    // above.
    ShowCentimetres(m_labelWidth, layout.Value(LabelWidth));
    ShowCentimetres(m_labelHeight, layout.Value(LabelHeight));
    ShowCount(m_pages, printer.PageCount());
    ShowCount(m_labels, printer.LabelsToPrint());
}

long LabelSessionDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    (void)EndOnOkOrCancel(event);
    return 1;
}
