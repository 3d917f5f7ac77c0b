/*
 * Divides the tenths of a millimetre in an inch (254) or a metre (10000) by the device's
 * resolution.
 */
#include "core/DeviceResolution.h"

#include "kit/base/SystemValues.h"

long double DeviceUnitFromFontResolution(int dotsPerInch) { return dotsPerInch > 0 ? 254.0L / dotsPerInch : 1.0L; }

long double DeviceUnitFromPelsPerMetre(int pelsPerMetre) {
    // 4000 pels per metre give 2.5.
    return pelsPerMetre > 0 ? 10000.0L / pelsPerMetre : 1.0L;
}

long double DeviceUnitY() { return DeviceUnitFromFontResolution(kit::FontResolution()); }

long double DeviceUnitX() { return DeviceUnitFromPelsPerMetre(kit::PelsPerMetre()); }
