/*
 * Registers the grid window's refusal to add or delete lines in protected tables.
 */
#include "resources/strings/SheetStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kSheetStrings[] = {
    {3019, "Protected table: cannot add or delete lines"},
};

} // namespace

void RegisterSheetStrings() {
    kit::RegisterStrings(kSheetStrings);
}
