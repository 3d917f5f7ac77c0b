/*
 * Defines the application menus of five kinds of accounting as constant tables and adds them to
 * the registry in one call. An entry joins a command number to its text; a separator gives
 * neither. One number can mean different commands: 5005 is the income balance sheet in the double
 * entry's menu and the category form in the cash book's, so a handler has to know which
 * application it serves. In the texts \b is the 0x08 byte; written as \x08 it would take the F and
 * the 9 of F9 as further hex digits.
 */
#include "resources/menus/AccountingMenus.h"

#include "kit/base/Resources.h"

namespace {

// The keys of F9 and Shift+F9 follow a 0x08 byte; the menu bar replaces them with the keys the
// grid windows really use.
constexpr MenuEntry kDoubleEntryMenu1[] = {
    {MenuItem, 5002, "Account ~form..."},
    {MenuItem, 5003, "Print ~all forms..."},
    {MenuSeparator},
    {MenuItem, 3609, "~Compute accounts totals\bF9"},
    {MenuItem, 5005, "Income ~balance-sheet"},
    {MenuItem, 5006, "Calculate report ~1"},
    {MenuItem, 5007, "Calculate report ~2"},
    {MenuSeparator},
    {MenuItem, 5008, "~Update matches"},
    {MenuItem, 5009, "~Calculate period..."},
    {MenuSeparator},
    {MenuItem, 3610, "~Recalculate accounting\bShift+F9"},
    {MenuItem, 5004, "~Search difference"},
    {MenuItem, 5021, "Search ~duplicate accounts"},
};

// Its numbers do not overlap with those of the first menu, so one handler can serve both without
// asking which menu a command came from: 5021 stands there, 5020 and 5022 here. The totals (3609)
// and the full recalculation (3610) are found only in the first.
constexpr MenuEntry kDoubleEntryMenu2[] = {
    {MenuItem, 5020, "~Sort records by date"},
    {MenuItem, 5027, "S~how expiring dates"},
    {MenuItem, 5028, "Recording ~examples"},
    {MenuSeparator},
    {MenuItem, 5025, "~Lock lines..."},
    {MenuSeparator},
    {MenuItem, 5022, "Combine two ~accountings..."},
    {MenuItem, 5026, "~Create closing recordings..."},
    {MenuItem, 5024, "~Get opened balances..."},
    {MenuItem, 5023, "New and ~carry balances..."},
};

// The cash book's keys are named as its resource has always named them; the bar shows the keys
// of the grid windows instead.
constexpr MenuEntry kCashBookMenu[] = {
    {MenuItem, 5005, "Category ~form..."},
    {MenuItem, 5010, "~Recording examples"},
    {MenuSeparator},
    {MenuItem, 5007, "~Print all categories forms..."},
    {MenuSeparator},
    {MenuItem, 3609, "Re~compute balance and totals\bF9"},
    {MenuItem, 3610, "Reco~mpute all\bMaiusc+F9"},
    {MenuSeparator},
    {MenuItem, 5004, "~Sort recordings by date"},
    {MenuItem, 5009, "~Lock recordings..."},
};

// The VAT report's menu.
constexpr MenuEntry kVatReportMenu[] = {
    {MenuItem, 6700, "~Sort records by date"},
    {MenuItem, 6701, "~Transactions Example"},
    {MenuSeparator},
    {MenuItem, 6702, "Code ~form..."},
    {MenuItem, 6703, "~Print all code forms..."},
    {MenuSeparator},
    {MenuItem, 6704, "~Expand totals"},
    {MenuItem, 6705, "T~otals for the declaration"},
    {MenuSeparator},
    {MenuItem, 3609, "Recompute ~totals\bF9"},
    {MenuItem, 3610, "Recomp~ute all\bMaiusc+F9"},
    {MenuSeparator},
    {MenuItem, 6706, "~Load accounting records"},
};

// The multicurrency accounting's MultiCurrency 1 and 2.
constexpr MenuEntry kMulticurrencyMenu1[] = {
    {MenuItem, 5002, "Account ~form..."},
    {MenuItem, 5003, "Print ~all forms..."},
    {MenuSeparator},
    {MenuItem, 3609, "Calculate accounts ~total\bF9"},
    {MenuItem, 5005, "Income ~balance-sheet"},
    {MenuItem, 5006, "Calculate report ~1"},
    {MenuItem, 5007, "Calculate report ~2"},
    {MenuSeparator},
    {MenuItem, 5008, "~Update matches"},
    {MenuItem, 5009, "~Calculate period..."},
    {MenuSeparator},
    {MenuItem, 3610, "~Recalculate accounting\bShift+F9"},
    {MenuItem, 5004, "~Search difference"},
    {MenuItem, 5021, "Search ~duplicate accounts"},
};

// The numbers and their order are those of the double entry's second menu, with 5010 put in
// between 5026 and 5024. Texts can differ for one number, such as Combine and Merge for 5022, so
// code must go by the number.
constexpr MenuEntry kMulticurrencyMenu2[] = {
    {MenuItem, 5020, "~Sort records by date"},
    {MenuItem, 5027, "Show e~xpiring dates"},
    {MenuItem, 5028, "Recording ~examples"},
    {MenuSeparator},
    {MenuItem, 5025, "~Lock lines..."},
    {MenuSeparator},
    {MenuItem, 5022, "Merge two ~accountings..."},
    {MenuItem, 5026, "Create ~closing records..."},
    {MenuItem, 5010, "Create exchange diff. transactions..."},
    {MenuItem, 5024, "~Carry aperture balances..."},
    {MenuItem, 5023, "New and ~carry balances"},
};

// The single entry accounting's menu.
constexpr MenuEntry kSingleEntryMenu[] = {
    {MenuItem, 5006, "Account ~form..."},
    {MenuItem, 5005, "~Category form..."},
    {MenuItem, 5010, "~Transactions Example"},
    {MenuSeparator},
    {MenuItem, 5008, "~Print all account forms..."},
    {MenuItem, 5007, "Print all ca~tegory forms..."},
    {MenuSeparator},
    {MenuItem, 3609, "Recompute ~totals\bF9"},
    {MenuItem, 3610, "Recomp~ute all\bMaiusc+F9"},
    {MenuSeparator},
    {MenuItem, 5011, "~Expiring dates"},
    {MenuItem, 5004, "~Sort records by date"},
    {MenuItem, 5009, "~Lock records..."},
    {MenuSeparator},
};

constexpr MenuResource kMenus[] = {{5010, kDoubleEntryMenu1}, {5020, kDoubleEntryMenu2}, {6010, kCashBookMenu},
                                    {6705, kVatReportMenu},    {6110, kMulticurrencyMenu1}, {6120, kMulticurrencyMenu2},
                                    {5607, kSingleEntryMenu}};

} // namespace

void RegisterAccountingMenus() {
    // A new array above reaches the registry only once kMenus names it with a number.
    ResourceRegistry::Instance().Menus().Add(kMenus);
}
