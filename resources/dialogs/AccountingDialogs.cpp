/*
 * Lays out, as constant data, the six dialogs in which an accounting worksheet's basic data or a
 * balance period is entered, and hands them to the kit's registry. The rows of one control table
 * make up one dialog: id, kind, text, style and a box of left, top, width and height, with top
 * counted downwards. The closing table joins each control table to a dialog id, title, frame kind
 * and size, and the one function passes that table on. Nothing here reads or checks what the user
 * types; code that runs a dialog reaches its controls by their ids.
 */
#include "resources/dialogs/AccountingDialogs.h"

#include "kit/base/Resources.h"

namespace {

// One id shared by the fixed captions of these dialogs. Several rows of the same dialog carry it,
// so it can't single out one caption; a text that code has to fill or change needs an id of its
// own. Each caption stands directly before its entry field, so move the two rows together.
constexpr int kLabel = kStaticLabelId;

// The two headers, the report charts, the VAT accounts and the VAT switch, with the button of the
// introduction to double entry.
constexpr DialogControl kDoubleEntryData[] = {
    {kLabel, StaticTextControl, "Accounting header ~1", StyleNone, {8, 8, 92, 10}},
    {12, EntryFieldControl, "", StyleNone, {104, 6, 180, 12}},
    {kLabel, StaticTextControl, "Accounting header ~2", StyleNone, {8, 26, 92, 10}},
    {14, EntryFieldControl, "", StyleNone, {104, 24, 180, 12}},
    {kLabel, StaticTextControl, "File report ~1", StyleNone, {8, 46, 92, 10}},
    {20, EntryFieldControl, "", StyleNone, {104, 44, 180, 12}},
    {kLabel, StaticTextControl, "File report ~2", StyleNone, {8, 64, 92, 10}},
    {21, EntryFieldControl, "", StyleNone, {104, 62, 180, 12}},
    {kLabel, StaticTextControl, "VAT ~Debit account ", StyleNone, {8, 84, 92, 10}},
    {22, EntryFieldControl, "", StyleNone, {104, 82, 80, 12}},
    {kLabel, StaticTextControl, "VAT ~Credit account ", StyleNone, {8, 102, 92, 10}},
    {23, EntryFieldControl, "", StyleNone, {104, 100, 80, 12}},
    {24, RadioButtonControl, "VAT enclosed in price", StyleNone, {8, 122, 140, 10}},
    {25, RadioButtonControl, "VAT NOT enclosed in price", StyleNone, {150, 122, 140, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 144, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 144, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 144, 30, 14}},
    {11, PushButtonControl, "~Quick introduction to double accounting", StyleNone, {8, 164, 276, 14}},
};

// The cash book's: the two headers, its VAT account and the VAT switch.
constexpr DialogControl kCashBookData[] = {
    {kLabel, StaticTextControl, "Header ~1", StyleNone, {8, 8, 70, 10}},
    {12, EntryFieldControl, "", StyleNone, {82, 6, 180, 12}},
    {kLabel, StaticTextControl, "Header ~2", StyleNone, {8, 26, 70, 10}},
    {14, EntryFieldControl, "", StyleNone, {82, 24, 180, 12}},
    {kLabel, StaticTextControl, "~VAT account", StyleNone, {8, 46, 70, 10}},
    {20, EntryFieldControl, "", StyleNone, {82, 44, 80, 12}},
    {21, RadioButtonControl, "VAT in price enclosed", StyleNone, {8, 66, 124, 10}},
    {22, RadioButtonControl, "VAT ~NOT enclosed in price", StyleNone, {136, 66, 130, 10}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 88, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 88, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 88, 30, 14}},
};

// The multicurrency's: the double entry's fields, then the basic currency and the exchange
// income and loss accounts (26 to 28), with the button of the introduction.
constexpr DialogControl kMulticurrencyData[] = {
    {kLabel, StaticTextControl, "Accounting header ~1", StyleNone, {8, 8, 92, 10}},
    {12, EntryFieldControl, "", StyleNone, {104, 6, 180, 12}},
    {kLabel, StaticTextControl, "Accounting header ~2", StyleNone, {8, 26, 92, 10}},
    {14, EntryFieldControl, "", StyleNone, {104, 24, 180, 12}},
    {kLabel, StaticTextControl, "Calculation report ~1", StyleNone, {8, 46, 92, 10}},
    {20, EntryFieldControl, "", StyleNone, {104, 44, 180, 12}},
    {kLabel, StaticTextControl, "Calculation report ~2", StyleNone, {8, 64, 92, 10}},
    {21, EntryFieldControl, "", StyleNone, {104, 62, 180, 12}},
    {kLabel, StaticTextControl, "VAT ~Debit account", StyleNone, {8, 84, 92, 10}},
    {22, EntryFieldControl, "", StyleNone, {104, 82, 80, 12}},
    {kLabel, StaticTextControl, "VAT ~Credit account", StyleNone, {8, 102, 92, 10}},
    {23, EntryFieldControl, "", StyleNone, {104, 100, 80, 12}},
    {24, RadioButtonControl, "VAT in price enclo~sed", StyleNone, {8, 122, 140, 10}},
    {25, RadioButtonControl, "VAT NO~Tin price enclosed", StyleNone, {150, 122, 140, 10}},
    {kLabel, StaticTextControl, "Basic c~urrency", StyleNone, {8, 142, 92, 10}},
    {26, EntryFieldControl, "", StyleNone, {104, 140, 80, 12}},
    {kLabel, StaticTextControl, "Exchange ~income account", StyleNone, {8, 160, 92, 10}},
    {27, EntryFieldControl, "", StyleNone, {104, 158, 80, 12}},
    {kLabel, StaticTextControl, "Exchange ~loss account", StyleNone, {8, 178, 92, 10}},
    {28, EntryFieldControl, "", StyleNone, {104, 176, 80, 12}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 198, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 198, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 198, 30, 14}},
    {11, PushButtonControl, "~Quick introduction", StyleNone, {8, 218, 276, 14}},
};

