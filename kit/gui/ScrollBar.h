#pragma once
// Vertical and horizontal scroll bars, bound from a template or created on a window. The user's
// actions report VertScroll or HorizScroll to the window with the position asked for; the bar
// moves only when the window sets its thumb.
#include "kit/base/Geometry.h"
#include "kit/gui/Control.h"

class ScrollBar : public Control {
public:
    // Positions from Low to High, both included.
    void SetRange(const Range& range);
    Range GetRange() const;
    void SetThumbPos(int position);
    int GetThumbPos() const;
    // The size of the thumb, in positions (one page), at least 1. It draws the thumb only: the
    // range and the positions the thumb can take stay as they are, so the thumb still reaches
    // High, and a page event asks for the position one thumb size on (limited to the range).
    void SetThumbSize(int positions);
    int GetThumbSize() const;
    // A thumb that fills the track: everything the bar stands for is shown. A page event then
    // asks for an end of the range; SetThumbSize gives the thumb a size of its own again.
    void FillTrack();

protected:
    using Control::Control;
};

class VertScrollBar : public ScrollBar {
public:
    VertScrollBar(Window* parent, ResID id) : ScrollBar(parent, id) {}
    VertScrollBar(Window* parent, ResID id, const Rectangle& place)
        : ScrollBar(parent, id, VertScrollBarControl, place, 0) {}
};

class HorizScrollBar : public ScrollBar {
public:
    HorizScrollBar(Window* parent, ResID id) : ScrollBar(parent, id) {}
    HorizScrollBar(Window* parent, ResID id, const Rectangle& place)
        : ScrollBar(parent, id, HorizScrollBarControl, place, 0) {}
};
