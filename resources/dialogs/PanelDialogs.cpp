/*
 * Supplies four templates to the kit's registry: two framed dialogs for a column's display and a
 * field's data, and two bare panels. The framed ones get their controls from the tables here,
 * while the panels are registered with a size and nothing else.
 */
#include "resources/dialogs/PanelDialogs.h"

#include "kit/base/Resources.h"

namespace {

constexpr int kLabel = kStaticLabelId;

// Labels on the left, entries on the right; the check boxes and the buttons below.
constexpr DialogControl kColumnDisplayControls[] = {
    {kLabel, StaticTextControl, "Field ~name", StyleNone, {6, 6, 60, 8}},
    {11, EntryFieldControl, "", StyleNone, {70, 4, 120, 12}},
    {kLabel, StaticTextControl, "~Heading", StyleNone, {6, 22, 60, 8}},
    {13, EntryFieldControl, "", StyleNone, {70, 20, 120, 12}},
    {kLabel, StaticTextControl, "~Description", StyleNone, {6, 38, 60, 8}},
    {15, EntryFieldControl, "", StyleNone, {70, 36, 120, 12}},
    {kLabel, StaticTextControl, "~Format", StyleNone, {6, 54, 60, 8}},
    {17, EntryFieldControl, "", StyleNone, {70, 52, 120, 12}},
    {kLabel, StaticTextControl, "~Width", StyleNone, {6, 70, 60, 8}},
    {19, EntryFieldControl, "", StyleNone, {70, 68, 60, 12}},
    {kLabel, StaticTextControl, "~Alignment", StyleNone, {6, 86, 60, 8}},
    {21, ComboBoxControl, "", StyleNone, {70, 84, 60, 48}},
    {22, CheckBoxControl, "~Line break", StyleNone, {6, 104, 60, 10}},
    {23, CheckBoxControl, "~Protected", StyleNone, {70, 104, 60, 10}},
    {24, CheckBoxControl, "~Visible", StyleNone, {134, 104, 56, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {6, 122, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 122, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {118, 122, 50, 14}},
};

// In both pairs the maximum comes before the minimum: 15 and 17 for the length, 19 and 21 for the
// value. The same numbers mean other things in the column dialog, where 19 is the width and 21 a
// combo box. The type box (12) is 64 high and reaches from 20 to 84, across the rows below it,
// which leaves room for its dropped list.
constexpr DialogControl kFieldDataControls[] = {
    {kLabel, StaticTextControl, "~Field name", StyleNone, {6, 6, 60, 8}},
    {11, EntryFieldControl, "", StyleNone, {70, 4, 120, 12}},
    {kLabel, StaticTextControl, "~Data ~type", StyleNone, {6, 22, 60, 8}},
    {12, ComboBoxControl, "", StyleNone, {70, 20, 80, 64}},
    {kLabel, StaticTextControl, "~Max length", StyleNone, {6, 38, 60, 8}},
    {15, EntryFieldControl, "", StyleNone, {70, 36, 40, 12}},
    {kLabel, StaticTextControl, "Min ~length", StyleNone, {6, 54, 60, 8}},
    {17, EntryFieldControl, "", StyleNone, {70, 52, 40, 12}},
    {kLabel, StaticTextControl, "Max ~value", StyleNone, {6, 70, 60, 8}},
    {19, EntryFieldControl, "", StyleNone, {70, 68, 120, 12}},
    {kLabel, StaticTextControl, "M~in value", StyleNone, {6, 86, 60, 8}},
    {21, EntryFieldControl, "", StyleNone, {70, 84, 120, 12}},
    {kLabel, StaticTextControl, "~Decimals", StyleNone, {6, 102, 60, 8}},
    {23, EntryFieldControl, "", StyleNone, {70, 100, 40, 12}},
    {24, CheckBoxControl, "~All capitals", StyleNone, {6, 118, 100, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {6, 134, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 134, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {118, 134, 50, 14}},
};

// The panels 4005 and 4045 have an empty title and an empty control list, so whatever they show
// must come from the code that uses them.
constexpr DialogResource kPanelDialogs[] = {
    {4005, "", DialogPanel, {200, 60}, {}},
    {4037, "Display columns", DialogFrame, {196, 142}, kColumnDisplayControls},
    {4040, "Basic field data", DialogFrame, {196, 154}, kFieldDataControls},
    {4045, "", DialogPanel, {200, 12}, {}},
};

} // namespace

// One call covers panels and framed dialogs alike, since both kinds are rows of the same table.
void RegisterPanelDialogs() {
    ResourceRegistry::Instance().Dialogs().Add(kPanelDialogs);
}
