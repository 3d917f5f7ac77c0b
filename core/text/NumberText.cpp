/*
 * Formats, rounds and reads numbers by working on decimal digits instead of binary fractions.
 * FormatFixed splits a value into digits and an exponent with Decompose, rounds them with
 * RoundDigits and writes them out position by position through DigitAt. RoundDecimal sends a value
 * through that text and back through ParseDecimalPrefix, so the formatted and the rounded value
 * follow the same rule.
 */
#include "core/text/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Long double carries a little over 19 significant decimal digits; 18 of them are taken as the
// value's decimal digits, which removes the binary noise of the last bits.
constexpr int kSignificant = 18;

// A magnitude in decimal form with its sign kept apart, so rounding the digits upward moves away
// from zero for either sign. 123.45 has digits starting "12345" and exponent 2: the first digit
// stands for the hundreds.
struct Digits {
    std::string digits; // the significant digits, without point
    int exponent = 0;   // value = 0.d1 d2 ... x 10^(exponent + 1)
    bool negative = false;
};

Digits Decompose(long double value) {
    Digits d;
    d.negative = std::signbit(value);
    char buffer[64];
    // The precision counts the digits after the point, hence one less than the digits wanted.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      kSignificant - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    d.digits.reserve(kSignificant);
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    // The copy into a string supplies the terminating zero that atoi needs and to_chars does not
    // write.
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return d;
}

// Rounds the digits so that `keep` of them remain (half away from zero); keep may be 0 or
// negative, which leaves no digit or a carry of one.
void RoundDigits(Digits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least one place below the first dropped position, so the value is
    // under a tenth of the last kept unit and cannot round up.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
        return;
    }
    // All kept digits were 9, or none was kept. 9.996 at 2 decimals keeps "999", becomes "1000"
    // and exponent 1, and prints as 10.00; 0.6 at 0 decimals becomes "1" with exponent 0.
    d.digits.insert(d.digits.begin(), '1');
    ++d.exponent;
}

// The digit at a decimal position: position 0 is the units, 1 the tens, -1 the tenths.
char DigitAt(const Digits& d, int position) {
    const int index = d.exponent - position;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

} // namespace

std::string FormatFixed(long double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) value = 0;
    Digits d = Decompose(value);
    if (value == 0) d.digits.clear();
    // The digits kept are those before the point plus the decimals: 1.005 has exponent 0, so 3
    // digits stay and "100" followed by 5 becomes "101".
    RoundDigits(d, d.exponent + 1 + decimals);
    // Tested after rounding, so that -0.004 at 2 decimals prints as "0.00" without a sign.
    const bool zero = d.digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    out.reserve(static_cast<std::size_t>((d.exponent > 0 ? d.exponent : 0) + decimals + 4));
    if (d.negative && !zero) out += '-';
    for (int position = d.exponent > 0 ? d.exponent : 0; position >= 0; --position) out += DigitAt(d, position);
    if (decimals > 0) out += '.';
    for (int position = -1; position >= -decimals; --position) out += DigitAt(d, position);
    return out;
}

long double RoundDecimal(long double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const std::string text = FormatFixed(value, decimals);
    std::size_t used = 0;
    return ParseDecimalPrefix(text, used);
}

long double ParseDecimalPrefix(std::string_view text, std::size_t& used) {
    used = 0;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const auto isDigit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    std::size_t digits = 0;
    while (isDigit(i)) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    // A sign or point alone is no number, while ".5" and "5." are.
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (isDigit(k)) {
            while (isDigit(k)) ++k;
            i = k;
        }
    }
    const char* first = text.data() + start;
    // from_chars accepts a leading '-' but no '+'.
    if (*first == '+') ++first;
    long double value = 0;
    const auto result = std::from_chars(first, text.data() + i, value, std::chars_format::general);
    // A number too large or too small for the type counts as no number, and used stays 0.
    if (result.ec == std::errc::result_out_of_range || !std::isfinite(value)) return 0;
    used = i;
    return value;
}

int ParseIntPrefix(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    long long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Capping at each digit keeps value from overflowing on long input. The cap is one above
        // INT_MAX so that "-2147483648" still reaches INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}