// The single entry's: the two headers, its VAT account, the VAT switch and the introduction.
constexpr DialogControl kSingleEntryData[] = {
    {kLabel, StaticTextControl, "Accounting header ~1", StyleNone, {8, 8, 90, 10}},
    {12, EntryFieldControl, "", StyleNone, {102, 6, 180, 12}},
    {kLabel, StaticTextControl, "Accounting header ~2", StyleNone, {8, 26, 90, 10}},
    {14, EntryFieldControl, "", StyleNone, {102, 24, 180, 12}},
    {kLabel, StaticTextControl, "~VAT account", StyleNone, {8, 46, 90, 10}},
    {20, EntryFieldControl, "", StyleNone, {102, 44, 80, 12}},
    {21, RadioButtonControl, "VAT ~enclosed in price", StyleNone, {8, 66, 134, 10}},
    {22, RadioButtonControl, "VAT ~NOT enclosed in price", StyleNone, {146, 66, 136, 10}},
    {11, PushButtonControl, "~Quick introduction to single entry accounting worksheet", StyleNone, {8, 86, 274, 14}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 108, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 108, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 108, 30, 14}},
};

// The period of the balance period command: the beginning and the end date, both included.
constexpr DialogControl kBalancePeriod[] = {
    {kLabel, StaticTextControl, "~Beginning date (enclosed)", StyleNone, {8, 8, 104, 10}},
    {10, EntryFieldControl, "", StyleNone, {116, 6, 60, 12}},
    {kLabel, StaticTextControl, "~End date (enclosed)", StyleNone, {8, 26, 104, 10}},
    {11, EntryFieldControl, "", StyleNone, {116, 24, 60, 12}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 46, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 46, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 46, 30, 14}},
};

// The multicurrency's period: the same entries under its own labels.
constexpr DialogControl kMulticurrencyPeriod[] = {
    {kLabel, StaticTextControl, "B~eginning date (enclosed)", StyleNone, {8, 8, 104, 10}},
    {10, EntryFieldControl, "", StyleNone, {116, 6, 60, 12}},
    {kLabel, StaticTextControl, "En~ding date (enclosed)", StyleNone, {8, 26, 104, 10}},
    {11, EntryFieldControl, "", StyleNone, {116, 24, 60, 12}},
    {1, PushButtonControl, "~OK", StyleDefault, {8, 46, 50, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {64, 46, 50, 14}},
    {3, PushButtonControl, "~?", StyleNone, {120, 46, 30, 14}},
};

// A control number has a meaning only inside its own template. In 5000 and 6100 the numbers 20 and
// 21 are the report headings, 22 and 23 the VAT accounts, 24 and 25 the VAT switch; in 6000 and
// 5600 number 20 is the one VAT account and 21 and 22 are the switch. Code shared by the
// accountings must pick its numbers by dialog. The size has to grow with the controls: in 5000 the
// last button starts at 164 and is 14 high, so it ends at 178 and leaves 8 of the 186 units.
constexpr DialogResource kAccountingDialogs[] = {
    {5000, "Basic worksheet data", DialogFrame, {292, 186}, kDoubleEntryData},
    {5001, "Compute balance period", DialogFrame, {184, 68}, kBalancePeriod},
    {6000, "Basic worksheet data", DialogFrame, {272, 110}, kCashBookData},
    {6100, "Basic worksheet data", DialogFrame, {292, 240}, kMulticurrencyData},
    {6101, "Compute period balance", DialogFrame, {184, 68}, kMulticurrencyPeriod},
    {5600, "Basic data", DialogFrame, {292, 130}, kSingleEntryData},
};

} // namespace

// Has to run before one of these dialogs is looked up by its id. The tables are constants at
// namespace scope and live as long as the program, so they stay valid whether the registry copies
// the rows or only points to them. A template added to the table above is registered with no
// change here.
void RegisterAccountingDialogs() {
    // Dialogs() is a different part of the registry from Accelerators(), so an id in this table
    // has to be unique among the dialogs, not among all resources.
    ResourceRegistry::Instance().Dialogs().Add(kAccountingDialogs);
}
