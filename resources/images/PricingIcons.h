#pragma once
// The icons of the offer (5805) and the pricing (5905) and of their table windows.

void RegisterPricingIcons();
