#pragma once
// Device units of a window's device and the clip region of its painting. Column widths, page
// layouts and labels are kept in tenths of a millimetre; these give the tenths of a millimetre
// per device unit, so that the same layout fits the screen and the printer. Every window on the
// screen measures the screen; a printer measures its own device.
#include "kit/base/Geometry.h"

class Window;

// From the device's font resolution (pels per inch); 1.0 when it reports none.
long double DeviceUnitY(Window* window);
// From the device's resolution in pels per metre; 1.0 when it reports none.
long double DeviceUnitX(Window* window);

// Replaces the window's clip region by the rectangle (its right edge widened by one pel);
// region holds the caller's handle of the region and is not 0 while one is set.
void SetClipRectangle(Window* window, const Rectangle& area, unsigned long& region);
// Removes the window's clip region and clears the handle.
void ResetClipRegion(Window* window, unsigned long& region);
