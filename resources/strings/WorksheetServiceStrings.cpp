#include "resources/strings/WorksheetServiceStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kWorksheetServiceStrings[] = {
    // The union of two worksheets.
    {3066, "Incompatible applications: impossible proceed with union operation"},
    {3118, "Warning - this operation involves deletion of lines and can not be cancelled: do you want to "
           "continue?"},
    // Locking lines.
    {3086, "Impossible proceed with locking: line has been locked with registration date more recent than "
           "system one"},
    {3087, "Impossible proceed with locking: line has been locked with locking date more recent than system "
           "one"},
    {3088, "Impossible proceed with locking: registration date more recent than system one"},
    {3107, "Lines to lock"},
    {3120, "Warning - lines cannot be unlocked. Do you want to continue?"},
    // The password change.
    {3111, "Enter new Password"},
    {3112, "Re-enter new Password"},
    // Group totals, level subtotals and the rebuild of an accounting.
    {3122, "Couln't find TOTGR code"},
    {3123, "Rebuilding interrupted"},
    {3124, "More than one level 1 subtotal line"},
    // The selections and examples windows.
    {3152, "Selections"},
    {3153, "Insert column matching value (* = all datas)"},
    {3154, "Examples"},
};

} // namespace

void RegisterWorksheetServiceStrings() {
    kit::RegisterStrings(kWorksheetServiceStrings);
}
