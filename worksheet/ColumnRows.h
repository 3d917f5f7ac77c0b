#pragma once
// Column lists and views built from data rows: each application describes its tables as constant
// tables of rows (one per column, one per view) and these builders turn them into column lists,
// so that a table's layout reads as the table it is and no two applications repeat the loop.
//
// A row gives the column's id, the string id of its title (its name and both headings), its
// value type, its maximum length (0 keeps the type's default: 80 characters for a text), its
// width in tenths of a millimetre and its flags. An amount column takes the amount decimals the
// builder is given, or with ColumnOwnDecimals the decimals of its row; a number column the
// decimals of its row. Limits are texts in stored form.
#include "core/table/ColumnList.h"

#include <initializer_list>
#include <span>

enum ColumnFlag : unsigned {
    ColumnCapitals = 1u << 0,
    ColumnSystem = 1u << 1,
    ColumnFixedProtection = 1u << 2,
    ColumnHidden = 1u << 3, // not visible in view 1
    ColumnCentred = 1u << 4,
    ColumnLeftAligned = 1u << 5,
    ColumnLineBreak = 1u << 6,
    ColumnOwnDecimals = 1u << 7, // an amount with the row's decimals, not the worksheet's
};

struct ColumnRow {
    int id;
    int titleId;
    int type; // FieldFormat::ValueType
    int maxLength;
    int width;
    unsigned flags;
    int decimals = 0;             // number columns, and amounts with ColumnOwnDecimals
    const char* lower = nullptr;  // lower limit, none when null
    const char* upper = nullptr;  // upper limit, none when null
    const char* pattern = nullptr; // display format, none when null
};

// A view of a table: a copy of view 1 with some columns hidden and some shown, named by a string
// that is also the first text of its page layout.
struct ViewRow {
    int id;
    int nameId;
    std::initializer_list<int> hidden;
    std::initializer_list<int> shown;
};

// The column of a row with the given amount decimals.
Column ColumnOfRow(const ColumnRow& row, int amountDecimals);
// View 1 (id 1), named by the string nameId (also its print heading), with the rows' columns in
// order.
ColumnList ColumnListOfRows(int nameId, std::span<const ColumnRow> rows, int amountDecimals);
// Inserts the rows' columns at position and on, in order.
void InsertColumnRows(ColumnList& list, int position, std::span<const ColumnRow> rows, int amountDecimals);
// The view that a row makes of view 1.
ColumnList ViewOfRow(const ColumnList& first, const ViewRow& row);
// Puts view 1 (with id 1) and every view of the rows, in their order, into a column-set list.
template <class Sets> void PutViews(Sets& sets, ColumnList first, std::span<const ViewRow> views) {
    first.SetId(1);
    (void)sets.Put(first);
    for (const ViewRow& view : views)
        (void)sets.Put(ViewOfRow(first, view));
}
