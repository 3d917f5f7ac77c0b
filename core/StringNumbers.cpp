/*
 * Converts between a String and numbers. SetNumber and ToReal leave the work to the number text
 * functions, while ToInt reads the digits itself and holds the result within the range of int.
 */
#include "core/NumberText.h"
#include "core/String.h"

#include <climits>
#include <string_view>

void String::SetNumber(long double value, int decimals) {
    const std::string text = FormatFixed(value, decimals);
    Assign(text.data(), static_cast<unsigned>(text.size()));
}

long double String::ToReal() const {
    std::size_t used = 0;
    return ParseDecimalPrefix(View(), used);
}

int String::ToInt() const {
    const char* p = Text();
    if (!p) return 0;
    const char* end = p + Length();
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    long long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Held at 2147483648, the value cannot overflow however many digits follow, and
        // -2147483648 can still be returned.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}
