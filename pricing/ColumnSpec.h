#pragma once
// The column tables of the offer and the pricing: one entry per column, in display order.
#include <span>

class ColumnList;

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
