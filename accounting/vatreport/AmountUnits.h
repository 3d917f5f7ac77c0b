#pragma once
// Amounts as whole numbers of their last decimal: the stored text of an amount ("-1220.50") read
// and written without the real-number conversions, which the passes over every record would
// otherwise spend most of their time in. A text that is not a plain decimal number is read as a
// real and rounded.
#include "core/text/String.h"

#include <cmath>
#include <string_view>

// The units of the text at the decimals (0 for an empty text).
inline long long AmountUnits(const String& text, int decimals) {
    std::string_view digits = text.View();
    const int negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    long long units = 0;
    int fraction = -1;
    for (const char c : digits) {
        if (c == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (c < '0' || c > '9' || fraction >= decimals || units > 100000000000000000LL)
            return std::llround(text.ToReal() * std::pow(10.0L, decimals));
        units = units * 10 + (c - '0');
        if (fraction >= 0) ++fraction;
    }
    for (int i = fraction < 0 ? 0 : fraction; i < decimals; ++i)
        units *= 10;
    return negative ? -units : units;
}

// The stored text of the units at the decimals; empty for 0.
inline String UnitsText(long long units, int decimals) {
    String text;
    if (units == 0) return text;
    char buffer[32];
    int end = sizeof buffer;
    unsigned long long rest = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    for (int i = 0; i < decimals; ++i, rest /= 10)
        buffer[--end] = static_cast<char>('0' + rest % 10);
    if (decimals > 0) buffer[--end] = '.';
    do {
        buffer[--end] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (units < 0) buffer[--end] = '-';
    text.Assign(buffer + end, static_cast<unsigned>(sizeof buffer - end));
    return text;
}

// The stored text of 0 at the decimals, as a balance shows it ("0.00").
inline String ZeroText(int decimals) {
    String text;
    text.SetNumber(0.0L, decimals);
    return text;
}
