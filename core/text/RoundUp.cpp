/*
 * Rounds values to multiples of a unit by dividing, rounding the quotient to a whole number by the
 * mode, and multiplying back. Both the quotient and the product pass through RoundDecimal. A unit
 * of 0, also the result of a text without a number, switches rounding off.
 */
#include "core/text/RoundUp.h"

#include "core/text/NumberText.h"

#include <cmath>
#include <string>

namespace {
// Quotients and results are taken at these decimals, which removes the binary noise of a unit
// such as 0.05 before the quotient is rounded.
constexpr int kQuotientDecimals = 12;
constexpr int kResultDecimals = 10;
} // namespace

void RoundUp::SetUnit(long double unit) { m_unit = std::fabs(unit); }

void RoundUp::SetUnit(const String& unit) { SetUnit(unit.ToReal()); }

long double RoundUp::Round(long double value) const {
    if (m_unit == 0 || value == 0 || !std::isfinite(value)) return value;
    // With unit 0.05, 1.15 gives exactly 23 here; a trace above 23 would make the ceiling 24.
    const long double q = RoundDecimal(value / m_unit, kQuotientDecimals);
    long double r = 0;
    if (m_mode == Down) {
        r = std::floor(q);
    } else if (m_mode == Up) {
        r = std::ceil(q);
    } else {
        const long double a = std::fabs(q);
        // A tie takes the ceiling of the magnitude, so 2.5 gives 3 and -2.5 gives -3.
        r = a - std::floor(a) >= std::ceil(a) - a ? std::ceil(a) : std::floor(a);
        if (q < 0) r = -r;
    }
    return RoundDecimal(r * m_unit, kResultDecimals);
}

String RoundUp::UnitText() const {
    if (m_unit == 0) return String();
    if (m_unit == std::floor(m_unit)) return String(FormatFixed(m_unit, 0).c_str());
    std::string text = FormatFixed(m_unit, 5);
    while (text.back() == '0') text.pop_back();
    // A unit below 0.000005 prints as "0.00000" and ends as "0".
    if (text.back() == '.') text.pop_back();
    return String(text.c_str());
}
