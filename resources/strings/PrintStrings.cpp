/*
 * Registers the printing texts with the kit's string table.
 */
#include "resources/strings/PrintStrings.h"

#include "kit/base/StringTable.h"

namespace {

// 3328 names the print job, separately from the product name 3151.
const kit::StringEntry kPrintStrings[] = {
    {3032, "Printout written to file"},
    {3050, "Error"},
    {3051, "Printer"},
    {3328, "Lumera"},
    {3530, "Print page"},
};

} // namespace

void RegisterPrintStrings() {
    kit::RegisterStrings(kPrintStrings);
}
