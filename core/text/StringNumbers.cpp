/*
 * Sets a text from a number with a given count of decimals and reads numbers back from its
 * beginning.
 */
#include "core/text/NumberText.h"
#include "core/text/String.h"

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

int String::ToInt() const { return ParseIntPrefix(View()); }
