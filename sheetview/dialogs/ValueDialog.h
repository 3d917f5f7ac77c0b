#pragma once
// The one-value prompt (dialog 4023 "Enter value"): a prompt, an entry and OK and Cancel.
//
// Protocol: construct it on the caller's stack, optionally SetHelpId and SetNumeric (and the
// limits of a RangeValueDialog), Show it, read Result (1 after OK, 0 after Cancel) and on 1
// Value or NumberValue. OK reads the entry into the value and asks the virtual Accept whether
// the dialog may close; a refused value leaves the dialog open with the text as typed.
#include "core/text/String.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

class ValueDialog : public AppDialog {
public:
    ValueDialog(Window* parent, const String& prompt);
    ValueDialog(Window* parent, const String& prompt, const String& initialText);
    // The number is written with no decimals (rounded); 0 leaves the entry empty.
    ValueDialog(Window* parent, const String& prompt, long double initialNumber);

    // With the numeric flag, the limits of a range prompt are compared as numbers.
    void SetNumeric(int numeric);
    int isNumeric() const { return m_numeric; }
    String Value() const { return m_value; }
    // The value as a number ('.' as the decimal point); a text that is no number gives 0.
    long double NumberValue() const { return m_value.ToReal(); }

protected:
    // Copies the whole entry text into the value.
    void ReadText();
    // 1 lets the dialog close with the value read; the base accepts every text.
    virtual int Accept();
    long ButtonClick(const ControlEvt& event) override;

    StaticText& LimitsLine() { return m_limits; }

private:
    void ShowPrompt(const String& prompt);

    int m_numeric = 0;
    Edit m_entry;
    StaticText m_prompt;
    StaticText m_limits;
    PushButton m_ok;
    PushButton m_cancel;
    String m_value;
};
