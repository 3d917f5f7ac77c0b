#pragma once
// Where a grid window stands and how wide it is, for those that place the windows of a
// worksheet's tables: the width fitted to the window's columns (the "Adapt width" command, and a
// window opened without a stored place) and the place the window stands at, stored into the view
// set it was opened from when the worksheet is saved.
class SheetWindow;
class ViewSet;

class SheetPlacement {
public:
    explicit SheetPlacement(SheetWindow& window) : m_window(window) {}

    // Moves the window to the left edge and makes it as wide as its line numbers and columns,
    // never wider than the frame's canvas; then refreshes it.
    void AdaptWidth();
    // The window's place, size and state into the set, with the window's table id.
    void SavePlacement(ViewSet& set);

private:
    SheetWindow& m_window;
};
