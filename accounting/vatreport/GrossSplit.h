#pragma once
// The VAT and the net contained in a gross amount at a rate, the sign of the rate ignored: VAT =
// amount x r / (100 + r) rounded at the decimals, net = amount - VAT, so that the two add up to
// the amount exactly. What the typing posts and what Recompute all rebuilds share it.
#include "accounting/vatreport/AmountUnits.h"
#include "core/text/String.h"

#include <cmath>

struct GrossSplit {
    String vat;
    String net;
};

inline GrossSplit SplitGross(const String& amount, const String& rate, int decimals) {
    const long double r = std::fabs(rate.ToReal());
    const long long units = AmountUnits(amount, decimals);
    const long long vat = r == 0.0L ? 0 : std::llround(static_cast<long double>(units) * r / (100.0L + r));
    return {UnitsText(vat, decimals), UnitsText(units - vat, decimals)};
}

// A record's split by the rate of its code: with a rate and an amount the split above; a code
// without rate (or unknown) keeps the whole amount net; no amount, or neither code nor rate,
// nothing.
inline GrossSplit SplitRecord(const String& code, const String& rate, const String& amount, int decimals) {
    GrossSplit split;
    if (!rate.isEmpty() && !amount.isEmpty())
        split = SplitGross(amount, rate, decimals);
    else if (!code.isEmpty() && !amount.isEmpty())
        split.net = amount;
    return split;
}
