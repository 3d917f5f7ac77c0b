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
//
// A dialog that edits a copy ends on its "~OK" (1) and "~Cancel" (2) buttons through
// EndOnOkOrCancel, switches its check boxes with Toggle (the kit's check boxes do not switch
// themselves) and writes whole numbers into its controls with ShowNumber.
#include "kit/base/ResID.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/DialogWindow.h"
#include "kit/gui/HelpDisplay.h"
#include "kit/gui/PushButton.h"

class Edit;
class StaticText;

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

    // Cancel (2) ends the dialog with result 0. OK (1) first calls accept, which may read the
    // controls back and check them: on 1 the dialog ends with result 1, on 0 it stays open as it
    // is. accept runs for OK only. Returns 1 when the control was OK or Cancel, 0 for any other
    // control, which the derived dialog then handles itself.
    template <class Accept> int EndOnOkOrCancel(const ControlEvt& event, Accept accept);
    // The same for a dialog whose OK takes whatever the controls hold.
    int EndOnOkOrCancel(const ControlEvt& event);

    // Turns a check box's state over, as a click on it asks.
    static void Toggle(CheckBox& box);
    // Writes a whole number into an entry field or a static text.
    static void ShowNumber(Edit& entry, int number);
    static void ShowNumber(StaticText& text, int number);

private:
    // The help button is destroyed first, then the help display, then the kit dialog.
    HelpDisplay m_helpDisplay;
    int m_helpId = 0;
    PushButton m_helpButton;
};

template <class Accept> int AppDialog::EndOnOkOrCancel(const ControlEvt& event, Accept accept) {
    switch (event.GetControlID()) {
    case 1:
        if (accept()) EndDlg(1);
        return 1;
    case 2:
        EndDlg(0);
        return 1;
    default:
        return 0;
    }
}
