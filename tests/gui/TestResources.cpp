// The resources the kit's tests build their windows from.
#include "kit/base/Resources.h"
#include "kit/base/VirtualKey.h"
#include "tests/gui/GuiTestSupport.h"

namespace guitest {
namespace {

// Each place is left, top, width and height, in the dialog's own units. The lowest control ends at
// 90 + 14 = 104 and the rightmost at 88 + 60 = 148, inside the 160 by 110 of dialog 9001.
constexpr DialogControl kDialogControls[] = {
    {65535, StaticTextControl, "~Name", StyleNone, {4, 4, 40, 8}},
    {11, EntryFieldControl, "", StyleNone, {48, 4, 80, 12}},
    {12, RadioButtonControl, "~One", StyleNone, {4, 20, 40, 10}},
    {13, RadioButtonControl, "~Two", StyleNone, {48, 20, 40, 10}},
    {14, CheckBoxControl, "~Box", StyleNone, {4, 32, 40, 10}},
    {15, ListBoxControl, "", StyleNone, {4, 44, 80, 40}},
    {16, ComboBoxControl, "", StyleNone, {88, 44, 60, 12}},
    {17, StaticTextControl, "hidden", StyleHidden, {88, 60, 60, 8}},
    {1, PushButtonControl, "~OK", StyleDefault, {4, 90, 40, 14}},
    {3, PushButtonControl, "~?", StyleNone, {48, 90, 40, 14}},
};

// Group boxes whose mnemonics lead to the list that follows each.
constexpr DialogControl kGroupControls[] = {
    {65535, GroupBoxControl, "~First", StyleNone, {4, 4, 70, 30}},
    {21, ComboBoxControl, "", StyleNone, {8, 14, 60, 12}},
    {65535, GroupBoxControl, "~Second", StyleNone, {80, 4, 70, 30}},
    {22, ComboBoxControl, "", StyleNone, {84, 14, 60, 12}},
};

// A word-wrapping text in a control five rows high.
constexpr DialogControl kWrapControls[] = {
    {31, StaticTextControl, "Short text", StyleWordWrap, {4, 4, 100, 50}},
};

// A multi-line entry above a default button.
constexpr DialogControl kNotesControls[] = {
    {41, MultiLineEntryControl, "", StyleNone, {4, 4, 100, 30}},
    {1, PushButtonControl, "~OK", StyleDefault, {4, 40, 40, 14}},
};

// A size must hold all the controls of its table: 9005 is 110 by 60 for a text that ends at 104
// and 54. Enlarge a control and its dialog may have to grow too.
constexpr DialogResource kDialogs[] = {
    {9001, "Test dialog", DialogFrame, {160, 110}, kDialogControls},
    {9002, "", DialogPanel, {80, 40}, {}},
    {9003, "Sizable", DialogSizingBorder, {80, 40}, {}},
    {9004, "Groups", DialogFrame, {160, 40}, kGroupControls},
    {9005, "Wrapping", DialogFrame, {110, 60}, kWrapControls},
    {9006, "Notes", DialogFrame, {110, 60}, kNotesControls},
};

// The tree is written flat: MenuSubMenu goes one level down and MenuEnd one level up. Options and
// More reach depth 2, so two MenuEnd entries in a row bring it back to 0.
constexpr MenuEntry kMenu[] = {
    {MenuSubMenu, 0, "~File"},
    {MenuItem, 100, "~Open...\bCtrl + F12"},
    {MenuSeparator, 0, ""},
    {MenuItem, 101, "~Quit"},
    {MenuEnd},
    {MenuSubMenu, 0, "~Options"},
    {MenuItem, 200, "~Check me", MenuChecked},
    {MenuItem, 201, "~Off", MenuDisabled},
    {MenuSubMenu, 0, "~More"},
    {MenuItem, 210, "~Deep"},
    {MenuEnd},
    {MenuEnd},
};

constexpr MenuResource kMenus[] = {{9100, kMenu}};

// A key may come back with other modifiers, as '1' and VkEnter do. The table test leaves AccelLone
// out of its comparison, so a second VkPageUp entry without it would count as a duplicate.
constexpr AccelEntry kAccel[] = {
    {'1', AccelChar | AccelCtrl | AccelAlt, 3611},
    {'1', AccelChar | AccelCtrl, 3600},
    {VkEnter, 0, 3530},
    {VkNumEnter, 0, 3531},
    {VkEnter, AccelCtrl, 3177},
    {VkPageUp, AccelLone, 3524},
    {VkF12, AccelCtrl | AccelShift, 3160},
};

constexpr AccelResource kAccels[] = {{9200, kAccel}};

// Four rows of four characters, to match the size in kIcons; each character needs an entry in
// kPalette.
constexpr const char* kPointerRows[] = {"#..#", ".##.", ".##.", "#..#"};
constexpr PaletteEntry kPalette[] = {{'#', Color(0, 0, 0)}, {'.', Color(), 1}};
// Red is at the top left and blue at the top right. The painting test stretches this to 20 by 20
// at (100, 100), so each pixel becomes a 10 by 10 square: (102, 102) is red and (117, 102) blue.
constexpr const char* kBitmapRows[] = {"rb", "br"};
constexpr PaletteEntry kBitmapPalette[] = {{'r', Color(255, 0, 0)}, {'b', Color(0, 0, 255)}};

// The hot spot {1, 2} has two different coordinates, so swapping them would show.
constexpr ImageResource kIcons[] = {{9300, {4, 4}, kPointerRows, kPalette, {1, 2}}};
constexpr ImageResource kBitmaps[] = {{9400, {2, 2}, kBitmapRows, kBitmapPalette, {}}};

constexpr StringResource kStrings[] = {{9500, "Lumera"}};

} // namespace

// Must run before a test builds a window, menu or image from these ids. The tables have static
// storage, so they last as long as the registry can refer to them.
void RegisterTestResources() {
    ResourceRegistry& registry = ResourceRegistry::Instance();
    registry.Dialogs().Add(kDialogs);
    registry.Menus().Add(kMenus);
    registry.Accelerators().Add(kAccels);
    registry.Icons().Add(kIcons);
    registry.Bitmaps().Add(kBitmaps);
    registry.Strings().Add(kStrings);
}

} // namespace guitest
