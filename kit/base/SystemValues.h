#pragma once
// System values, system colours and the display's resolution. The values start with sensible
// defaults so that the Qt-free libraries and their tests have numbers to work with; the display
// side of the kit replaces them with the screen's real values at start.
#include "kit/base/Color.h"

namespace kit {

// Indexes of the system values the program asks for.
enum SysValueIndex {
    SysSizeBorderWidth = 4,
    SysSizeBorderHeight = 5,
    SysVertScrollWidth = 6,
    SysHorizScrollHeight = 7,
    SysTitleBarHeight = 8,
    SysMenuHeight = 9,
    SysScreenWidth = 20,
    SysScreenHeight = 21,
    SysValueCount = 32
};

// Indexes of the system colours (negative, as the program numbers them).
enum SysColorIndex {
    SysColorTitleText = -16,
    SysColorWindowText = -17,
    SysColorWindowFrame = -18,
    SysColorMenu = -19,
    SysColorWindow = -20,
    SysColorDialogBackground = -21,
    SysColorHighlightBackground = -22,
    SysColorHighlightText = -23,
    SysColorButtonFace = -24,
    SysColorFirst = -24,
    SysColorLast = -16
};

// A system value; 0 for an unknown index.
int SysValue(int index);
void SetSysValue(int index, int value);

// A system colour; black for an unknown index.
Color SystemColor(int index);
void SetSystemColor(int index, const Color& color);

// The display's font resolution in dots per inch (96 until the display side sets it) and its
// resolution in pels per metre derived from it.
int FontResolution();
int PelsPerMetre();
void SetFontResolution(int dotsPerInch);

} // namespace kit
