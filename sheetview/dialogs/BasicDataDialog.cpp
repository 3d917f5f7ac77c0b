/*
 * Keeps two header texts both in entry fields and in members, and brings them together again when
 * OK is pressed. The setters write both sides; ReadBack copies the entries into the members for OK
 * only, so after Cancel the getters still give the texts that were set. A click passes through the
 * base dialog first, then the OK and Cancel handling, and last the introduction button.
 */
#include "sheetview/dialogs/BasicDataDialog.h"

#include "kit/base/Alarm.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/DialogTexts.h"

BasicDataDialog::BasicDataDialog(Window* parent) : BasicDataDialog(parent, kDlgBasicData) {}

BasicDataDialog::BasicDataDialog(Window* parent, ResID dialog)
    : AppDialog(parent, dialog, 1), m_header1Entry(this, 12), m_header2Entry(this, 14), m_ok(this, 1),
      m_cancel(this, 2), m_introduction(this, 11) {
    SetHelpId(kHelpBasicData);
}

void BasicDataDialog::SetHeader1(const String& header) {
    m_header1 = header;
    m_header1Entry.SetText(TextOf(header));
}

void BasicDataDialog::SetHeader2(const String& header) {
    m_header2 = header;
    m_header2Entry.SetText(TextOf(header));
}

void BasicDataDialog::SetIntroductionHelpId(int panel) {
    m_introductionHelpId = panel;
}

int BasicDataDialog::ReadBack() {
    m_header1 = ControlText(m_header1Entry);
    m_header2 = ControlText(m_header2Entry);
    // The base version accepts any text, so the alarm can sound only when an override refuses.
    return 1;
}

long BasicDataDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    const int isOkOrCancel = EndOnOkOrCancel(event, [this] {
        if (ReadBack()) return 1;
        kit::SoundAlarm(kit::AlarmWarning);
        return 0;
    });
    if (isOkOrCancel) return 1;
    // The panel number is 0 until SetIntroductionHelpId is called, and ShowHelp passes it on
    // without the index fallback of ShowDialogHelp.
    if (event.GetControlID() == 11) ShowHelp(static_cast<unsigned long>(m_introductionHelpId));
    return 1;
}
