#pragma once
// The application menus of the offer (5810) and the pricing (5910).

void RegisterPricingMenus();
