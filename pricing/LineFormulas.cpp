/*
 * Computes the amounts of one line from cell texts: each method tests for empty operands first,
 * works in long double and turns the result into text once, at the end, through Rounded or, for
 * Difference, directly.
 */
#include "pricing/LineFormulas.h"

String LineFormulas::Rounded(long double value, int decimals) const {
    String text;
    text.SetNumber(m_rounding.Round(value), decimals);
    return text;
}

String LineFormulas::Product(const String& a, const String& b, int decimals) const {
    if (a.isEmpty() || b.isEmpty()) return String();
    return Rounded(a.ToReal() * b.ToReal(), decimals);
}

String LineFormulas::Net(const String& gross, const String& discount, int decimals) const {
    if (gross.isEmpty()) return String();
    if (discount.isEmpty()) return gross;
    const long double g = gross.ToReal();
    // The discount is a percentage: gross 200 with discount 15 gives 200 - 200 * 15 / 100 = 170.
    return Rounded(g - g * discount.ToReal() / 100, decimals);
}

String LineFormulas::Consumption(const String& quantity, const String& price, const String& discount,
                                 int decimals) const {
    if (quantity.isEmpty() || price.isEmpty()) return String();
    const long double p = quantity.ToReal() * price.ToReal();
    // The product is not rounded before the discount: 3 x 19.99 less 10 gives 59.97 - 5.997 =
    // 53.973, and only that is rounded.
    return Rounded(p - p * discount.ToReal() / 100, decimals);
}

String LineFormulas::Percentage(const String& percent, const String& amount, int decimals) const {
    if (amount.isEmpty()) return String();
    return Rounded(percent.ToReal() * amount.ToReal() / 100, decimals);
}

String LineFormulas::Difference(const String& a, const String& b, int decimals) {
    if (a.isEmpty() && b.isEmpty()) return String();
    String text;
    // A single empty operand counts as zero, so an empty a and a b of 5 give -5.
    text.SetNumber(a.ToReal() - b.ToReal(), decimals);
    return text;
}
