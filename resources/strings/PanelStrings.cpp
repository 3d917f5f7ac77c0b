#include "resources/strings/PanelStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kPanelStrings[] = {
    // The national date letters of year, month and day, as display formats are shown; the
    // formats are stored with y, m and d.
    {1004, "year"},
    {1005, "month"},
    {1006, "day"},
    // The errors of the data server's answers.
    {3080, "DDE ERROR: Worksheet not found"},
    {3081, "DDE ERROR: Table not found"},
    {3082, "DDE ERROR: Column not found"},
    {3083, "DDE ERROR: Line not found"},
    {3084, "DDE ERROR: Matching column not found"},
    {3085, "DDE ERROR: Matching value not found"},
    // The alignments of the display columns dialog, by alignment code.
    {3250, "Left"},
    {3251, "Right"},
    {3252, "Center"},
    // The value types of the basic field data dialog.
    {3253, "Text"},
    {3254, "Number"},
    {3255, "Amount"},
    {3256, "Date"},
    {3257, "True/ False"},
    {3258, "Time"},
};

} // namespace

void RegisterPanelStrings() {
    kit::RegisterStrings(kPanelStrings);
}
