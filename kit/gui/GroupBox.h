#pragma once
// A frame with a title around other controls.
#include "kit/gui/Control.h"

class GroupBox : public Control {
public:
    GroupBox(Window* parent, ResID id) : Control(parent, id) {}

    void SetText(const char* text);
};
