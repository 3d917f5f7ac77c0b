#include "sheetview/dialogs/PasswordDialog.h"

#include "sheetview/dialogs/DialogTexts.h"

namespace {

constexpr int kPasswordDialog = 1226;
constexpr int kPasswordHelp = 2041;

// A copy that shares no buffer with the original.
String OwnCopy(const String& text) {
    String copy;
    copy.Assign(text.Text(), text.Length());
    return copy;
}

} // namespace

PasswordDialog::PasswordDialog(Window* parent, const String& prompt)
    : AppDialog(parent, kPasswordDialog, 1), m_entry(this, 11), m_prompt(this, 10), m_ok(this, 1),
      m_cancel(this, 2) {
    SetHelpId(kPasswordHelp);
    if (!prompt.isEmpty()) m_prompt.SetText(TextOf(prompt));
}

PasswordDialog::~PasswordDialog() {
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
