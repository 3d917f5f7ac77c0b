#pragma once
// The dialog windows and boxes that lie over a top level window are its Qt children, and Qt
// passes a parent's disabled state on to every child, windows included. A program disables its
// frame while it prints or works and still needs the modeless dialogs and message boxes of
// that frame (a progress dialog's "Cancel print"), so these stay usable: disabling a window
// leaves its dialog windows enabled, and a dialog or box made over a disabled window starts
// enabled. A dialog the program disabled itself stays disabled.
class QWidget;

namespace kit {

// A dialog window or box (a top level widget with a parent) is made usable whatever the state
// of its parent; no effect on other widgets or on a window the program disabled.
void KeepUsable(QWidget& window);
// After a top level window was disabled: its dialog windows and boxes stay usable.
void KeepOwnedWindowsUsable(QWidget& topLevel);

} // namespace kit
