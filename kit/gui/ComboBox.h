#pragma once
// A drop-down list: one line shows, the list opens on demand.
#include "kit/gui/ListControl.h"

class ComboBox : public ListControl {
public:
    ComboBox(Window* parent, ResID id) : ListControl(parent, id) {}
};
