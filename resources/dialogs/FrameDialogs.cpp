/*
 * Holds the layouts of two dialogs, the overview of open worksheets and the choice of a new one,
 * and registers them with the kit. The control tables fix place, text and id only. The list boxes
 * start without entries, so the code that opens a dialog has to fill them.
 */
#include "resources/dialogs/FrameDialogs.h"

#include "kit/base/Resources.h"

namespace {

constexpr int kLabel = kStaticLabelId;

// The open worksheets with their file commands on the right, and below them the grid windows
// of the selected worksheet with their show and hide buttons.
constexpr DialogControl kWorksheetsControls[] = {
    {kLabel, StaticTextControl, "~Worksheets", StyleNone, {6, 4, 200, 8}},
    {10, ListBoxControl, "Worksheets", StyleNone, {6, 14, 200, 64}},
    {12, StaticTextControl, "", StyleNone, {6, 82, 200, 8}},
    {15, PushButtonControl, "~New...", StyleNone, {214, 14, 80, 14}},
    {16, PushButtonControl, "~Save", StyleNone, {214, 30, 80, 14}},
    {17, PushButtonControl, "Save ~as...", StyleNone, {214, 46, 80, 14}},
    {18, PushButtonControl, "S~how", StyleNone, {214, 62, 80, 14}},
    {19, PushButtonControl, "H~ide", StyleNone, {214, 78, 80, 14}},
    {20, PushButtonControl, "~Close", StyleNone, {214, 94, 80, 14}},
    {21, PushButtonControl, "O~pen...", StyleNone, {214, 110, 80, 14}},
    {kLabel, StaticTextControl, "W~indows", StyleNone, {6, 96, 200, 8}},
    {30, ListBoxControl, "Windows", StyleNone, {6, 106, 200, 56}},
    {32, PushButtonControl, "Sho~w", StyleNone, {214, 130, 38, 14}},
    {33, PushButtonControl, "Hid~e", StyleNone, {256, 130, 38, 14}},
    {1, PushButtonControl, "~OK", StyleDefault, {214, 150, 38, 14}},
    {3, PushButtonControl, "~?", StyleNone, {256, 150, 38, 14}},
};

// Group, application and example lists side by side, the buttons below.
constexpr DialogControl kNewWorksheetControls[] = {
    {kLabel, StaticTextControl, "Worksheet ~group", StyleNone, {6, 4, 120, 8}},
    {10, ListBoxControl, "~Application groups", StyleNone, {6, 14, 120, 100}},
    {kLabel, StaticTextControl, "~Worksheet", StyleNone, {132, 4, 110, 8}},
    {11, ListBoxControl, "A~pplication", StyleNone, {132, 14, 110, 100}},
    {kLabel, StaticTextControl, "~Examples/Prototypes", StyleNone, {248, 4, 130, 8}},
    {12, ListBoxControl, "Examples", StyleNone, {248, 14, 130, 100}},
    {1, PushButtonControl, "~OK", StyleDefault, {6, 122, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 122, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {118, 122, 50, 14}},
};

// In 4016 show and hide exist twice: 18 and 19 belong to the worksheet list (10), 32 and 33 to the
// window list (30). That dialog has no Cancel button, so no control there carries id 2, unlike
// 4022. Its right column ends at 214 + 80 = 294 of 300 units.
constexpr DialogResource kFrameDialogs[] = {
    {4016, "Worksheets", DialogFrame, {300, 170}, kWorksheetsControls},
    {4022, "Worksheet selection", DialogFrame, {384, 142}, kNewWorksheetControls},
};

} // namespace

// Must come before either dialog is opened. New rows in the table above are passed on without a
// change here.
void RegisterFrameDialogs() {
    ResourceRegistry::Instance().Dialogs().Add(kFrameDialogs);
}
