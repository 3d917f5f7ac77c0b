#include "resources/dialogs/PrintDialogs.h"

#include "kit/base/Resources.h"

namespace {

constexpr int kLabel = kStaticLabelId;

// "Print": the page range, the selected-lines box, the count of the columns the pages leave out
// and the set-up button.
constexpr DialogControl kPrint[] = {
    {kLabel, StaticTextControl, "~From page", StyleNone, {8, 8, 56, 10}},
    {11, EntryFieldControl, "", StyleNone, {68, 6, 40, 12}},
    {kLabel, StaticTextControl, "~To page", StyleNone, {8, 26, 56, 10}},
    {13, EntryFieldControl, "", StyleNone, {68, 24, 40, 12}},
    {14, CheckBoxControl, "~Selected lines only", StyleNone, {8, 44, 120, 12}},
    {17, StaticTextControl, "", StyleWordWrap, {8, 60, 168, 26}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 90, 44, 14}},
    {16, PushButtonControl, "Set ~up", StyleNone, {56, 90, 44, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {104, 90, 44, 14}},
    {3, PushButtonControl, "~?", StyleNone, {152, 90, 24, 14}},
};

// "Printer": the document name and page lines are drawn by the dialog above the button.
constexpr DialogControl kPrintProgress[] = {
    {2, PushButtonControl, "~Cancel print", StyleDefault, {50, 44, 60, 14}},
};

constexpr DialogResource kPrintDialogs[] = {
    {4043, "Print", DialogFrame, {184, 112}, kPrint},
    {4042, "Printer", DialogFrame, {160, 64}, kPrintProgress},
};

} // namespace

void RegisterPrintDialogs() {
    ResourceRegistry::Instance().Dialogs().Add(kPrintDialogs);
}
