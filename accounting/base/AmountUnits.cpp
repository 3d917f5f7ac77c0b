/*
 * Holds amounts as whole numbers of their last decimal, so that 12.34 at two decimals is 1234 and
 * sums stay exact. ParseDecimal is the strict reader under ParseUnits and ExactValue, and
 * UnitsChars writes units back as text. VatUnits leaves integers for the shared VAT rule and
 * rounds its result back to units.
 */
#include "accounting/base/AmountUnits.h"

#include "accounting/base/AccountingWorksheet.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace AmountUnits {

int ParseDecimal(std::string_view text, int maxDecimals, std::int64_t& number, int& decimals) {
    number = 0;
    // -1 means no point seen yet, so a second point fails the digit test below. "-12.5" gives
    // number -125 and decimals 1; empty text is accepted as 0.
    decimals = -1;
    std::size_t i = 0;
    const int negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    unsigned digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // Leading zeros count towards the digit limit too. After a refusal, number holds just the
        // digits read so far.
        if (c < '0' || c > '9' || ++digits > kMaxDigits) return 0;
        if (decimals >= 0 && ++decimals > maxDecimals) return 0;
        number = number * 10 + (c - '0');
    }
    if (negative && digits == 0) return 0;
    if (decimals < 0) decimals = 0;
    if (negative) number = -number;
    return 1;
}

int ParseUnits(std::string_view text, int decimals, std::int64_t& units) {
    int used = 0;
    if (!ParseDecimal(text, decimals, units, used)) return 0;
    // Scales up the missing decimals: "12.5" at two decimals arrives as 125 with one used and
    // becomes 1250.
    for (; used < decimals; ++used)
        units *= 10;
    return 1;
}

int ExactValue(std::string_view text, long double& value) {
    std::int64_t number = 0;
    int decimals = 0;
    if (!ParseDecimal(text, kMaxDigits, number, decimals)) return 0;
    long double power = 1.0L;
    for (int d = 0; d < decimals; ++d)
        power *= 10.0L;
    value = static_cast<long double>(number) / power;
    return 1;
}

std::string_view UnitsChars(std::int64_t units, int decimals, char (&buffer)[32]) {
    if (units == 0) return std::string_view();
    const int negative = units < 0;
    // Negating in unsigned arithmetic also covers the lowest 64-bit value, whose magnitude has no
    // signed form.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    char* end = buffer + sizeof buffer;
    char* p = end;
    for (int d = 0; d < decimals; ++d, magnitude /= 10)
        *--p = static_cast<char>('0' + magnitude % 10);
    if (decimals > 0) *--p = '.';
    // Runs at least once, so -5 at two decimals becomes "-0.05". The view returned points into the
    // caller's buffer.
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (negative) *--p = '-';
    return std::string_view(p, static_cast<std::size_t>(end - p));
}

String UnitsText(std::int64_t units, int decimals) {
    char buffer[32];
    const std::string_view chars = UnitsChars(units, decimals, buffer);
    String text;
    if (!chars.empty()) text.Assign(chars.data(), static_cast<unsigned>(chars.size()));
    return text;
}

std::int64_t Magnitude(std::int64_t units) {
    return units < 0 ? -units : units;
}

int VatUnits(std::int64_t amount, int decimals, std::string_view percent, int included, std::int64_t& vat) {
    vat = 0;
    if (percent.empty() || amount == 0) return 1;
    long double rate = 0.0L;
    if (!ExactValue(percent, rate)) {
        std::size_t used = 0;
        rate = ParseDecimalPrefix(percent, used);
    }
    long double scale = 1.0L; // exact, as the power the amounts' rounding takes
    for (int d = 0; d < decimals; ++d)
        scale *= 10.0L;
    const long double value = static_cast<long double>(amount) / scale;
    const long double units = std::round(AccountingWorksheet::VatValue(value, rate / 100.0L, included) * scale);
    // Tested before the cast, because converting a value outside the integer's range is undefined.
    if (!std::isfinite(units) || std::fabs(units) >= static_cast<long double>(kExactBound)) return 0;
    vat = static_cast<std::int64_t>(units);
    return 1;
}

} // namespace AmountUnits
