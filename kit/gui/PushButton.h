#pragma once
// A push button; a click reports ButtonClick.
#include "kit/gui/Control.h"

class PushButton : public Control {
public:
    PushButton(Window* parent, ResID id) : Control(parent, id) {}

    void SetText(const char* text);
    // on: makes this the default push button of its dialog (Enter clicks it, and it is drawn as
    // the default); the button that was the default no longer is. 0: it is no longer the default.
    void SetDefault(int on);
};
