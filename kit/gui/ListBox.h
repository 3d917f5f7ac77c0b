#pragma once
// A list box, bound from a template or created on a window. Lines keep the order they are added
// in (there is no sorting).
#include "kit/gui/ListControl.h"

enum ListBoxStyle { ListBoxFramed = 0, ListBoxPlain = 1 };

class ListBox : public ListControl {
public:
    ListBox(Window* parent, ResID id) : ListControl(parent, id) {}
    ListBox(Window* parent, ResID id, const Rectangle& place, int style = ListBoxFramed);
};
