/*
 * Holds one 32 by 32 picture as text and hands it to the resource registry under a number. One
 * character stands for one pixel, and the palette turns it into a colour, so a character used in
 * the rows needs an entry there. The tables are constexpr with static storage, so they are ready
 * before any run-time initialisation and last until the program ends.
 */
#include "resources/images/FrameIcon.h"

#include "kit/base/Resources.h"

namespace {

// Icon 1000, the frame's icon: a ledger with a green cover and a ruled white page with one
// amount column.
// clang-format off
constexpr const char* kLedgerRows[] = {
    "................................",
    "................................",
    "...##########################...",
    "...#g#gggggggggggggggggggggg#...",
    "...#g#gggggggggggggggggggggg#...",
    "...#g#gg##################gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#bbbbbbbbbbrbbbbb#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#bbbbbbbbbbrbbbbb#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#bbbbbbbbbbrbbbbb#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#bbbbbbbbbbrbbbbb#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#bbbbbbbbbbrbbbbb#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg#bbbbbbbbbbrbbbbb#gg#...",
    "...#g#gg#wwwwwwwwwwrwwwww#gg#...",
    "...#g#gg##################gg#...",
    "...#g#gggggggggggggggggggggg#...",
    "...#g#gggggggggggggggggggggg#...",
    "...##########################...",
    "................................",
    "................................",
};
// clang-format on

constexpr PaletteEntry kLedgerPalette[] = {{'#', Color(0, 0, 0)},       {'g', Color(0, 128, 64)},
                                           {'w', Color(255, 255, 255)}, {'b', Color(96, 128, 224)},
                                           {'r', Color(208, 32, 32)},   {'.', Color(), 1}};

// The number 1000 is kIconFrame in ImageIds.h, so the two change together. The size gives width,
// then height, and must fit the 32 strings of 32 characters; the last pair is the hot spot, which
// matters for pointers.
constexpr ImageResource kFrameIcons[] = {{1000, {32, 32}, kLedgerRows, kLedgerPalette, {0, 0}}};

} // namespace

void RegisterFrameIcon() {
    ResourceRegistry::Instance().Icons().Add(kFrameIcons);
}
