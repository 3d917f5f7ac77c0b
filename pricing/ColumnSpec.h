#pragma once
// What the offer and the pricing share: their column tables, and the handling of their one main
// table (table 100) for the modified state, the menus and the end of loading.
#include "core/String.h"

#include <memory>
#include <span>

class ColumnList;
class SheetMenus;
class Worksheet;

// One column of a table definition. A decimals value of AmountDecimals takes the worksheet's
// amount decimals at the moment the table is created.
struct ColumnSpec {
    enum Flag : unsigned {
        System = 1,
        Capitals = 2,
        LineBreak = 4,
        FixedProtection = 8,
        Hidden = 16,
    };
    static constexpr int AmountDecimals = -1;

    int id;
    int titleId;
    int type; // FieldFormat::ValueType
    int maxLength; // texts; 0 keeps the format's default
    int decimals;
    int width;
    const char* pattern;
    unsigned flags;
    const char* lowerLimit = "";
    const char* upperLimit = "";
};

// Fills out with a list named by the string nameId, with id 1 and the columns in order.
void BuildColumns(ColumnList& out, int nameId, std::span<const ColumnSpec> columns, int amountDecimals);

// The worksheet's own flag or the flag of its table 100.
int isMainTableModified(const Worksheet& worksheet);
// Clearing the worksheet's flag clears table 100's too.
void ClearMainTableModified(Worksheet& worksheet);
// The worksheet's menu bar with the application's menu (resource menuId) under the string titleId.
std::unique_ptr<SheetMenus> AppendApplicationMenu(Worksheet& worksheet, int menuId, int titleId);
// The end of a load: with table 100 the placements restored and 1; without, the worksheet reset
// and 0, so that a file without the main table does not load.
int FinishMainTableLoad(Worksheet& worksheet);
