/*
 * Defines the offer's basic data dialog and registers it with the kit. The price number is a plain
 * entry field, so its range has to be checked by the code that reads it.
 */
#include "resources/dialogs/PricingDialogs.h"

#include "kit/base/Resources.h"

namespace {

constexpr int kLabel = kStaticLabelId;

// The two headers, then the price list: its file and which of its five prices the offer takes.
constexpr DialogControl kOfferData[] = {
    {kLabel, StaticTextControl, "Header ~1", StyleNone, {8, 8, 90, 10}},
    {12, EntryFieldControl, "", StyleNone, {102, 6, 172, 12}},
    {kLabel, StaticTextControl, "Header ~2", StyleNone, {8, 26, 90, 10}},
    {14, EntryFieldControl, "", StyleNone, {102, 24, 172, 12}},
    {kLabel, StaticTextControl, "~Pricing file", StyleNone, {8, 44, 90, 10}},
    {20, EntryFieldControl, "", StyleNone, {102, 42, 172, 12}},
    {kLabel, StaticTextControl, "~Pricing price number", StyleNone, {8, 62, 90, 10}},
    {21, EntryFieldControl, "", StyleNone, {102, 60, 24, 12}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 82, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 82, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 82, 30, 14}},
};

// The widest entries end at 102 + 172 = 274 of 282 units, and the buttons at 82 + 14 = 96 of 102.
constexpr DialogResource kPricingDialogs[] = {
    {5800, "Basic Offer data", DialogFrame, {282, 102}, kOfferData},
};

} // namespace

// Needed before 5800 can be opened.
void RegisterPricingDialogs() {
    ResourceRegistry::Instance().Dialogs().Add(kPricingDialogs);
}
