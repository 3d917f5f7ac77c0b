/*
 * Adds a field format to the value prompt: Accept normalizes the entered value, checks it against
 * the format's limits and keeps it only if it passes.
 */
#include "sheetview/dialogs/FormatValueDialog.h"

#include "sheetview/dialogs/ShowInfoBox.h"

FormatValueDialog::FormatValueDialog(Window* parent, const String& prompt) : ValueDialog(parent, prompt) {}

FormatValueDialog::FormatValueDialog(Window* parent, const String& prompt, const String& initialText)
    : ValueDialog(parent, prompt, initialText) {}

FormatValueDialog::FormatValueDialog(Window* parent, const String& prompt, long double initialNumber)
    : ValueDialog(parent, prompt, initialNumber) {}

void FormatValueDialog::SetFormat(const FieldFormat& format) {
    m_format = format;
}

int FormatValueDialog::Accept() {
    m_stored = Value();
    // Comes before the check, so the limits are applied to the value as it will be stored.
    m_format.NormalizeInput(m_stored);
    const int error = m_format.CheckLimits(m_stored);
    if (error == FieldOk) return 1;
    ShowInfoBox(this, FieldFormat::ErrorTextId(error));
    // A refused value is not left behind in m_stored.
    m_stored.Clear();
    return 0;
}
