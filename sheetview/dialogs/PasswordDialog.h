#pragma once
// The password prompt (dialog 1226 "Enter value"): a prompt and an entry that does not show what
// is typed. OK takes the entry's text, the empty one too, and ends with 1; Cancel ends with 0.
//
// The password stays inside the dialog and its caller: Text hands out a text with a buffer of
// its own, and the destructor overwrites the dialog's copy and empties the entry, so that no
// shared buffer or control keeps the password after the question. It is never posted, logged
// or shown.
#include "core/text/String.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

class PasswordDialog : public AppDialog {
public:
    PasswordDialog(Window* parent, const String& prompt);
    ~PasswordDialog() override;

    // A copy of the password in a buffer of its own.
    String Text() const;

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    void ReadText();

    Edit m_entry;
    StaticText m_prompt;
    PushButton m_ok;
    PushButton m_cancel;
    String m_password;
};
