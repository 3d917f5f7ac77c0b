#include "resources/images/Pointers.h"

#include "kit/base/Resources.h"

namespace {

// Pointer 1002, the column-resize pointer of the grid windows: a vertical bar three pixels wide
// over the whole height with an arrowhead to the left and one to the right at mid-height, black
// with a white outline; the hot spot is the middle of the bar.
// One text row per pixel row.
// clang-format off
constexpr const char* kColumnResizeRows[] = {
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".......o.....o###o......o.......",
    "......o#o....o###o.....o#o......",
    ".....o##o....o###o.....o##o.....",
    "....o###o....o###o.....o###o....",
    "...o####oooooo###ooooooo####o...",
    "..o##########################o..",
    ".o############################o.",
    "..o##########################o..",
    "...o####oooooo###ooooooo####o...",
    "....o###o....o###o.....o###o....",
    ".....o##o....o###o.....o##o.....",
    "......o#o....o###o.....o#o......",
    ".......o.....o###o......o.......",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
    ".............o###o..............",
};
// clang-format on

constexpr PaletteEntry kMonochrome[] = {
    {'#', Color(0, 0, 0)}, {'o', Color(255, 255, 255)}, {'.', Color(), 1}};

constexpr ImageResource kPointers[] = {{1002, {32, 32}, kColumnResizeRows, kMonochrome, {15, 16}}};

} // namespace

void RegisterPointers() {
    ResourceRegistry::Instance().Icons().Add(kPointers);
}
