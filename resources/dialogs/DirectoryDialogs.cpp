/*
 * Describes the dialogs of the directory worksheets and of label printing as constant tables and
 * enters them with the kit's registry. Each control table is one dialog's content, and the table
 * at the end gives it an id, a title and a size before the one function passes everything on.
 * Lists, previews and computed values start out empty here, so the code that runs a dialog has to
 * fill them by control id. Where a group box is used, its row comes before the rows of the
 * controls it encloses.
 */
#include "resources/dialogs/DirectoryDialogs.h"

#include "kit/base/Resources.h"

namespace {

// Shared by the captions that never change. The group boxes and the value texts have numbers of
// their own, so code can reach them one by one.
constexpr int kLabel = kStaticLabelId;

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

// The definition is put together from two sources, the column list (10) and the separator entry
// (30), and shows in the preview text (20). Each source has its own adding buttons: 60 for a
// column, 70 and 80 for a separator. The preview is 50 units high, which gives its five rows 10
// units each; the delete buttons start at 226, just under its end at 172 + 50 = 222, so a taller
// preview means moving everything below it.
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

// Page margins and counts on the left, label margins on the right, centring and size below.
constexpr DialogControl kSetLabels[] = {
    {11, GroupBoxControl, "Page", StyleNone, {6, 4, 180, 118}},
    {kLabel, StaticTextControl, "~Left margin", StyleNone, {12, 18, 110, 10}},
    {10, EntryFieldControl, "", StyleNone, {126, 16, 54, 12}},
    {kLabel, StaticTextControl, "~Right margin", StyleNone, {12, 34, 110, 10}},
    {15, EntryFieldControl, "", StyleNone, {126, 32, 54, 12}},
    {kLabel, StaticTextControl, "~Top margin", StyleNone, {12, 50, 110, 10}},
    {20, EntryFieldControl, "", StyleNone, {126, 48, 54, 12}},
    {kLabel, StaticTextControl, "~Bottom margin", StyleNone, {12, 66, 110, 10}},
    {25, EntryFieldControl, "", StyleNone, {126, 64, 54, 12}},
    {kLabel, StaticTextControl, "Number of horizontal labels", StyleNone, {12, 84, 110, 10}},
    {30, EntryFieldControl, "", StyleNone, {126, 82, 54, 12}},
    {kLabel, StaticTextControl, "Number of vertical labels", StyleNone, {12, 102, 110, 10}},
    {35, EntryFieldControl, "", StyleNone, {126, 100, 54, 12}},
    {12, GroupBoxControl, "Label", StyleNone, {192, 4, 150, 86}},
    {kLabel, StaticTextControl, "~Left margin", StyleNone, {198, 18, 76, 10}},
    {40, EntryFieldControl, "", StyleNone, {278, 16, 58, 12}},
    {kLabel, StaticTextControl, "~Right margin", StyleNone, {198, 34, 76, 10}},
    {45, EntryFieldControl, "", StyleNone, {278, 32, 58, 12}},
    {kLabel, StaticTextControl, "~Top margin", StyleNone, {198, 50, 76, 10}},
    {50, EntryFieldControl, "", StyleNone, {278, 48, 58, 12}},
    {kLabel, StaticTextControl, "~Bottom margin", StyleNone, {198, 66, 76, 10}},
    {55, EntryFieldControl, "", StyleNone, {278, 64, 58, 12}},
    {70, CheckBoxControl, "~Center text horizzontally", StyleNone, {192, 96, 150, 12}},
    {75, CheckBoxControl, "C~enter text vertically", StyleNone, {192, 110, 150, 12}},
    {13, GroupBoxControl, "Character dimension", StyleNone, {6, 128, 336, 30}},
    {85, RadioButtonControl, "~10 points", StyleNone, {12, 142, 100, 12}},
    {90, RadioButtonControl, "1~2 points", StyleNone, {124, 142, 100, 12}},
    {80, RadioButtonControl, "Au~tomatic", StyleNone, {236, 142, 100, 12}},
    {1, PushButtonControl, "~Ok", StyleDefault, {6, 166, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 166, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {118, 166, 30, 14}},
};

// The ids don't follow the order on screen: the horizontal start label is 15 and stands above the
// vertical one, which is 10. Buttons 110, 120 and 130 name the subjects of templates 4048, 4052
// and 4051, but no row ties a button to a template, so the dialog's code has to make that link.
// The default button reads Print and still has id 1, the number of OK in other templates.
constexpr DialogControl kPrintLabels[] = {
    {11, GroupBoxControl, "Optimize first page print", StyleNone, {6, 4, 196, 66}},
    {kLabel, StaticTextControl, "First ~horizontal label", StyleNone, {12, 18, 120, 10}},
    {15, EntryFieldControl, "", StyleNone, {136, 16, 60, 12}},
    {kLabel, StaticTextControl, "First ~vertical label", StyleNone, {12, 34, 120, 10}},
    {10, EntryFieldControl, "", StyleNone, {136, 32, 60, 12}},
    {kLabel, StaticTextControl, "Nr. ~copies for each label", StyleNone, {12, 50, 120, 10}},
    {20, EntryFieldControl, "", StyleNone, {136, 48, 60, 12}},
    {110, PushButtonControl, "Set ~labels", StyleNone, {210, 6, 104, 14}},
    {120, PushButtonControl, "Select ~fields", StyleNone, {210, 24, 104, 14}},
    {130, PushButtonControl, "Printable ~area limits", StyleNone, {210, 42, 104, 14}},
    {100, PushButtonControl, "~Set printer", StyleNone, {210, 60, 104, 14}},
    {1, PushButtonControl, "~Print", StyleDefault, {6, 80, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 80, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {118, 80, 30, 14}},
};

// A summary to read before printing starts: the values are static texts, so the user can't edit
// them. Each has its own id, 10 to 60 in steps of ten, and an empty text to be set at run time,
// while the captions beside them share one id. A caption and its value have the same top, and the
// lines are 14 units apart.
constexpr DialogControl kLabelSession[] = {
    {kLabel, StaticTextControl, "Horizzontal page dimension", StyleNone, {8, 8, 130, 10}},
    {10, StaticTextControl, "", StyleNone, {142, 8, 70, 10}},
    {kLabel, StaticTextControl, "Vertical page dimension", StyleNone, {8, 22, 130, 10}},
    {20, StaticTextControl, "", StyleNone, {142, 22, 70, 10}},
    {kLabel, StaticTextControl, "Horizzontal label dimension", StyleNone, {8, 36, 130, 10}},
    {30, StaticTextControl, "", StyleNone, {142, 36, 70, 10}},
    {kLabel, StaticTextControl, "Vertical label dimension", StyleNone, {8, 50, 130, 10}},
    {40, StaticTextControl, "", StyleNone, {142, 50, 70, 10}},
    {kLabel, StaticTextControl, "Number of pages to be printed", StyleNone, {8, 64, 130, 10}},
    {50, StaticTextControl, "", StyleNone, {142, 64, 70, 10}},
    {kLabel, StaticTextControl, "Number of label to be printed", StyleNone, {8, 78, 130, 10}},
    {60, StaticTextControl, "", StyleNone, {142, 78, 70, 10}},
    {1, PushButtonControl, "~Print", StyleDefault, {8, 96, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 96, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 96, 30, 14}},
};

// Counted by id, the limits run top (10), left (20), bottom (30), right (40), whereas on screen
// bottom comes second and left third. Bind them by id, not by row. The hint under button 60 is one
// long text and needs the word-wrap style to fit its box of 120 by 40 units.
constexpr DialogControl kPrintableArea[] = {
    {11, GroupBoxControl, "Printable area limits", StyleNone, {6, 4, 140, 82}},
    {kLabel, StaticTextControl, "~Top", StyleNone, {12, 18, 56, 10}},
    {10, EntryFieldControl, "", StyleNone, {72, 16, 66, 12}},
    {kLabel, StaticTextControl, "~Bottom", StyleNone, {12, 34, 56, 10}},
    {30, EntryFieldControl, "", StyleNone, {72, 32, 66, 12}},
    {kLabel, StaticTextControl, "~Left", StyleNone, {12, 50, 56, 10}},
    {20, EntryFieldControl, "", StyleNone, {72, 48, 66, 12}},
    {kLabel, StaticTextControl, "~Right", StyleNone, {12, 66, 56, 10}},
    {40, EntryFieldControl, "", StyleNone, {72, 64, 66, 12}},
    {60, PushButtonControl, "~Check printable area", StyleNone, {152, 8, 120, 14}},
    {kLabel,
     StaticTextControl,
     "Get printable area limits by pressing Check printable area",
     StyleWordWrap,
     {152, 28, 120, 40}},
    {1, PushButtonControl, "~Ok", StyleDefault, {6, 94, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 94, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {118, 94, 30, 14}},
};

// Uses the numbers of the list-column dialog for the matching buttons: 60 takes a field, 70 a
// separator, 40 drops the last entry and 50 drops all. The kinds of the other controls differ,
// though: here 30 is a list box instead of an entry field, and the view (20) is a list box instead
// of a static text, so code written for one dialog can't fill the other unchanged.
constexpr DialogControl kLabelFields[] = {
    {kLabel, StaticTextControl, "Field list", StyleNone, {6, 4, 120, 10}},
    {10, ListBoxControl, "", StyleNone, {6, 16, 120, 100}},
    {60, PushButtonControl, "Ok ~field", StyleNone, {6, 120, 70, 14}},
    {kLabel, StaticTextControl, "Separator list", StyleNone, {134, 4, 110, 10}},
    {30, ListBoxControl, "", StyleNone, {134, 16, 110, 40}},
    {70, PushButtonControl, "Ok ~separator", StyleNone, {134, 60, 80, 14}},
    {kLabel, StaticTextControl, "Label view", StyleNone, {6, 140, 120, 10}},
    {20, ListBoxControl, "", StyleNone, {6, 152, 238, 60}},
    {40, PushButtonControl, "Cancel ~last field", StyleNone, {6, 216, 90, 14}},
    {50, PushButtonControl, "Cancel ~all", StyleNone, {102, 216, 70, 14}},
    {1, PushButtonControl, "~Ok", StyleDefault, {6, 238, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 238, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {118, 238, 30, 14}},
};

// Each height leaves 6 units under the lowest button. In 4048 the buttons start at 166 and are 14
// high, so they end at 180 of 186; in 6415 they end at 252 + 14 = 266 of 272. Keep to this when a
// row is added, or the buttons may fall outside the frame.
constexpr DialogResource kDirectoryDialogs[] = {
    {4048, "Set labels", DialogFrame, {348, 186}, kSetLabels},
    {4049, "Print labels", DialogFrame, {320, 100}, kPrintLabels},
    {4050, "Printing session data", DialogFrame, {220, 116}, kLabelSession},
    {4051, "Printing area limits", DialogFrame, {278, 114}, kPrintableArea},
    {4052, "Label fields selection", DialogFrame, {250, 258}, kLabelFields},
    {6400, "Basic worksheet data", DialogFrame, {272, 66}, kDirectoryData},
    {6415, "Select fields for list column", DialogFrame, {304, 272}, kListColumn},
};

} // namespace

// Registers the label dialogs 4048 to 4052 together with the two directory dialogs, so label
// printing depends on this call too.
void RegisterDirectoryDialogs() {
    ResourceRegistry::Instance().Dialogs().Add(kDirectoryDialogs);
}
