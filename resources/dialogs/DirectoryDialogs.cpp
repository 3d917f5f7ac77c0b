#include "resources/dialogs/DirectoryDialogs.h"

#include "kit/base/Resources.h"

namespace {

constexpr int kLabel = 65535;

// The two headers; no introduction button.
constexpr DialogControl kDirectoryData[] = {
    {kLabel, StaticTextControl, "Accounting header ~1", StyleNone, {8, 8, 80, 10}},
    {12, EntryFieldControl, "", StyleNone, {92, 6, 172, 12}},
    {kLabel, StaticTextControl, "Accounting header ~2", StyleNone, {8, 26, 80, 10}},
    {14, EntryFieldControl, "", StyleNone, {92, 24, 172, 12}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 46, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 46, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 46, 30, 14}},
};

constexpr DialogControl kListColumn[] = {
    {11, GroupBoxControl, "Add columns", StyleNone, {6, 4, 130, 150}},
    {10, ListBoxControl, "", StyleNone, {12, 16, 118, 112}},
    {60, PushButtonControl, "OK ~column", StyleNone, {12, 134, 70, 14}},
    {12, GroupBoxControl, "Add separator", StyleNone, {142, 4, 156, 76}},
    {30, EntryFieldControl, "", StyleNone, {148, 18, 144, 12}},
    {70, PushButtonControl, "OK  se~parator", StyleNone, {148, 36, 144, 14}},
    {80, PushButtonControl, "OK if next is not ~empty", StyleNone, {148, 56, 144, 14}},
    // Five rows of preview: a preset definition with a few more fields still shows whole.
    {13, GroupBoxControl, "View on list column", StyleNone, {6, 160, 292, 84}},
    {20, StaticTextControl, "", StyleWordWrap, {12, 172, 280, 50}},
    {50, PushButtonControl, "Delete a~ll", StyleNone, {12, 226, 70, 14}},
    {40, PushButtonControl, "~Delete last field", StyleNone, {88, 226, 90, 14}},
    {1, PushButtonControl, "~OK", StyleDefault, {6, 252, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 252, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {118, 252, 30, 14}},
};

constexpr DialogResource kDirectoryDialogs[] = {
    {6400, "Basic worksheet data", DialogFrame, {272, 66}, kDirectoryData},
    {6415, "Select fields for list column", DialogFrame, {304, 272}, kListColumn},
};

} // namespace

void RegisterDirectoryDialogs() {
    ResourceRegistry::Instance().Dialogs().Add(kDirectoryDialogs);
}
