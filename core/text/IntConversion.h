#pragma once
// Conversions of computed widths and margins to whole device units. A plain cast of a real that
// does not fit an int is undefined behaviour; a damaged file or a device that reports a zero
// resolution must not get that far.
#include <climits>
#include <cmath>

// The whole part of value (truncated toward zero), limited to the range of int; 0 for NaN.
inline int TruncateToInt(long double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<long double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<long double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// Whether a scale factor can divide: not 0 and finite. A device that reports no resolution gives 0.
inline bool isUsableFactor(long double factor) { return factor != 0 && std::isfinite(factor); }

// value / divisor truncated toward zero; the value as it is when the divisor is not usable.
inline int DivideTruncated(int value, long double divisor) {
    if (!isUsableFactor(divisor)) return value;
    return TruncateToInt(static_cast<long double>(value) / divisor);
}
