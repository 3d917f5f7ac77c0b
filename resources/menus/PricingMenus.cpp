/*
 * Registers the menus of the offer and the pricing; the pricing's has only the two recompute
 * commands, 3609 and 3610, which the offer's shares.
 */
#include "resources/menus/PricingMenus.h"

#include "kit/base/Resources.h"

namespace {

constexpr MenuEntry kOfferMenu[] = {
    {MenuItem, 3609, "~Recompute totals\bF9"},
    {MenuItem, 3610, "Recompute ~all\bMaiusc+F9"},
    {MenuItem, 5005, "Auto ~formatting"},
    {MenuSeparator},
    {MenuItem, 5002, "~Show levels..."},
    {MenuSeparator},
    {MenuItem, 5004, "~Change round up.."},
};

// No key follows these texts, unlike the offer's.
constexpr MenuEntry kPricingMenu[] = {
    {MenuItem, 3609, "~Recompute totals"},
    {MenuItem, 3610, "Recompute ~all"},
};

constexpr MenuResource kMenus[] = {{5810, kOfferMenu}, {5910, kPricingMenu}};

} // namespace

void RegisterPricingMenus() {
    ResourceRegistry::Instance().Menus().Add(kMenus);
}
