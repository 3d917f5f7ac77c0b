#pragma once
// Reads the desktop's values into the kit's base when the application starts: system values
// (borders, scroll bars, title and menu heights, screen size), system colours from the palette,
// the logical resolution, the warning sound and the locale source of the system profile.
namespace kit {

void InitialiseDesktop();

} // namespace kit
