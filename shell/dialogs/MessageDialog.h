#pragma once
// The message dialog (template 4015): the last reported message with "~OK" and "~Do not warn".
// The frame shows it for every reported message while its warning-messages switch is on and
// switches the warnings off when the user chooses "~Do not warn" (result 10); "~OK" and Esc give 0.
#include "core/text/String.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

class MessageDialog : public AppDialog {
public:
    static constexpr int kDoNotWarnResult = 10;

    // Modal, on the parent.
    MessageDialog(Window* parent, const String& text);

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    StaticText m_text;
    PushButton m_ok;
    PushButton m_cancel; // Esc and the system menu's Close arrive as control 2
    PushButton m_doNotWarn;
};
