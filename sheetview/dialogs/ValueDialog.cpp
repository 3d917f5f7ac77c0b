/*
 * Asks for one text and keeps it in the value when OK is pressed. The constructors that take an
 * initial value delegate to the first one, which sets up the prompt, and then fill the entry. On
 * OK the entry is copied into the value before the virtual Accept is asked, so a derived dialog
 * changes the check by overriding Accept alone.
 */
#include "sheetview/dialogs/ValueDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/DialogTexts.h"

ValueDialog::ValueDialog(Window* parent, const String& prompt)
    : AppDialog(parent, kDlgValue, 1), m_entry(this, 11), m_prompt(this, 10), m_limits(this, 12),
      m_ok(this, 1), m_cancel(this, 2) {
    ShowPrompt(prompt);
}

ValueDialog::ValueDialog(Window* parent, const String& prompt, const String& initialText)
    : ValueDialog(parent, prompt) {
    if (!initialText.isEmpty()) m_entry.SetText(TextOf(initialText));
}

ValueDialog::ValueDialog(Window* parent, const String& prompt, long double initialNumber)
    : ValueDialog(parent, prompt) {
    if (initialNumber == 0) return;
    String number;
    // 12.0 appears as "12".
    number.SetNumber(initialNumber, 0);
    m_entry.SetText(TextOf(number));
}

void ValueDialog::ShowPrompt(const String& prompt) {
    // Hidden by default; a derived dialog that uses the line shows it in its own constructor,
    // which runs after this.
    m_limits.Hide();
    SetHelpId(kHelpValue);
    // An empty prompt keeps the text that the dialog's control already has.
    if (!prompt.isEmpty()) m_prompt.SetText(TextOf(prompt));
}

void ValueDialog::SetNumeric(int numeric) {
    m_numeric = numeric;
}

void ValueDialog::ReadText() {
    m_value = ControlText(m_entry);
}

int ValueDialog::Accept() {
    return 1;
}

long ValueDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    // Accept judges the stored value, so ReadText must come first. After a refusal the value still
    // holds the refused text, which is why callers check Result before Value.
    EndOnOkOrCancel(event, [this] {
        ReadText();
        return Accept();
    });
    return 1;
}
