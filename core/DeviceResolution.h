#pragma once
// Tenths of a millimetre per device unit of the screen, from the display's font resolution
// (vertical) and its resolution in pels per metre (horizontal). Column widths, page layouts and
// labels are kept in tenths of a millimetre and laid out with these units. A device that reports
// no resolution gives 1.0. Printers measure their own device; see the printing layer.
long double DeviceUnitY();
long double DeviceUnitX();

// The same conversions for a device's own readings.
long double DeviceUnitFromFontResolution(int dotsPerInch);
long double DeviceUnitFromPelsPerMetre(int pelsPerMetre);
