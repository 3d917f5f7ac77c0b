#pragma once
// The base of the kit's controls. A control is bound by id to a control of a window's dialog
// template, or created on a window at a place. Binding an id that the window lacks succeeds and
// gives an inert control: its operations do nothing and it never reports an event.
//
// Controls report to the window that holds them (ButtonClick, EditChange, ListBoxSel, ...),
// with their id and this object; only what the user does is reported, not the program's own
// changes.
#include "kit/base/Geometry.h"
#include "kit/base/ResID.h"
#include "kit/base/Resources.h"
#include "kit/gui/Window.h"

class Control : public Window {
public:
    ~Control() override;

    int GetId() const;
    // 1 when no control stands behind this object.
    int isInert() const;

protected:
    Control(Window* parent, ResID id);
    // place is in pixels of the parent's canvas; the control is created hidden.
    Control(Window* parent, ResID id, ControlKind kind, const Rectangle& place, int style);
};
