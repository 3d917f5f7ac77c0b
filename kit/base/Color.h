#pragma once
// A colour as red, green and blue components of 0 to 255, with the standard colours of the kit.

// The standard colours, numbered as the program refers to them (0 black, 4 red, 7 white).
enum StandardColor {
    StdBlack = 0, StdBlue, StdGreen, StdCyan, StdRed, StdPink, StdYellow, StdWhite, StdDarkGray, StdLightGray
};

class Color {
public:
    constexpr Color() = default;
    constexpr Color(int red, int green, int blue) : m_red(Clamp(red)), m_green(Clamp(green)), m_blue(Clamp(blue)) {}
    constexpr explicit Color(StandardColor s) : Color(FromStandard(s)) {}

    constexpr int Red() const { return m_red; }
    constexpr int Green() const { return m_green; }
    constexpr int Blue() const { return m_blue; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr int Clamp(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
    static constexpr Color FromStandard(StandardColor s) {
        switch (s) {
        case StdBlack: return {0, 0, 0};
        case StdBlue: return {0, 0, 255};
        case StdRed: return {255, 0, 0};
        case StdPink: return {255, 0, 255};
        case StdGreen: return {0, 255, 0};
        case StdCyan: return {0, 255, 255};
        case StdYellow: return {255, 255, 0};
        case StdWhite: return {255, 255, 255};
        case StdDarkGray: return {128, 128, 128};
        case StdLightGray: return {192, 192, 192};
        }
        return {};
    }

    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};
