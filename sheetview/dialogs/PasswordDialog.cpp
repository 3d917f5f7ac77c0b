/*
 * Keeps the typed password in one member that is filled on OK, handed out as separate copies and
 * overwritten on destruction. The caller therefore has to call Text while the dialog still exists.
 */
#include "sheetview/dialogs/PasswordDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/DialogTexts.h"

namespace {

// A copy that shares no buffer with the original.
String OwnCopy(const String& text) {
    // Assign works from the characters and their count; a plain String copy could share the buffer
    // that the destructor overwrites.
    String copy;
    copy.Assign(text.Text(), text.Length());
    return copy;
}

} // namespace

PasswordDialog::PasswordDialog(Window* parent, const String& prompt)
    : AppDialog(parent, kDlgPassword, 1), m_entry(this, 11), m_prompt(this, 10), m_ok(this, 1),
      m_cancel(this, 2) {
    SetHelpId(kHelpPassword);
    if (!prompt.isEmpty()) m_prompt.SetText(TextOf(prompt));
}

PasswordDialog::~PasswordDialog() {
    // The loop has to run before Clear, because afterwards the length no longer covers the
    // characters.
    for (unsigned i = 0; i < m_password.Length(); ++i)
        m_password.SetCharAt('\0', i);
    m_password.Clear();
    m_entry.SetText("");
}

String PasswordDialog::Text() const {
    return OwnCopy(m_password);
}

void PasswordDialog::ReadText() {
    m_password = ControlText(m_entry);
}

long PasswordDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    // Every text is accepted, the empty one too.
    EndOnOkOrCancel(event, [this] {
        ReadText();
        return 1;
    });
    return 1;
}
