/*
 * Lets the user type a page range, restrict the job to the selected lines and change the printer's
 * set-up, and shows how many columns the paper leaves out. The constructor binds the controls,
 * ButtonClick reacts to them, and the choices stay in the controls until PageRange and
 * isSelectedLinesOnly read them. The column message is built from a counter that the caller
 * supplies, so the dialog does no measuring itself.
 */
#include "sheetview/printing/PrintDialog.h"

#include "kit/base/Alarm.h"
#include "kit/base/StringTable.h"
#include "kit/gui/PrintingDevice.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"

PrintDialog::PrintDialog(Window* parent, PrintingDevice* device)
    : AppDialog(parent, kDlgPrint, 1), m_firstPage(this, FirstPageId), m_lastPage(this, LastPageId),
      m_selectedLines(this, SelectedLinesId), m_setUp(this, SetUpId), m_ok(this, 1), m_cancel(this, 2),
      m_columnFit(this, ColumnFitId), m_device(device) {
    SetHelpId(kHelpPrint);
}

void PrintDialog::SetColumnFitCounter(ColumnFitCounter counter) {
    m_countColumns = std::move(counter);
    ShowColumnFit();
}

// "8 of 13 columns do not fit the page width: ..."
void PrintDialog::ShowColumnFit() {
    // Without a counter both numbers are 0, so the test below clears the message just as it does
    // when all columns fit. With fit 5 and total 13 the text starts with 13 - 5 = 8.
    const ColumnFit count = m_countColumns ? m_countColumns() : ColumnFit();
    if (count.fit >= count.total) {
        m_columnFit.SetText("");
        return;
    }
    String text;
    text.SetNumber(count.total - count.fit, 0);
    text += " ";
    text += kit::ResourceString(kStrColumnsOutOf);
    String total;
    total.SetNumber(count.total, 0);
    text += " ";
    text += total;
    text += " ";
    text += kit::ResourceString(kStrColumnsDoNotFit);
    m_columnFit.SetText(text.Text());
}

void PrintDialog::CheckSelectedLinesOnly() {
    m_selectedLines.SetCheck(1);
}

int PrintDialog::isSelectedLinesOnly() const {
    return m_selectedLines.GetCheck() ? 1 : 0;
}

Range PrintDialog::PageRange() const {
    int first = ControlText(m_firstPage).ToInt();
    int last = ControlText(m_lastPage).ToInt();
    if (first <= 0) first = 1;
    // The default limits the first page too: 40000 with an empty last page gives (40000, 30000),
    // which OK refuses.
    if (last == 0) last = kAllPages;
    return Range(first, last);
}

long PrintDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    const int isOkOrCancel = EndOnOkOrCancel(event, [this] {
        // A last page before the first is refused with the warning alarm.
        const Range pages = PageRange();
        if (pages.High() <= 0 || pages.High() >= pages.Low()) return 1;
        kit::SoundAlarm(kit::AlarmWarning);
        return 0;
    });
    if (isOkOrCancel) return 1;
    switch (event.GetControlID()) {
    case SelectedLinesId:
        Toggle(m_selectedLines);
        break;
    case SetUpId:
        SetUpDevice();
        ShowColumnFit();
        break;
    default:
        break;
    }
    return 1;
}

// The given device's set-up, or that of a device of the default printer made for it.
void PrintDialog::SetUpDevice() {
    if (m_device) {
        // A device that was given but is not valid gets no set-up; the default printer stands in
        // for a null pointer only.
        if (m_device->isValid()) m_device->SetUp(this);
        return;
    }
    PrintingDevice device;
    if (device.isValid()) device.SetUp(this);
}
