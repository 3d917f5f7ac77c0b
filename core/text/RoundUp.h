#pragma once
// A rounding setting: a unit (0 for none) and a mode (0 to the nearest multiple, halves away from
// zero; 1 down; 2 up). Down and up are floor and ceiling, so down moves negative values away
// from zero.
#include "core/text/String.h"

class RoundUp {
public:
    enum Mode { Nearest = 0, Down = 1, Up = 2 };

    RoundUp() = default;

    void SetUnit(long double unit);
    // The unit from a text with '.' as decimal point.
    void SetUnit(const String& unit);
    long double Unit() const { return m_unit; }
    int Mode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }

    // The value rounded to a multiple of the unit, decided on decimal values so that an exact
    // multiple stays as it is.
    long double Round(long double value) const;

    // The unit as a text: empty for 0, whole units without decimals, else at most 5 decimals
    // without trailing zeros.
    String UnitText() const;

private:
    long double m_unit = 0;
    int m_mode = Nearest;
};
