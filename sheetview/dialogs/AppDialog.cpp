/*
 * Ties a dialog's help display to its lifetime and leads both the help button and a help request
 * to ShowDialogHelp, which picks the topic from the help id. The other methods serve derived
 * dialogs, which pass their clicks on and fill their controls through them.
 */
#include "sheetview/dialogs/AppDialog.h"

#include "kit/base/StringTable.h"
#include "kit/gui/Edit.h"
#include "kit/gui/StaticText.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"

namespace {

// The program's help file and the topic of its index page.

String WholeNumberText(int number) {
    String text;
    text.SetNumber(number, 0);
    return text;
}

} // namespace

AppDialog::AppDialog(Window* parent, ResID dialog, int modal)
    : DialogWindow(parent, dialog, modal), m_helpDisplay(kit::ResourceString(kStrHelpFile)),
      m_helpButton(this, 3) {
    // The kit dialog receives the address of a member, which is already constructed when this body
    // runs.
    EnableHelp(1, &m_helpDisplay);
}

AppDialog::~AppDialog() {
    // The destructor body runs before the members are destroyed, so help is switched off while the
    // display still exists.
    EnableHelp(0, nullptr);
}

void AppDialog::SetHelpId(int id) {
    m_helpId = id;
}

void AppDialog::ShowDialogHelp() {
    if (m_helpId != 0) {
        m_helpDisplay.Show(m_helpId);
        return;
    }
    m_helpDisplay.Show(kit::ResourceString(kStrHelpIndex));
}

void AppDialog::ShowHelp(unsigned long panel) {
    m_helpDisplay.Show(static_cast<int>(panel));
}

long AppDialog::ButtonClick(const ControlEvt& event) {
    // An inert help button is ignored here; HelpRequest makes no such test.
    if (event.GetControlID() == 3 && !m_helpButton.isInert()) ShowDialogHelp();
    return 1;
}

int AppDialog::EndOnOkOrCancel(const ControlEvt& event) {
    // The accept step always agrees, so OK always ends the dialog with 1.
    return EndOnOkOrCancel(event, [] { return 1; });
}

void AppDialog::Toggle(CheckBox& box) {
    box.SetCheck(!box.GetCheck());
}

void AppDialog::ShowNumber(Edit& entry, int number) {
    entry.SetText(TextOf(WholeNumberText(number)));
}

void AppDialog::ShowNumber(StaticText& text, int number) {
    text.SetText(TextOf(WholeNumberText(number)));
}

long AppDialog::HelpRequest(const HelpRequestEvt&) {
    ShowDialogHelp();
    return 1;
}
