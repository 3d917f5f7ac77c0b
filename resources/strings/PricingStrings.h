#pragma once
// The string table of the offer and the pricing: titles, view and column names, the menu titles,
// the offer's messages and those it shares with the accountings (3067, 3115).

void RegisterPricingStrings();
