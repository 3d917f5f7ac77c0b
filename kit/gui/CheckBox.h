#pragma once
// A check box. A click reports ButtonClick and leaves the state as it is: the window sets it.
#include "kit/gui/Control.h"

class CheckBox : public Control {
public:
    CheckBox(Window* parent, ResID id) : Control(parent, id) {}

    void SetCheck(int on);
    int GetCheck() const;
    void SetText(const char* text);
};
