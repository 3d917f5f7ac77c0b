#pragma once
// Stored amounts as whole units of their decimals, for the passes of the accountings that add up
// a million amounts exactly instead of reading, adding and writing a text for each: a cell's text
// read as units, units written back as the stored form of an amount.
//
// The replay's 80-bit sums that such a pass stands in for stay exact to the last decimal while
// every magnitude they meet is below 2^61 units; kExactBound keeps well inside.
#include "core/text/String.h"

#include <cstdint>
#include <string_view>

namespace AmountUnits {

constexpr std::int64_t kExactBound = 100000000000000000; // 1e17 units
constexpr unsigned kMaxDigits = 17;

// A plain decimal: an optional '-', at most 17 digits with at most maxDecimals of them after a
// '.'; 0 for anything else. An empty text is 0 with no decimals.
int ParseDecimal(std::string_view text, int maxDecimals, std::int64_t& number, int& decimals);
// A stored amount as whole units of the decimals; 0 when it is no plain decimal of them.
int ParseUnits(std::string_view text, int decimals, std::int64_t& units);
// A plain decimal as the value its text parses to: the integer of its digits divided by the power
// of ten of its decimals, both exact, rounds as the parse does.
int ExactValue(std::string_view text, long double& value);
// Units as the stored form of an amount of the decimals ("-12.30"), written at the end of the
// buffer; empty for 0.
std::string_view UnitsChars(std::int64_t units, int decimals, char (&buffer)[32]);
String UnitsText(std::int64_t units, int decimals);
std::int64_t Magnitude(std::int64_t units);
// The VAT that the posting computes (AccountingWorksheet::VatAmount) of an amount of the decimals
// at the percentage, in units: the same 80-bit formula on the same values (a decimal read exactly
// is the value its text parses to), rounded half away from zero. 0 when it leaves the exact range.
int VatUnits(std::int64_t amount, int decimals, std::string_view percent, int included, std::int64_t& vat);

} // namespace AmountUnits
