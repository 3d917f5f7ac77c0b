#pragma once
// A push button; a click reports ButtonClick.
#include "kit/gui/Control.h"

class PushButton : public Control {
public:
    PushButton(Window* parent, ResID id) : Control(parent, id) {}

    void SetText(const char* text);
};
