/*
 * Draws one icon as 32 strings of 32 characters, a character for each pixel, and adds it to the
 * registry's icon collection. The palette turns the characters into colours, so a letter used in
 * the rows needs an entry there. The lines of text lie three rows apart, on rows 13, 16, 19 and 22
 * counted from 0.
 */
#include "resources/images/DirectoryIcon.h"

#include "kit/base/Resources.h"

namespace {

// Icon 6401, the directories' icon: a white address card on two rings, with a blue title strip,
// a red portrait and four lines of text.
// clang-format off
constexpr const char* kCardRows[] = {
    "................................",
    "................................",
    "................................",
    "..........##........##..........",
    "..........##........##..........",
    "...##########################...",
    "...#bbbbbbbbbbbbbbbbbbbbbbbb#...",
    "...#bbbbbbbbbbbbbbbbbbbbbbbb#...",
    "...#bbbbbbbbbbbbbbbbbbbbbbbb#...",
    "...#bbbbbbbbbbbbbbbbbbbbbbbb#...",
    "...#wwwwwwwwwwwwwwwwwwwwwwww#...",
    "...#wwwwwwwwwwwwwwwwwwwwwwww#...",
    "...#wwwwrrrwwwwwwwwwwwwwwwww#...",
    "...#wwwrrrrrwwwwkkkkkkkkkkww#...",
    "...#wwwrrrrrwwwwwwwwwwwwwwww#...",
    "...#wwwrrrrrwwwwwwwwwwwwwwww#...",
    "...#wwwwrrrwwwwwkkkkkkkkkkww#...",
    "...#wwwwwwwwwwwwwwwwwwwwwwww#...",
    "...#wwrrrrrrrwwwwwwwwwwwwwww#...",
    "...#wrrrrrrrrrwwkkkkkkkkkkww#...",
    "...#wrrrrrrrrrwwwwwwwwwwwwww#...",
    "...#wrrrrrrrrrwwwwwwwwwwwwww#...",
    "...#wrrrrrrrrrwwkkkkkkkkkkww#...",
    "...#wwwwwwwwwwwwwwwwwwwwwwww#...",
    "...#wwwwwwwwwwwwwwwwwwwwwwww#...",
    "...#wwwwwwwwwwwwwwwwwwwwwwww#...",
    "...##########################...",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

constexpr PaletteEntry kCardPalette[] = {{'#', Color(0, 0, 0)},     {'w', Color(255, 255, 255)},
                                         {'b', Color(64, 96, 200)}, {'r', Color(200, 48, 48)},
                                         {'k', Color(96, 96, 96)},  {'.', Color(), 1}};

// A table of one row, because the registry is given an array of icons. The size must agree with
// the number of strings and their length.
constexpr ImageResource kDirectoryIcons[] = {{6401, {32, 32}, kCardRows, kCardPalette, {0, 0}}};

} // namespace

// Has to run before the icon is looked up by its number; the drawing itself is private to this
// file.
void RegisterDirectoryIcon() {
    ResourceRegistry::Instance().Icons().Add(kDirectoryIcons);
}
