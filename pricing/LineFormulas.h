#pragma once
// The amounts of one offer or pricing line, as plain functions of the stored cell texts (numbers
// with '.' as decimal point, an empty text for zero or nothing). Each result is the text to store:
// computed in 80-bit reals, passed through the rounding setting where the line formulas round,
// and written with the decimals of the column that receives it. An empty result clears the cell.
#include "core/text/RoundUp.h"
#include "core/text/String.h"

class LineFormulas {
public:
    // No rounding: the pricing's values.
    LineFormulas() = default;
    explicit LineFormulas(const RoundUp& rounding) : m_rounding(rounding) {}

    // a x b, rounded; empty unless both are given.
    String Product(const String& a, const String& b, int decimals) const;
    // The gross less the discount in percent, rounded; the gross as it stands without discount;
    // empty without gross.
    String Net(const String& gross, const String& discount, int decimals) const;
    // Qt.Cons. x Price less the discount (none when empty), rounded; empty unless both are given.
    String Consumption(const String& quantity, const String& price, const String& discount,
                       int decimals) const;
    // percent of the amount, rounded; empty for an empty amount.
    String Percentage(const String& percent, const String& amount, int decimals) const;
    // a - b, not rounded; empty when both are empty.
    static String Difference(const String& a, const String& b, int decimals);

private:
    String Rounded(long double value, int decimals) const;

    RoundUp m_rounding;
};
