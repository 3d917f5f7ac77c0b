#pragma once
// The dialog template of the offer: its basic data (5800), the two headers, the pricing file and
// the price number.

void RegisterPricingDialogs();
