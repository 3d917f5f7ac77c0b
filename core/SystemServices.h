#pragma once
// The thin system services that the program calls instead of the operating system: the code
// page, the clocks, the alarm, system values and colours, and the screen size.
#include "kit/base/Color.h"
#include "kit/base/Geometry.h"

#include <cstdint>

// The code page of the program's texts (1252).
int CurrentCodePage();

// Milliseconds of a monotonic 64-bit clock that never wraps; CurrentSeconds is that / 1000.
std::uint64_t CurrentMilliseconds();
std::uint64_t CurrentSeconds();

// Sounds the desktop's alarm of the given style (the warning alarm of messages and refused input).
void SoundAlarm(int style);

// A system value of the desktop (screen metrics, scroll bar and border sizes).
int QuerySysValue(int index);
Dimension ScreenSize();

// The colour of a system colour index.
Color QuerySystemColor(int index);
