#pragma once
// A one-line entry field. Its text is read through TextControl (String::AssignControlText);
// an entry of the template's unreadable style does not show what is typed. Typing reports
// EditChange.
#include "kit/base/TextControl.h"
#include "kit/gui/Control.h"

class Edit : public Control, public TextControl {
public:
    Edit(Window* parent, ResID id) : Control(parent, id) {}

    void SetText(const char* text);
    unsigned TextLength() const override;
    unsigned GetText(char* buffer, unsigned size) const override;
    // The maximum number of characters the user may type.
    void SetTextLimit(int length);
    // The selected characters (end exclusive); the caret goes to the end.
    void SetSelection(const Selection& selection);
    Selection GetSelection() const;
};
