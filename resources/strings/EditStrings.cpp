/*
 * Supplies the line command prompts and protection messages, handed to the kit's string table by
 * RegisterEditStrings.
 */
#include "resources/strings/EditStrings.h"

#include "kit/base/StringTable.h"

namespace {

// 3200 is the mark for protected cells, not a message.
const kit::StringEntry kEditStrings[] = {
    {3013, "Protected cell: cannot delete or modify"},
    {3015, "Protected lines: cannot delete or modify"},
    {3100, "Go to line"},
    {3101, "Lines to copy"},
    {3102, "Lines to delete"},
    {3103, "Lines to insert"},
    {3104, "Lines to add"},
    {3200, "P"},
};

} // namespace

void RegisterEditStrings() {
    kit::RegisterStrings(kEditStrings);
}
