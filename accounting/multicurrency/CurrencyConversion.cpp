/*
 * Calculates in long double throughout and rounds once, when the result is written back as text.
 */
#include "accounting/multicurrency/CurrencyConversion.h"

int ConvertCurrencyAmount(const String& mult, const String& exchange, String& amount, int decimals) {
    if (amount.isEmpty()) return 1;
    const long double rate = exchange.isEmpty() ? 0.0L : exchange.ToReal();
    if (rate == 0.0L) {
        amount = String();
        return 0;
    }
    long double value = rate * amount.ToReal();
    const long double units = mult.isEmpty() ? 0.0L : mult.ToReal();
    // With mult 100 and exchange 65, an amount of 200 gives 13000, then 130.
    if (units != 0.0L) value /= units;
    amount.SetNumber(value, decimals);
    return 1;
}
