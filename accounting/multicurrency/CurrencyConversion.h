#pragma once
// The conversion of a currency amount into the basic currency: basic = amount × exchange / mult,
// where the exchange is the price of mult units of the currency (an empty or zero mult counts as
// one unit, so it never divides). Texts are read as numbers (a text that is none reads 0) and the
// result is written with the decimals and the program's rounding (half away from zero); the
// currency's own rounding unit is not applied.
#include "core/text/String.h"

// Converts the amount in place. An empty amount stays empty (1). An empty or zero exchange
// empties the amount (0). Otherwise the amount becomes the converted value (1).
[[nodiscard]] int ConvertCurrencyAmount(const String& mult, const String& exchange, String& amount, int decimals);
