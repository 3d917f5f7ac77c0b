/*
 * Holds the accounting icons as drawings in text and adds them to the registry's icon collection.
 * Each string is one row of pixels from the top down, and each character is one pixel, whose
 * colour is looked up in the palette that belongs to the drawing. A table joins rows, palette,
 * size and icon number, and the register function passes that table on. Drawing and palette have
 * to be changed together: a new letter in the rows needs an entry in its palette.
 */
#include "resources/images/AccountingIcons.h"

#include "kit/base/Resources.h"

namespace {

// Icon 5005, the double entry accounting's (and its report charts'): an open ledger whose pages
// hold lines of figures, the debit column green and the credit column red.
// clang-format off
constexpr const char* kLedgerRows[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..############################..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wkkkkkkwgggw##wkkkkkkwrrrw#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wkkkkkkwgggw##wkkkkkkwrrrw#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wkkkkkkwgggw##wkkkkkkwrrrw#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wkkkkkkwgggw##wkkkkkkwrrrw#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wkkkkkkwgggw##wkkkkkkwrrrw#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..#wkkkkkkwgggw##wkkkkkkwrrrw#..",
    "..#wwwwwwwwwwww##wwwwwwwwwwww#..",
    "..############################..",
    "...bbbbbbbbbbbbbbbbbbbbbbbbbb...",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

constexpr PaletteEntry kLedgerPalette[] = {{'#', Color(0, 0, 0)},     {'w', Color(255, 255, 255)},
                                           {'k', Color(96, 96, 96)},  {'g', Color(32, 150, 64)},
                                           {'r', Color(200, 48, 48)}, {'b', Color(64, 96, 200)},
                                           {'.', Color(), 1}};

// Icon 6105, the multicurrency family's: three coins of different currencies.
// clang-format off
constexpr const char* kCoinRows[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "......................#.........",
    "...................#######......",
    ".................##sssssss##....",
    "................##sssssssss##...",
    "................#sssssssssss#...",
    "...............#ssss####sssss#..",
    "...............#ssss#ssssssss#..",
    "...............#ssss#ssssssss#..",
    "..........#...##ssss###ssssss##.",
    ".......#######.#ssss#ssssssss#..",
    ".....##yyyyyyy##ssss#ssssssss#..",
    "....##yyyyyyyyy#ssss####sssss#..",
    "....#yyyyyyyyyyy#sssssssssss#...",
    "...#yyyyy###yyyy##sssssssss##...",
    "...#yyyy#y#y#yyyy##sssssss##....",
    "...#yyyyyy#yyyyyy#.#######......",
    "..##yyyyy###yyyyy##...##........",
    "...#yyyyyy#yyyyyy#..#######.....",
    "...#yyyy#y#y#yyyy#.##yyyyy##....",
    "...#yyyyy###yyyyy#.#yyy#yyy#....",
    "....#yyyyyyyyyyy#..#yyy#yyy#....",
    "....##yyyyyyyyy##.##yyy#yyy##...",
    ".....##yyyyyyy##...#yyy#yyy#....",
    ".......#######.....#yyy#yyy#....",
    "..........#........##yyyyy##....",
    "....................#######.....",
    ".......................#........",
    "................................",
};
// clang-format on

constexpr PaletteEntry kCoinPalette[] = {{'#', Color(0, 0, 0)},
                                         {'y', Color(230, 190, 40)},
                                         {'s', Color(200, 200, 210)},
                                         {'.', Color(), 1}};

// Icon 6005, the cash book's: a cash box, its lid open on a banknote, with a brass lock.
// clang-format off
constexpr const char* kCashBoxRows[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "......####################......",
    "......#gggggggggggggggggg#......",
    "......#gg##gggggggggg##gg#......",
    "......#ggggggg####ggggggg#......",
    "......#gggggg#gggg#gggggg#......",
    "......#gggggg#gggg#gggggg#......",
    "......#ggggggg####ggggggg#......",
    "...##########################...",
    "...#bbbbbbbbbbbbbbbbbbbbbbbb#...",
    "...#bbbbbbbbbbbbbbbbbbbbbbbb#...",
    "...##########################...",
    "...#mmmmmmmmmmmmmmmmmmmmmmmm#...",
    "...#mmmmmmmmmmmmmmmmmmmmmmmm#...",
    "...#mmmmmmmmmm####mmmmmmmmmm#...",
    "...#mmmmmmmmmm#yy#mmmmmmmmmm#...",
    "...#mmmmmmmmmm####mmmmmmmmmm#...",
    "...#mmmmmmmmmmmmmmmmmmmmmmmm#...",
    "...#mmmmmmmmmmmmmmmmmmmmmmmm#...",
    "...#mmmmmmmmmmmmmmmmmmmmmmmm#...",
    "...#mmmmmmmmmmmmmmmmmmmmmmmm#...",
    "...##########################...",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

constexpr PaletteEntry kCashBoxPalette[] = {{'#', Color(0, 0, 0)},
                                            {'g', Color(120, 190, 120)},
                                            {'b', Color(70, 70, 90)},
                                            {'m', Color(150, 40, 40)},
                                            {'y', Color(230, 190, 40)},
                                            {'.', Color(), 1}};

// Icon 6704, the VAT report's: a receipt with a torn foot, a large per cent sign and a total line.
// clang-format off
constexpr const char* kVatReceiptRows[] = {
    "................................",
    "................................",
    "........################........",
    "........#wwwwwwwwwwwwww#........",
    "........#wkkkkkkkkkkkkw#........",
    "........#wwwwwwwwwwwwww#........",
    "........#wrrwwwwwwwwrrw#........",
    "........#wrrwwwwwwwrrww#........",
    "........#wwwwwwwwwrrwww#........",
    "........#wwwwwwwwrrwwww#........",
    "........#wwwwwwwrrwwwww#........",
    "........#wwwwwwrrwwwwww#........",
    "........#wwwwwrrwwwwwww#........",
    "........#wwwwrrwwwwwwww#........",
    "........#wwwrrwwwwwwwww#........",
    "........#wwrrwwwwwwrrww#........",
    "........#wrrwwwwwwwrrww#........",
    "........#wwwwwwwwwwwwww#........",
    "........#wkkkkkkwwkkkkw#........",
    "........#wwwwwwwwwwwwww#........",
    "........#wkkkkkkwwkkkkw#........",
    "........#wwwwwwwwwwwwww#........",
    "........#wbbbbbbbbbbbbw#........",
    "........#wkkkkkkwwggggw#........",
    "........#wwwwwwwwwwwwww#........",
    "........#ww#ww#ww#ww#ww#........",
    "........#.#.#.#.#.#.#.##........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

constexpr PaletteEntry kVatReceiptPalette[] = {{'#', Color(0, 0, 0)},     {'w', Color(255, 255, 255)},
                                               {'k', Color(96, 96, 96)},  {'r', Color(200, 48, 48)},
                                               {'b', Color(64, 96, 200)}, {'g', Color(32, 150, 64)},
                                               {'.', Color(), 1}};

// Icon 5605, the single entry accounting's: a spiral-bound notebook whose lines carry one
// column of amounts, a single entry for each, and a green total under them.
// clang-format off
constexpr const char* kNotebookRows[] = {
    "................................",
    "................................",
    "................................",
    "......##################........",
    "......#o#wwwwwwwwwwwwwww#.......",
    "......###wwwwwwwwwwwwwww#.......",
    "......#o#wkkkkkkkwwbbbbw#.......",
    "......###wwwwwwwwwwwwwww#.......",
    "......#o#wkkkkkkkwwbbbbw#.......",
    "......###wwwwwwwwwwwwwww#.......",
    "......#o#wkkkkkwwwwbbbbw#.......",
    "......###wwwwwwwwwwwwwww#.......",
    "......#o#wkkkkkkkwwbbbbw#.......",
    "......###wwwwwwwwwwwwwww#.......",
    "......#o#wkkkkwwwwwbbbbw#.......",
    "......###wwwwwwwwwwwwwww#.......",
    "......#o#wkkkkkkkwwbbbbw#.......",
    "......###wwwwwwwwwwwwwww#.......",
    "......#o#wwwwwwwwwwwwwww#.......",
    "......###wwwwwwwwwgggggw#.......",
    "......#o#wwwwwwwwwwwwwww#.......",
    "......###wwwwwwwwwwwwwww#.......",
    "......#o#wwwwwwwwwwwwwww#.......",
    "......###################.......",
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

constexpr PaletteEntry kNotebookPalette[] = {{'#', Color(0, 0, 0)},     {'w', Color(255, 255, 255)},
                                             {'o', Color(170, 170, 180)}, {'k', Color(96, 96, 96)},
                                             {'b', Color(64, 96, 200)}, {'g', Color(32, 150, 64)},
                                             {'.', Color(), 1}};

// Rows and palette must be paired correctly, because the same letter can mean different colours:
// "g" is (120, 190, 120) in the cash box but (32, 150, 64) in the ledger, the notebook and the
// receipt, and "b" is a dark grey in the cash box but blue in those three. The size repeats what
// the drawing contains, 32 strings of 32 characters. The row arrays are plain string pointers, so
// their type does not hold a string to that length; count the characters after an edit. For
// example, the ledger's tenth row has its green figures in columns 11 to 13 and its red ones in 25
// to 27, counted from 0.
constexpr ImageResource kAccountingIcons[] = {
    {5005, {32, 32}, kLedgerRows, kLedgerPalette, {0, 0}},
    {5605, {32, 32}, kNotebookRows, kNotebookPalette, {0, 0}},
    {6005, {32, 32}, kCashBoxRows, kCashBoxPalette, {0, 0}},
    {6105, {32, 32}, kCoinRows, kCoinPalette, {0, 0}},
    {6704, {32, 32}, kVatReceiptRows, kVatReceiptPalette, {0, 0}},
};

} // namespace

// Call this before the first window or chart asks for one of these numbers, since the drawings are
// private to this file and can be reached only through the registry. To add an icon, draw its
// rows, give it a palette with an entry for each character used, and add a line to the table; this
// function stays as it is.
void RegisterAccountingIcons() {
    // Icons have a collection of their own, apart from the dialogs, but share it with the
    // directories' icon 6401, so a new number must differ from that one too. The table, the
    // palettes and the strings have static storage and remain valid after the call.
    ResourceRegistry::Instance().Icons().Add(kAccountingIcons);
}
