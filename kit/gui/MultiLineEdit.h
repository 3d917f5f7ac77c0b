#pragma once
// A multi-line entry field; lines end with a line feed in its text.
#include "kit/base/TextControl.h"
#include "kit/gui/Control.h"

class MultiLineEdit : public Control, public TextControl {
public:
    MultiLineEdit(Window* parent, ResID id) : Control(parent, id) {}

    void SetText(const char* text);
    unsigned TextLength() const override;
    unsigned GetText(char* buffer, unsigned size) const override;
    // The maximum number of characters; a longer text is cut as it is typed.
    void SetTextLimit(int length);
    void SetSelection(const Selection& selection);
};
