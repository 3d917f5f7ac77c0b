#pragma once
// The one-value prompt with a lower and an upper limit, shown in the limits line under the
// prompt ("Min :-1  Max :37"). An empty limit is no limit. OK refuses a value outside the limits
// silently: the limits line already tells the range. With the numeric flag the value and the
// limits compare as numbers (a text that is no number counts as 0), otherwise as texts in the
// national order. A value equal to a limit is accepted.
#include "sheetview/dialogs/ValueDialog.h"

class RangeValueDialog : public ValueDialog {
public:
    RangeValueDialog(Window* parent, const String& prompt);
    RangeValueDialog(Window* parent, const String& prompt, const String& initialText);
    RangeValueDialog(Window* parent, const String& prompt, long double initialNumber);

    void SetLimits(const String& lower, const String& upper);
    // Each limit as a whole number; a limit of 0 is no limit.
    void SetLimits(long double lower, long double upper);

protected:
    int Accept() override;

private:
    String m_lower;
    String m_upper;
};
