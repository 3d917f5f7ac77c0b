/*
 * Chooses the device whose resolution gives a window's units, and sets or removes the window's
 * clip region.
 */
#include "shell/DeviceUnits.h"

#include "core/DeviceResolution.h"
#include "kit/base/SystemValues.h"
#include "kit/gui/Printer.h"
#include "kit/gui/Window.h"

namespace {

// The cast gives null for a null window too, so that also measures the screen.
const Printer* PrinterOf(const Window* window) { return dynamic_cast<const Printer*>(window); }

} // namespace

long double DeviceUnitY(Window* window) {
    const Printer* printer = PrinterOf(window);
    return DeviceUnitFromFontResolution(printer ? printer->FontResolution() : kit::FontResolution());
}

long double DeviceUnitX(Window* window) {
    const Printer* printer = PrinterOf(window);
    return DeviceUnitFromPelsPerMetre(printer ? printer->PelsPerMetre() : kit::PelsPerMetre());
}

// The handle is only a flag here: 1 once set, 0 for a null window. A width of 10 is passed on as
// 11.
void SetClipRectangle(Window* window, const Rectangle& area, unsigned long& region) {
    region = 0;
    if (!window) return;
    window->SetClipRectangle(Rectangle(area.x, area.y, area.width + 1, area.height));
    region = 1;
}

void ResetClipRegion(Window* window, unsigned long& region) {
    if (window) window->ResetClipRegion();
    region = 0;
}
