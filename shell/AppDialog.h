#pragma once
// The base of every dialog of the program: a kit dialog built from a template of the program's
// resources, with the program's help file attached, a help panel number and the "~?" push
// button (control 3 of every template) that shows that panel.
//
// Protocol: a derived dialog binds its own controls in its constructor and may set its panel
// with SetHelpId; a help id of 0 shows the help index. Every derived ButtonClick calls
// AppDialog::ButtonClick first, so that "~?" works in every dialog; F1 (a help request) shows the
// same panel. A caller constructs the dialog, shows it (a modal dialog runs until EndDlg),
// reads Result and the dialog's accessors, and destroys it.
#include "kit/base/ResID.h"
#include "kit/gui/DialogWindow.h"
#include "kit/gui/HelpDisplay.h"
#include "kit/gui/PushButton.h"

class AppDialog : public DialogWindow {
public:
    // modal: 1 for a modal dialog, 0 for a modeless one.
    AppDialog(Window* parent, ResID dialog, int modal);
    ~AppDialog() override;

    void SetHelpId(int id);
    int HelpId() const { return m_helpId; }
    // Shows the dialog's panel, or the help index while the help id is 0.
    void ShowDialogHelp();
    // Shows a panel by number on the dialog's help display.
    void ShowHelp(unsigned long panel);

protected:
    long ButtonClick(const ControlEvt& event) override;
    long HelpRequest(const HelpRequestEvt& event) override;

    // The "~?" button, for dialogs that lay their buttons out themselves.
    PushButton& HelpButton() { return m_helpButton; }

private:
    // The help button is destroyed first, then the help display, then the kit dialog.
    HelpDisplay m_helpDisplay;
    int m_helpId = 0;
    PushButton m_helpButton;
};
