/*
 * Lays out the grid window's command dialogs as constant data and hands them to the shared
 * resource registry. Each control row gives an id, a kind of control, a text, a style and a
 * rectangle of left, top, width and height, with the top counted downwards. One table then joins
 * each control array to a dialog number, title, frame and size, and the register function passes
 * on that table. No dialog is run here: the numbers and ids are the link to the code that fills
 * and reads the controls, so a changed id must change there as well.
 */
#include "resources/dialogs/SheetDialogs.h"

#include "kit/base/Resources.h"

namespace {

// Several labels in one dialog carry this id, so it cannot pick out one of them. A text that has
// to be set or changed at run time needs an id of its own, as the empty texts 12 to 17 of the
// creation data have.
constexpr int kLabel = kStaticLabelId;

// "Enter value": a prompt, the limits line under it and one entry.
constexpr DialogControl kValue[] = {
    {10, StaticTextControl, "", StyleNone, {8, 6, 184, 10}},
    {12, StaticTextControl, "", StyleNone, {8, 18, 184, 10}},
    {11, EntryFieldControl, "", StyleNone, {8, 30, 184, 12}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 50, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 50, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 50, 30, 14}},
};

// "Enter value" for a password: the entry does not show what is typed.
constexpr DialogControl kPassword[] = {
    {10, StaticTextControl, "", StyleNone, {8, 6, 184, 10}},
    {11, EntryFieldControl, "", StyleUnreadable, {8, 20, 184, 12}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 40, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 40, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 40, 30, 14}},
};

