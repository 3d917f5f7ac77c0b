/*
 * Shows one message and turns the button pressed into the dialog's result, from which the caller
 * learns whether to go on warning.
 */
#include "shell/dialogs/MessageDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"

namespace {
enum ControlId { OkId = 1, CancelId = 2, TextId = 10, DoNotWarnId = 11 };
}

MessageDialog::MessageDialog(Window* parent, const String& text)
    : AppDialog(parent, kDlgMessage, 1), m_text(this, TextId), m_ok(this, OkId), m_cancel(this, CancelId),
      m_doNotWarn(this, DoNotWarnId) {
    SetHelpId(kHelpMessage);
    m_text.SetText(text.Text());
}

long MessageDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    switch (event.GetControlID()) {
    case OkId:
    // Closing the box counts as OK, so that only the explicit button can switch warnings off.
    case CancelId:
        EndDlg(0);
        break;
    case DoNotWarnId:
        EndDlg(kDoNotWarnResult);
        break;
    default:
        break;
    }
    return 1;
}
