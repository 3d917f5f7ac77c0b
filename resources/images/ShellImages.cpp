/*
 * Supplies an icon and a bitmap from text pixels and puts each into its own collection of the
 * registry. They share a palette, though the icon has no g and the banner no dot: the icon leaves
 * its margin to the dot entry, while the banner fills its whole rectangle with colour. A shared
 * letter recoloured, such as b for the ruling, changes both pictures.
 */
#include "resources/images/ShellImages.h"

#include "kit/base/Resources.h"

namespace {

// Icon 1001, the messages window's icon: a ruled sheet with a red exclamation mark.
// clang-format off
constexpr const char* kMessagesRows[] = {
    "................................",
    "................................",
    "....########################....",
    "....#wwwwwwwwwwwwwwwwwwwwww#....",
    "....#wwwwwwwwwwwwwwwwwwwwww#....",
    "....#wwwwwwwwwwwwwwwwwwwwww#....",
    "....#wwbbbbbbbbbbbbwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwbbbbbbbbbbbbwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwbbbbbbbbbbbbwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwbbbbbbbbbbbbwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwwwwwww#....",
    "....#wwwwwwwwwwwwwwwwwwwwww#....",
    "....#wwbbbbbbbbbbbbwwwwwwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwwwwwwwwwwwwwwwrrrwww#....",
    "....#wwbbbbbbbbbbbbwwwwwwww#....",
    "....#wwwwwwwwwwwwwwwwwwwwww#....",
    "....#wwwwwwwwwwwwwwwwwwwwww#....",
    "....########################....",
    "................................",
    "................................",
};

// Bitmap 1003, the banner's picture: a ruled ledger page with its green spine, stretched into the
// left third of the banner.
constexpr const char* kBannerRows[] = {
    "gggggggggggggggggggggggg",
    "gggggggggggggggggggggggg",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#bbbbbbbbbbbbbbbbbbb#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#bbbbbbbbbbbbbbbbbbb#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#bbbbbbbbbbbbbbbbbbb#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#bbbbbbbbbbbbbbbbbbb#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#bbbbbbbbbbbbbbbbbbb#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#bbbbbbbbbbbbbbbbbbb#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#bbbbbbbbbbbbbbbbbbb#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#bbbbbbbbbbbbbbbbbbb#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#wwwwwwwwwwwrwwwwwww#",
    "ggg#bbbbbbbbbbbbbbbbbbb#",
    "gggggggggggggggggggggggg",
    "gggggggggggggggggggggggg",
};
// clang-format on

constexpr PaletteEntry kPalette[] = {{'#', Color(0, 0, 0)},       {'g', Color(0, 128, 64)},
                                     {'w', Color(255, 255, 255)}, {'b', Color(96, 128, 224)},
                                     {'r', Color(208, 32, 32)},   {'.', Color(), 1}};

// The exclamation mark takes columns 21 to 23, counted from 0: its bar runs from row 6 to row 19
// and its dot from row 23 to row 25. The blue rules stop at column 18, which leaves two white
// columns before the red and keeps the mark clear of the ruling.
constexpr ImageResource kShellIcons[] = {{1001, {32, 32}, kMessagesRows, kPalette, {0, 0}}};
// The size is 24 characters a row and 48 rows. The first blue rule is row 5, counted from 0, and
// the others follow at every fifth row up to 45. These rules run across the red column at 15,
// unlike those of the frame's icon, where the red goes through.
constexpr ImageResource kShellBitmaps[] = {{1003, {24, 48}, kBannerRows, kPalette, {0, 0}}};

} // namespace

// Icons and bitmaps are separate collections but share one range of numbers, so 1001 and 1003 must
// differ from each other and from pointer 1002.
void RegisterShellImages() {
    ResourceRegistry::Instance().Icons().Add(kShellIcons);
    ResourceRegistry::Instance().Bitmaps().Add(kShellBitmaps);
}