// "Enter cell value": a sizable dialog whose entry fills all but the button row.
constexpr DialogControl kCellValue[] = {
    {11, MultiLineEntryControl, "", StyleWordWrap | StyleVertScroll | StyleIgnoreTab, {4, 4, 232, 80}},
    {1, PushButtonControl, "~OK", StyleDefault, {4, 90, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {60, 90, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {116, 90, 30, 14}},
};

// A label and its entry end at the same height: the first label runs from 8 to 18 (8 + 10), its
// entry from 6 to 18 (6 + 12). The import, page layout, setup and search dialogs use the same
// offset, so move a row by changing both tops equally. The entries are 12 and 14, not consecutive
// numbers.
constexpr DialogControl kBasicData[] = {
    {kLabel, StaticTextControl, "Header ~1", StyleNone, {8, 8, 48, 10}},
    {12, EntryFieldControl, "", StyleNone, {60, 6, 172, 12}},
    {kLabel, StaticTextControl, "Header ~2", StyleNone, {8, 26, 48, 10}},
    {14, EntryFieldControl, "", StyleNone, {60, 24, 172, 12}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 46, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 46, 50, 14}},
    {3, PushButtonControl, "?", StyleNone, {120, 46, 30, 14}},
};

// For reading only: the values 12 to 17 are static texts, empty until they are filled in, and
// there is no Cancel button because nothing can be entered. Rows are 12 units apart, so the sixth
// value stands at 6 + 5 * 12 = 66.
constexpr DialogControl kCreationData[] = {
    {kLabel, StaticTextControl, "Creation date", StyleNone, {8, 6, 64, 10}},
    {12, StaticTextControl, "", StyleNone, {76, 6, 80, 10}},
    {kLabel, StaticTextControl, "Creation time", StyleNone, {8, 18, 64, 10}},
    {13, StaticTextControl, "", StyleNone, {76, 18, 80, 10}},
    {kLabel, StaticTextControl, "Sole number", StyleNone, {8, 30, 64, 10}},
    {14, StaticTextControl, "", StyleNone, {76, 30, 80, 10}},
    {kLabel, StaticTextControl, "Group", StyleNone, {8, 42, 64, 10}},
    {15, StaticTextControl, "", StyleNone, {76, 42, 80, 10}},
    {kLabel, StaticTextControl, "Application", StyleNone, {8, 54, 64, 10}},
    {16, StaticTextControl, "", StyleNone, {76, 54, 80, 10}},
    {kLabel, StaticTextControl, "Version", StyleNone, {8, 66, 64, 10}},
    {17, StaticTextControl, "", StyleNone, {76, 66, 80, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 84, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {64, 84, 30, 14}},
};

// Check box 16 starts both hidden and disabled, so a caller that wants to offer it has to undo
// both styles; showing it alone would leave it unusable. It still keeps its place in the layout,
// from 132 to 256, the same right edge as the Browse button (212 + 44).
constexpr DialogControl kImportExport[] = {
    {kLabel, StaticTextControl, "~Record name", StyleNone, {8, 8, 56, 10}},
    {11, EntryFieldControl, "", StyleNone, {68, 6, 140, 12}},
    {14, PushButtonControl, "~Browse", StyleNone, {212, 5, 44, 14}},
    {kLabel, StaticTextControl, "~Format", StyleNone, {8, 26, 56, 10}},
    {13, ComboBoxControl, "", StyleNone, {68, 24, 140, 12}},
    {15, CheckBoxControl, "~Selected lines only", StyleNone, {8, 44, 120, 10}},
    {16, CheckBoxControl, "~DOS and OS/2 characters", StyleHidden | StyleDisabled, {132, 44, 124, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 62, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 62, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 62, 30, 14}},
};

// The ids have gaps that a loop must not step over blindly: the margin entries are 16, 18 and 20,
// but the bottom one is 30, and the check boxes leave out 33 and 37. With so many controls the
// mnemonic letters after the tildes are nearly used up; they differ throughout the dialog, which
// is why some sit inside a word, as in "te~xt" and "n~umbers". Pick an unused letter for a new
// control. The nine check boxes stand 12 units apart, and the last ends at 158, inside the frame
// that ends at 166.
constexpr DialogControl kPageLayout[] = {
    {10, StaticTextControl, "Header ~1", StyleNone, {8, 8, 44, 10}},
    {11, EntryFieldControl, "", StyleNone, {56, 6, 192, 12}},
    {12, StaticTextControl, "Header ~2", StyleNone, {8, 24, 44, 10}},
    {13, EntryFieldControl, "", StyleNone, {56, 22, 192, 12}},
    {14, GroupBoxControl, "Margins", StyleNone, {8, 40, 112, 76}},
    {kLabel, StaticTextControl, "~Left", StyleNone, {14, 54, 40, 10}},
    {16, EntryFieldControl, "", StyleNone, {58, 52, 56, 12}},
    {kLabel, StaticTextControl, "~Right", StyleNone, {14, 70, 40, 10}},
    {18, EntryFieldControl, "", StyleNone, {58, 68, 56, 12}},
    {kLabel, StaticTextControl, "~Top", StyleNone, {14, 86, 40, 10}},
    {20, EntryFieldControl, "", StyleNone, {58, 84, 56, 12}},
    {kLabel, StaticTextControl, "~Bottom", StyleNone, {14, 102, 40, 10}},
    {30, EntryFieldControl, "", StyleNone, {58, 100, 56, 12}},
    {31, GroupBoxControl, "Enclose in printout", StyleNone, {128, 40, 120, 126}},
    {32, CheckBoxControl, "~Worksheet header", StyleNone, {134, 52, 108, 10}},
    {34, CheckBoxControl, "Table ~header", StyleNone, {134, 64, 108, 10}},
    {35, CheckBoxControl, "Worksheet te~xt", StyleNone, {134, 76, 108, 10}},
    {36, CheckBoxControl, "Colu~mn headers", StyleNone, {134, 88, 108, 10}},
    {38, CheckBoxControl, "Page ~numbers", StyleNone, {134, 100, 108, 10}},
    {39, CheckBoxControl, "~Printout time", StyleNone, {134, 112, 108, 10}},
    {40, CheckBoxControl, "Printout ~date", StyleNone, {134, 124, 108, 10}},
    {41, CheckBoxControl, "Line n~umbers", StyleNone, {134, 136, 108, 10}},
    {42, CheckBoxControl, "~Grid", StyleNone, {134, 148, 108, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 174, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {62, 174, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {116, 174, 30, 14}},
    {44, PushButtonControl, "~Standard values", StyleNone, {168, 174, 80, 14}},
};

// The ids do not follow the order on the screen: from top to bottom the entries are 12, 10, 15 and
// 11. Entry 15 belongs to check box 14 on its left, and the text "minutes" completes the phrase on
// its right, starting 4 units after the entry (92 + 40 + 4 = 136).
constexpr DialogControl kSetup[] = {
    {kLabel, StaticTextControl, "~Decimal for amounts of new worksheets", StyleNone, {8, 8, 160, 10}},
    {12, EntryFieldControl, "", StyleNone, {172, 6, 40, 12}},
    {kLabel, StaticTextControl, "~Maximum number of undo operations", StyleNone, {8, 24, 160, 10}},
    {10, EntryFieldControl, "", StyleNone, {172, 22, 40, 12}},
    {14, CheckBoxControl, "~Autosave every", StyleNone, {8, 40, 80, 10}},
    {15, EntryFieldControl, "", StyleNone, {92, 38, 40, 12}},
    {kLabel, StaticTextControl, "minutes", StyleNone, {136, 40, 40, 10}},
    {13, CheckBoxControl, "Create ~backup copy", StyleNone, {8, 56, 120, 10}},
    {kLabel, StaticTextControl, "~Family and type of characters", StyleNone, {8, 72, 120, 10}},
    {11, EntryFieldControl, "", StyleNone, {132, 70, 120, 12}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 90, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 90, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 90, 30, 14}},
};

// The default button is Search with id 10, and no control has id 1, so code that waits for the
// usual OK id gets nothing from this dialog. Cancel and help keep 2 and 3 as elsewhere. The two
// prompts have ids of their own, 14 and 15, instead of the shared label id, so they can be
// addressed one by one.
constexpr DialogControl kSearch[] = {
    {14, StaticTextControl, "Search ~text:", StyleNone, {8, 8, 60, 10}},
    {16, EntryFieldControl, "", StyleNone, {72, 6, 176, 12}},
    {15, StaticTextControl, "Replace wit~h:", StyleNone, {8, 24, 60, 10}},
    {17, EntryFieldControl, "", StyleNone, {72, 22, 176, 12}},
    {18, CheckBoxControl, "~Whole word only", StyleNone, {8, 40, 116, 10}},
    {20, CheckBoxControl, "Selected ~field only", StyleNone, {128, 40, 120, 10}},
    {19, CheckBoxControl, "~Upper = lower case", StyleNone, {8, 52, 116, 10}},
    {10, PushButtonControl, "~Search", StyleDefault, {8, 70, 44, 14}},
    {11, PushButtonControl, "~Replace", StyleNone, {56, 70, 44, 14}},
    {12, PushButtonControl, "Replace ~all", StyleNone, {104, 70, 52, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {160, 70, 44, 14}},
    {3, PushButtonControl, "~?", StyleNone, {208, 70, 30, 14}},
};

// The ids follow a pattern: for key n, counted from 0, the combo box is 14 + n, the ascending
// button 17 + n and the descending button 20 + n. The third key (n = 2) thus has 16, 19 and 22.
// Columns are 88 units apart, at 8, 96 and 184. The same two captions occur three times, so each
// copy marks another letter: A, e and i for ascending, D, n and g for descending.
constexpr DialogControl kSort[] = {
    {kLabel, GroupBoxControl, "~First key", StyleNone, {8, 4, 84, 68}},
    {14, ComboBoxControl, "", StyleNone, {14, 16, 72, 12}},
    {17, RadioButtonControl, "~Ascending", StyleNone, {14, 34, 72, 10}},
    {20, RadioButtonControl, "~Descending", StyleNone, {14, 48, 72, 10}},
    {kLabel, GroupBoxControl, "~Second key", StyleNone, {96, 4, 84, 68}},
    {15, ComboBoxControl, "", StyleNone, {102, 16, 72, 12}},
    {18, RadioButtonControl, "Asc~ending", StyleNone, {102, 34, 72, 10}},
    {21, RadioButtonControl, "Desce~nding", StyleNone, {102, 48, 72, 10}},
    {kLabel, GroupBoxControl, "~Third key", StyleNone, {184, 4, 84, 68}},
    {16, ComboBoxControl, "", StyleNone, {190, 16, 72, 12}},
    {19, RadioButtonControl, "Ascend~ing", StyleNone, {190, 34, 72, 10}},
    {22, RadioButtonControl, "Descendin~g", StyleNone, {190, 48, 72, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 80, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 80, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 80, 30, 14}},
};

// The three controls of the condition share one row without labels, 4 units apart: 8 + 88 + 4 =
// 100 and 100 + 44 + 4 = 148. The combo boxes come without entries in the template, so their lists
// have to be filled before the dialog is of use.
constexpr DialogControl kExtraction[] = {
    {10, ComboBoxControl, "", StyleNone, {8, 8, 88, 12}},
    {11, ComboBoxControl, "", StyleNone, {100, 8, 44, 12}},
    {12, EntryFieldControl, "", StyleNone, {148, 8, 100, 12}},
    {13, CheckBoxControl, "~Upper = lower case", StyleNone, {8, 28, 120, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 46, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 46, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 46, 30, 14}},
};

// The buttons are listed from top to bottom, which is not the order of their ids: 16, 13, 14, 15,
// 17, then 11 and 12 side by side. The list's label marks its "s" because "Add ~field" already
// uses the F.
constexpr DialogControl kFields[] = {
    {kLabel, StaticTextControl, "Field~s list ", StyleNone, {8, 4, 120, 10}},
    {10, ListBoxControl, "", StyleNone, {8, 16, 120, 128}},
    {16, PushButtonControl, "Change ~attributes", StyleNone, {136, 16, 84, 14}},
    {13, PushButtonControl, "Change ~data", StyleNone, {136, 34, 84, 14}},
    {14, PushButtonControl, "Add ~field", StyleNone, {136, 52, 84, 14}},
    {15, PushButtonControl, "~Erase field", StyleNone, {136, 70, 84, 14}},
    {17, PushButtonControl, "~Page format", StyleNone, {136, 88, 84, 14}},
    {11, PushButtonControl, "~UP", StyleNone, {136, 112, 40, 14}},
    {12, PushButtonControl, "DOW~N", StyleNone, {180, 112, 40, 14}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 152, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 152, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 152, 30, 14}},
};

// Built like the fields dialog, with the list again as 10, but the button ids mean other things:
// "Page format" is 14 here and 17 there, and 11 is "Add" here and "UP" there. Code for one dialog
// must not borrow the ids of the other.
constexpr DialogControl kViews[] = {
    {kLabel, StaticTextControl, "~Field list manager", StyleNone, {8, 4, 120, 10}},
    {10, ListBoxControl, "", StyleNone, {8, 16, 120, 104}},
    {15, PushButtonControl, "Show ~display", StyleNone, {136, 16, 72, 14}},
    {11, PushButtonControl, "~Add", StyleNone, {136, 34, 72, 14}},
    {12, PushButtonControl, "De~lete", StyleNone, {136, 52, 72, 14}},
    {13, PushButtonControl, "Change ~name", StyleNone, {136, 70, 72, 14}},
    {14, PushButtonControl, "~Page format", StyleNone, {136, 88, 72, 14}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 128, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 128, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 128, 30, 14}},
};

// The size of a dialog follows from its controls: the rightmost edge plus 8 and the bottom of the
// buttons plus 6. For 4023 that is 8 + 184 + 8 = 200 by 50 + 14 + 6 = 70. The sizable dialog 4044
// uses 4 for both margins. A control row added at the bottom therefore needs a larger height here
// too. The rows are not sorted by number, and 4023 and 1226 have the same title, so only the
// number tells those two apart.
constexpr DialogResource kSheetDialogs[] = {
    {4023, "Enter value", DialogFrame, {200, 70}, kValue},
    {1226, "Enter value", DialogFrame, {200, 60}, kPassword},
    {4044, "Enter cell value", DialogSizingBorder, {240, 108}, kCellValue},
    {4024, "Worksheet basic data", DialogFrame, {240, 66}, kBasicData},
    {4025, "Worksheet creation data", DialogFrame, {164, 104}, kCreationData},
    {4026, "Import data", DialogFrame, {264, 82}, kImportExport},
    {4030, "Page layout", DialogFrame, {256, 194}, kPageLayout},
    {4032, "Basic setup", DialogFrame, {260, 110}, kSetup},
    {4031, "Search", DialogFrame, {256, 90}, kSearch},
    {4035, "Sort fields", DialogFrame, {276, 100}, kSort},
    {4036, "Extraction definition", DialogFrame, {256, 66}, kExtraction},
    {4034, "Fields definition ", DialogFrame, {228, 172}, kFields},
    {4033, "Field display manager", DialogFrame, {216, 148}, kViews},
};

} // namespace

void RegisterSheetDialogs() {
    // The table and the arrays it names have static storage, so they stay valid after this call.
    // The whole table is passed, so a new row in it needs no change here.
    ResourceRegistry::Instance().Dialogs().Add(kSheetDialogs);
}
