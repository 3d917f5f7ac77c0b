#pragma once
// The registration of the price list applications with the application factory: the program
// calls it once at start, before the first worksheet is created or read.

// Registers the offer (120, 120, 100) and the pricing (120, 130, 100); later calls change nothing.
void RegisterPricingApplications();
