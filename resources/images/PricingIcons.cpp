/*
 * Builds two 32 by 32 icons from rows of characters and adds them to the registry in one call.
 * Both are coloured through one palette: w and b occur only in the sheet, y only in the tag, while
 * #, r, k and the dot serve both, so a new shade for r alters the total of the one and the price
 * field of the other. Letters have a meaning only within their own file: k is grey (96, 96, 96)
 * here but black in PanelImages.cpp, so rows moved between files need their palette checked.
 */
#include "resources/images/PricingIcons.h"

#include "kit/base/Resources.h"

namespace {

// Icon 5805, the offer's: a sheet with a blue heading, lines of articles and prices and a red
// total under a rule.
// clang-format off
constexpr const char* kOfferRows[] = {
    "................................",
    "................................",
    "......####################......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwbbbbbbbbbbbbbbww#......",
    "......#wwbbbbbbbbbbbbbbww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwkkkkkkkkwwkkkkww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwkkkkkkkkwwkkkkww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwkkkkkkkkwwkkkkww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwkkkkkkkkwwkkkkww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#ww##############ww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwrrrrrrww#......",
    "......#wwwwwwwwwwrrrrrrww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......#wwwwwwwwwwwwwwwwww#......",
    "......####################......",
    "................................",
    "................................",
};

// Icon 5905, the pricing's: a yellow price tag with its hole and a red price field.
constexpr const char* kTagRows[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..........###################...",
    ".........#yyyyyyyyyyyyyyyyyy#...",
    "........#yyyyyyyyyyyyyyyyyyy#...",
    ".......#yyyyyyyyyyyyyyyyyyyy#...",
    "......#yyyyyyyyrrrrrrrrrryyy#...",
    ".....#yyyyyyyyyryyyyyyyyryyy#...",
    "....#yyy###yyyyryyyyyyyyryyy#...",
    "...#yyyy#.#yyyyrykkkkkkyryyy#...",
    "...#yyyy#.#yyyyrykkkkkkyryyy#...",
    "....#yyy###yyyyryyyyyyyyryyy#...",
    ".....#yyyyyyyyyryyyyyyyyryyy#...",
    "......#yyyyyyyyrrrrrrrrrryyy#...",
    ".......#yyyyyyyyyyyyyyyyyyyy#...",
    "........#yyyyyyyyyyyyyyyyyyy#...",
    ".........#yyyyyyyyyyyyyyyyyy#...",
    "..........###################...",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

constexpr PaletteEntry kPalette[] = {{'#', Color(0, 0, 0)},     {'w', Color(255, 255, 255)},
                                     {'b', Color(64, 96, 200)}, {'r', Color(200, 48, 48)},
                                     {'k', Color(96, 96, 96)},  {'y', Color(240, 200, 64)},
                                     {'.', Color(), 1}};

// In the sheet, prices, rule and total end at column 22, counted from 0, which keeps the figures
// in line. In the tag, the slanted edge moves one column per row, from column 10 in row 8 to
// column 3 in row 15, and back from row 16 to column 10 in row 23. The tag's hole, column 9 of
// rows 15 and 16, is a dot and so gets the same palette entry as the surroundings.
constexpr ImageResource kPricingIcons[] = {
    {5805, {32, 32}, kOfferRows, kPalette, {0, 0}},
    {5905, {32, 32}, kTagRows, kPalette, {0, 0}},
};

} // namespace

void RegisterPricingIcons() {
    // Icons() also takes the pointers, so 5805 and 5905 must stay clear of pointer numbers too.
    ResourceRegistry::Instance().Icons().Add(kPricingIcons);
}
