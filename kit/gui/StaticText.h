#pragma once
// A static text; '~' in its text marks the mnemonic that moves the focus to the next control.
#include "kit/base/TextControl.h"
#include "kit/gui/Control.h"

class StaticText : public Control, public TextControl {
public:
    StaticText(Window* parent, ResID id) : Control(parent, id) {}

    void SetText(const char* text);
    // The text as it was set, '~' included.
    unsigned TextLength() const override;
    unsigned GetText(char* buffer, unsigned size) const override;
};
