/*
 * Draws the worksheet bar's buttons as two strips of text pixels and adds both to the registry's
 * bitmaps. A strip is 72 by 12 pixels, so button n, counted from 0, begins at column 12 * n: the
 * field button is n = 4 and covers columns 48 to 59. White along the top and left and dark grey
 * along the bottom and right make a button look raised. Both strips share the palette, so a colour
 * changed there changes both.
 */
#include "resources/images/PanelImages.h"

#include "kit/base/Resources.h"

namespace {

// The six buttons of the worksheet bar's strip, 12 pixels each: save the worksheet, print, commit
// the cell or copy fast, insert a line, define the fields, and the mode switch (an arrow that
// opens the bar in compact mode, bitmap 1005, and closes it in expanded mode, bitmap 1006).
// clang-format off
constexpr const char* kCompactRows[] = {
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
    "wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#",
    "wgkkbbbbkkg#wgggwwwwggg#wgggggggggg#wgggggggggg#wgkkkkkkkkg#wgggggggggg#",
    "wgkgbbbbgkg#wgggwwwwggg#wgggggggkkg#wgkkkkkkkkg#wgkbbkgggkg#wgggggggggg#",
    "wgkgbbbbgkg#wgggwwwwggg#wggggggkkgg#wgkggrrggkg#wgkbbkgggkg#wgkkkkkkkkg#",
    "wgkggggggkg#wgkkkkkkkkg#wgggggkkggg#wgkkrrrrkkg#wgkkkkkkkkg#wggkkkkkkgg#",
    "wgkwwwwwwkg#wgkgggggrkg#wgkkgkkgggg#wgkgrrrrgkg#wgkggkgggkg#wgggkkkkggg#",
    "wgkwwwwwwkg#wgkggggggkg#wggkkkggggg#wgkggrrggkg#wgkggkgggkg#wggggkkgggg#",
    "wgkwwwwwwkg#wgkkwwwwkkg#wgggkgggggg#wgkkkkkkkkg#wgkggkgggkg#wgggggggggg#",
    "wgkwwwwwwkg#wgggwwwwggg#wgggggggggg#wgggggggggg#wgkkkkkkkkg#wgggggggggg#",
    "wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#",
    "w###########w###########w###########w###########w###########w###########",
};
// Columns 0 to 59 repeat the compact strip exactly; only the arrow in the last button differs, in
// rows 4 to 7. Here it widens from two black pixels to eight and so points up, where the compact
// one narrows from eight to two. A change to one of the first five buttons belongs in both tables.
constexpr const char* kExpandedRows[] = {
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
    "wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#",
    "wgkkbbbbkkg#wgggwwwwggg#wgggggggggg#wgggggggggg#wgkkkkkkkkg#wgggggggggg#",
    "wgkgbbbbgkg#wgggwwwwggg#wgggggggkkg#wgkkkkkkkkg#wgkbbkgggkg#wgggggggggg#",
    "wgkgbbbbgkg#wgggwwwwggg#wggggggkkgg#wgkggrrggkg#wgkbbkgggkg#wggggkkgggg#",
    "wgkggggggkg#wgkkkkkkkkg#wgggggkkggg#wgkkrrrrkkg#wgkkkkkkkkg#wgggkkkkggg#",
    "wgkwwwwwwkg#wgkgggggrkg#wgkkgkkgggg#wgkgrrrrgkg#wgkggkgggkg#wggkkkkkkgg#",
    "wgkwwwwwwkg#wgkggggggkg#wggkkkggggg#wgkggrrggkg#wgkggkgggkg#wgkkkkkkkkg#",
    "wgkwwwwwwkg#wgkkwwwwkkg#wgggkgggggg#wgkkkkkkkkg#wgkggkgggkg#wgggggggggg#",
    "wgkwwwwwwkg#wgggwwwwggg#wgggggggggg#wgggggggggg#wgkkkkkkkkg#wgggggggggg#",
    "wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#wgggggggggg#",
    "w###########w###########w###########w###########w###########w###########",
};
// clang-format on

constexpr PaletteEntry kPalette[] = {{'#', Color(64, 64, 64)},    {'g', Color(192, 192, 192)},
                                     {'w', Color(255, 255, 255)}, {'k', Color(0, 0, 0)},
                                     {'b', Color(64, 96, 200)},   {'r', Color(200, 32, 32)}};

// The sizes are equal and the buttons keep their columns, so a position in one strip means the
// same button in the other.
constexpr ImageResource kPanelBitmaps[] = {{1005, {72, 12}, kCompactRows, kPalette, {0, 0}},
                                           {1006, {72, 12}, kExpandedRows, kPalette, {0, 0}}};

} // namespace

void RegisterPanelImages() {
    ResourceRegistry::Instance().Bitmaps().Add(kPanelBitmaps);
}
