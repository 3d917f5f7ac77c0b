#pragma once
// The program's main frame: a top level application window whose canvas holds the child
// application windows (ChildAppWindow) and the panels of the program (dialogs of the panel
// style). One child at a time is active: its title is highlighted, its menu shows in the frame's
// one menu bar (the frame's own menu while no child with a menu is active) and it gets the keys;
// a click on the frame's own canvas leaves no child active. Until the program moves or sizes it,
// the frame takes most of the screen's free area, centred.
#include "kit/gui/AppWindow.h"

enum ArrangeStyleNumber { ArrangeStyleIcons = 0, ArrangeStyleCascade = 1, ArrangeStyleSideBySide = 2 };

class ShellWindow : public AppWindow {
public:
    ShellWindow();
    ~ShellWindow() override;

    // Lays out the shown child windows: 0 puts the minimised ones in a row along the bottom
    // edge, 1 cascades the others, 2 puts them side by side.
    void Arrange(int style);
};
