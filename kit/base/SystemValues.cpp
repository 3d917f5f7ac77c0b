/*
 * Holds one process-wide set of numbers, colours and font resolution, built with its defaults on
 * first use. Setters and getters both check the index against its range, so an unknown one reads
 * as a neutral value and writes nothing. The numbers and the resolution are atomics, each read or
 * written on its own.
 */
#include "kit/base/SystemValues.h"

#include <array>
#include <atomic>

namespace kit {
namespace {

// Both ends count: -16 - (-24) + 1 = 9 colours.
constexpr int kColorCount = SysColorLast - SysColorFirst + 1;

struct Values {
    std::array<std::atomic<int>, SysValueCount> values{};
    std::array<Color, kColorCount> colors{};
    // PelsPerMetre turns 96 into (960000 + 127) / 254 = 3780; the 127, half the divisor, rounds to
    // the nearest whole number.
    std::atomic<int> fontResolution{96};

    // Indexes not listed here keep the 0 of the array's initialiser.
    Values() {
        const std::pair<int, int> defaults[] = {
            {SysSizeBorderWidth, 4}, {SysSizeBorderHeight, 4}, {SysVertScrollWidth, 16},
            {SysHorizScrollHeight, 16}, {SysTitleBarHeight, 22}, {SysMenuHeight, 22},
            {SysScreenWidth, 1280}, {SysScreenHeight, 1024}};
        for (auto [index, value] : defaults) values[index] = value;
        SetColor(SysColorTitleText, Color(255, 255, 255));
        SetColor(SysColorWindowText, Color(0, 0, 0));
        SetColor(SysColorWindowFrame, Color(0, 0, 0));
        SetColor(SysColorMenu, Color(240, 240, 240));
        SetColor(SysColorWindow, Color(255, 255, 255));
        SetColor(SysColorDialogBackground, Color(240, 240, 240));
        SetColor(SysColorHighlightBackground, Color(0, 120, 215));
        SetColor(SysColorHighlightText, Color(255, 255, 255));
        SetColor(SysColorButtonFace, Color(192, 192, 192));
    }
    // Shifts the negative index to an array position: -24 becomes 0 and -16 becomes 8. It checks
    // nothing, so callers must pass a valid index.
    void SetColor(int index, const Color& c) { colors[index - SysColorFirst] = c; }
};

Values& Table() {
    static Values table;
    return table;
}

bool isColorIndex(int index) { return index >= SysColorFirst && index <= SysColorLast; }

} // namespace

int SysValue(int index) {
    if (index < 0 || index >= SysValueCount) return 0;
    return Table().values[index];
}

void SetSysValue(int index, int value) {
    if (index < 0 || index >= SysValueCount) return;
    Table().values[index] = value;
}

// Colours are set once by the display side before any window exists, so they need no lock.
Color SystemColor(int index) {
    if (!isColorIndex(index)) return Color();
    return Table().colors[index - SysColorFirst];
}

void SetSystemColor(int index, const Color& color) {
    if (!isColorIndex(index)) return;
    Table().SetColor(index, color);
}

int FontResolution() { return Table().fontResolution; }

// One inch is 0.0254 metres.
int PelsPerMetre() { return (Table().fontResolution * 10000 + 127) / 254; }

// A resolution of zero or less is ignored and the previous one stays.
void SetFontResolution(int dotsPerInch) {
    if (dotsPerInch > 0) Table().fontResolution = dotsPerInch;
}

} // namespace kit
