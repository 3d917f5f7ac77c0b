/*
 * Adds a range check to the one-value prompt. SetLimits keeps both limits as texts and writes the
 * line that shows them; on OK the base dialog reads the entry and then calls Accept, which
 * compares the value with those texts. The numeric flag is looked at only then, so it may be set
 * before or after the limits.
 */
#include "sheetview/dialogs/RangeValueDialog.h"

#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"

namespace {

// A limit of 37 becomes "37", while 0 becomes the empty text that SetLimits and Accept treat as no
// limit.
String LimitText(long double limit) {
    String text;
    if (limit != 0) text.SetNumber(limit, 0);
    return text;
}

} // namespace

RangeValueDialog::RangeValueDialog(Window* parent, const String& prompt) : ValueDialog(parent, prompt) {
    // The base constructor has just hidden this line, so it has to be shown again here.
    LimitsLine().Show();
}

RangeValueDialog::RangeValueDialog(Window* parent, const String& prompt, const String& initialText)
    : ValueDialog(parent, prompt, initialText) {
    LimitsLine().Show();
}

RangeValueDialog::RangeValueDialog(Window* parent, const String& prompt, long double initialNumber)
    : ValueDialog(parent, prompt, initialNumber) {
    LimitsLine().Show();
}

void RangeValueDialog::SetLimits(const String& lower, const String& upper) {
    m_lower = lower;
    m_upper = upper;
    String line;
    if (!lower.isEmpty()) {
        line += kit::ResourceString(kStrMinLabel);
        line += lower;
        line += "  ";
    }
    if (!upper.isEmpty()) {
        line += kit::ResourceString(kStrMaxLabel);
        line += upper;
    }
    LimitsLine().SetText(TextOf(line));
}

void RangeValueDialog::SetLimits(long double lower, long double upper) {
    SetLimits(LimitText(lower), LimitText(upper));
}

int RangeValueDialog::Accept() {
    const String value = Value();
    if (!m_lower.isEmpty()) {
        if (isNumeric() ? value.ToReal() < m_lower.ToReal() : value < m_lower) return 0;
    }
    // With numeric limits -1 and 37, the value 38 is refused here, while 37 passes both tests.
    if (!m_upper.isEmpty()) {
        if (isNumeric() ? value.ToReal() > m_upper.ToReal() : value > m_upper) return 0;
    }
    return 1;
}
