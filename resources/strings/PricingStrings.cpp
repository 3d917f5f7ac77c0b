#include "resources/strings/PricingStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kPricingStrings[] = {
    // Messages shared with the accountings.
    {3067, "Couldn't find example lines to copy"},
    {3115, "After these modifications we advise to perform a Global Rebuild"},
    // The offer: menu title, worksheet and table titles, columns and views.
    {5800, "Offer~1"},
    {5805, "Offer"},
    {5810, "Offer"},
    {5811, "Level"},
    {5812, "Code"},
    {5813, "Text"},
    {5814, "Unit"},
    {5815, "Qt."},
    {5816, "Price"},
    {5817, "GrossTotal"},
    {5818, "Discount %"},
    {5819, "Net Total"},
    {5820, "Qt.Cons."},
    {5821, "Tot.Cons."},
    {5822, "Diff.Cons."},
    {5823, "Cost"},
    {5824, "Tot.Cost"},
    {5825, "Diff.Cost"},
    {5828, "Report"},
    {5829, "Cost"},
    {5830, "Print"},
    // The offer's messages.
    {5850, "Invalid level"},
    {5851, "If you have a level number, you can't have values"},
    {5853, "File is not a Pricing file"},
    {5854, "File name not found"},
    // The pricing: menu title, worksheet and table titles, columns.
    {5900, "Price~1"},
    {5905, "Pricing"},
    {5909, "Pricing"},
    {5910, "Code"},
    {5911, "Level"},
    {5912, "Group"},
    {5913, "Text"},
    {5914, "Unit"},
    {5915, "Qt."},
    {5916, "Price"},
    {5917, "Value"},
    {5918, "Cost"},
    {5919, "Cost value"},
    {5920, "Price2"},
    {5921, "Price3"},
    {5922, "Price4"},
    {5923, "Price5"},
};

} // namespace

void RegisterPricingStrings() {
    kit::RegisterStrings(kPricingStrings);
}
