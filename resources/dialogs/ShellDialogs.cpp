/*
 * Describes the shell's general dialogs as constant control arrays and adds them to the registry's
 * dialog collection in one call. The table at the end pairs each array with its number, title,
 * frame and size; the information box and the banner are complete as they stand, while the message
 * text and the rounding entry start empty.
 */
#include "resources/dialogs/ShellDialogs.h"

#include "kit/base/Resources.h"

namespace {

// Private to this file, like the arrays below, so the sheet dialogs can use the same name.
constexpr int kLabel = kStaticLabelId;

// The banner: the picture fills the left third, the product's information the rest.
constexpr DialogControl kBannerControls[] = {
    {1, PushButtonControl, "~OK", StyleHidden, {150, 92, 40, 14}},
    {kLabel, StaticTextControl, "Lumera", StyleCenter, {76, 10, 140, 10}},
    {kLabel, StaticTextControl, "Version 1.0", StyleCenter, {76, 24, 140, 8}},
    {kLabel, StaticTextControl, "Bookkeeping on worksheets", StyleCenter, {76, 38, 140, 8}},
    {kLabel, StaticTextControl, "Accounts, cash book, offers,", StyleCenter, {76, 52, 140, 8}},
    {kLabel, StaticTextControl, "directories and VAT reports", StyleCenter, {76, 62, 140, 8}},
    {kLabel, StaticTextControl, "Free software for Linux", StyleCenter, {76, 76, 140, 8}},
};

// One static text per line and no word wrap, so a long sentence is split by hand, as at 72 and 82.
// The version text also stands in the banner's controls; change both together.
constexpr DialogControl kInfoControls[] = {
    {kLabel, StaticTextControl, "Lumera", StyleCenter, {8, 6, 204, 10}},
    {kLabel, StaticTextControl, "Version 1.0", StyleCenter, {8, 18, 204, 8}},
    {kLabel, StaticTextControl, "Bookkeeping on worksheets for Linux", StyleCenter, {8, 28, 204, 8}},
    {kLabel, StaticTextControl, "Double entry and multicurrency accounting", StyleNone, {8, 42, 204, 8}},
    {kLabel, StaticTextControl, "Single entry accounting and cash book", StyleNone, {8, 52, 204, 8}},
    {kLabel, StaticTextControl, "Offers and pricing", StyleNone, {8, 62, 204, 8}},
    {kLabel, StaticTextControl, "Addresses, document store, library, to do list", StyleNone, {8, 72, 204, 8}},
    {kLabel, StaticTextControl, "and bill listing, with labels and print merge", StyleNone, {8, 82, 204, 8}},
    {kLabel, StaticTextControl, "VAT report from the accountings", StyleNone, {8, 92, 204, 8}},
    {kLabel, StaticTextControl, "Settings in the user's configuration folder", StyleNone, {8, 106, 204, 8}},
    {kLabel, StaticTextControl, "Help: F1 in every window and dialog", StyleNone, {8, 116, 204, 8}},
    {1, PushButtonControl, "~OK", StyleDefault, {90, 130, 40, 14}},
};

// The text wraps within 224 by 40 units and ends at 46, above the buttons at 52; a longer message
// needs a taller field and dialog.
constexpr DialogControl kMessageControls[] = {
    {10, StaticTextControl, "", StyleWordWrap, {8, 6, 224, 40}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 52, 50, 14}},
    {11, PushButtonControl, "~Do not warn", StyleNone, {64, 52, 70, 14}},
    {3, PushButtonControl, "~?", StyleNone, {140, 52, 40, 14}},
};

// The kinds have consecutive ids, so the choice is the id minus 12: 0 for Nearer, 1 for Defect, 2
// for Excess.
constexpr DialogControl kRoundUpControls[] = {
    {30, StaticTextControl, "RoundUp unit (ex. 0,05)", StyleNone, {8, 8, 96, 8}},
    {11, EntryFieldControl, "", StyleNone, {108, 6, 60, 12}},
    {52, GroupBoxControl, "RoundUp kind", StyleNone, {6, 24, 164, 48}},
    {12, RadioButtonControl, "Nearer", StyleNone, {14, 34, 80, 10}},
    {13, RadioButtonControl, "Defect", StyleNone, {14, 46, 80, 10}},
    {14, RadioButtonControl, "Excess", StyleNone, {14, 58, 80, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {6, 80, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 80, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {118, 80, 50, 14}},
};

// 4006 is the exception: a panel instead of a frame, with an empty control list, so there is no
// control in it to look up or press.
constexpr DialogResource kShellDialogs[] = {
    {4000, "Lumera", DialogFrame, {220, 150}, kInfoControls},
    {4001, "", DialogFrame, {220, 112}, kBannerControls},
    {4006, "", DialogPanel, {10, 35}, {}},
    {4015, "Lumera Message", DialogFrame, {240, 72}, kMessageControls},
    {4046, "RoundUp amounts", DialogFrame, {176, 100}, kRoundUpControls},
};

} // namespace

void RegisterShellDialogs() {
    // Adds to the same collection as the sheet dialogs, so a new dialog needs a number that
    // neither table uses.
    ResourceRegistry::Instance().Dialogs().Add(kShellDialogs);
}
