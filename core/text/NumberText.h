#pragma once
// Number texts that do not depend on the C locale: fixed-point formatting with the one rounding
// rule of the program (half away from zero at the requested decimals, decided on the decimal
// value of the number, so that 1.005 with 2 decimals gives 1.01), and the reading of finite
// decimal numbers.
#include <cstddef>
#include <string>
#include <string_view>

// The value in fixed-point notation: '.' as decimal point, no thousands separators, a leading '-'
// for a negative value that does not round to zero. Decimals below 0 count as 0; a value that is
// not finite gives "0".
std::string FormatFixed(long double value, int decimals);

// The value rounded half away from zero at the decimals, decided on its decimal digits.
long double RoundDecimal(long double value, int decimals);

// Reads the longest prefix of text that is a finite decimal number: leading blanks, a sign,
// digits with an optional '.', and an optional exponent. Sets used to the characters read (0 when
// there is no number) and returns the value (0 without number). "inf", "nan" and hexadecimal
// forms are not numbers.
long double ParseDecimalPrefix(std::string_view text, std::size_t& used);

// The integer at the start of text in base 10, after blanks and a sign, limited to the range of
// int; 0 when there is none.
int ParseIntPrefix(std::string_view text);
