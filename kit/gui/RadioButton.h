#pragma once
// A radio button. A click reports ButtonClick and switches nothing, neither this button nor the
// others of its group: the window sets them.
#include "kit/gui/Control.h"

class RadioButton : public Control {
public:
    RadioButton(Window* parent, ResID id) : Control(parent, id) {}

    void SetCheck(int on);
    int GetCheck() const;
    void SetText(const char* text);
};
