#pragma once
// The window side of WindowPlacement (core/WindowPlacement.h): filling a placement from a live
// window and applying one to it. Used for the frame and the messages window at start-up and exit.
#include "core/WindowPlacement.h"

class Window;

// State 2 for a minimised window, else 0; visibility from the window; position and size only
// for a window in the normal state (a minimised one leaves them as they were in the placement).
// Returns 1.
int ReadFrom(WindowPlacement& placement, const Window& window);
// Nothing, result 0, for a width or height of 0; nothing, result 1, for a maximised window;
// otherwise the window is moved and sized, result 1.
int ApplyTo(const WindowPlacement& placement, Window& window);
// A visible placement shows the window, minimised for state 2 and normal otherwise; a hidden one
// hides the window.
void ApplyVisibility(const WindowPlacement& placement, Window& window);
