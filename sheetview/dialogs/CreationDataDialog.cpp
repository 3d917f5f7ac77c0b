/*
 * Formats a worksheet's creation data once into static texts and then only waits to be closed.
 */
#include "sheetview/dialogs/CreationDataDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/DialogTexts.h"
#include "worksheet/Worksheet.h"

CreationDataDialog::CreationDataDialog(Window* parent, const Worksheet& worksheet)
    : AppDialog(parent, kDlgCreationData, 1), m_date(this, 12), m_time(this, 13), m_soleNumber(this, 14),
      m_group(this, 15), m_type(this, 16), m_version(this, 17) {
    SetHelpId(kHelpCreationData);
    // Formatting changes the text in place, so it works on a local string and not on the
    // worksheet, which is const here.
    String date = worksheet.CreationDate();
    date.FormatDate();
    m_date.SetText(TextOf(date));
    String time = worksheet.CreationTime();
    // An empty time is shown as it is, without being put through the format.
    if (!time.isEmpty()) time.FormatTime(String("hh:mm:ss:iii"));
    m_time.SetText(TextOf(time));
    m_soleNumber.SetText(TextOf(worksheet.SoleNumber()));
    ShowNumber(m_group, worksheet.Group());
    ShowNumber(m_type, worksheet.Type());
    ShowNumber(m_version, worksheet.Version());
}

long CreationDataDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    const int id = event.GetControlID();
    // Ends the dialog directly, because EndOnOkOrCancel would give 0 for control 2.
    if (id == 1 || id == 2) EndDlg(1);
    return 1;
}
