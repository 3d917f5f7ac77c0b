/*
 * Builds columns from constant rows, and lists and views from those columns. A list is made by
 * inserting the column of each row in turn, and a view is a copy of a finished list in which only
 * the name, the id and the visibility of some columns change.
 */
#include "worksheet/ColumnRows.h"

#include "kit/base/StringTable.h"

namespace {

String ResourceText(int id) {
    return String(kit::ResourceString(id));
}

} // namespace

Column ColumnOfRow(const ColumnRow& row, int amountDecimals) {
    FieldFormat format(row.type);
    if (row.maxLength > 0) format.SetMaxLength(row.maxLength);
    format.SetCapitals(row.flags & ColumnCapitals ? 1 : 0);
    // With amount decimals of 2, a row with 4 decimals gives 2, or 4 when it has
    // ColumnOwnDecimals.
    if (row.type == FieldFormat::Amount) format.SetDecimals(row.flags & ColumnOwnDecimals ? row.decimals : amountDecimals);
    if (row.type == FieldFormat::Number) format.SetDecimals(row.decimals);
    if (row.lower) format.SetLowerLimit(String(row.lower));
    if (row.upper) format.SetUpperLimit(String(row.upper));
    Column column(ResourceText(row.titleId), row.id, format, row.width);
    if (row.flags & ColumnCentred) column.SetAlignment(Column::AlignCentre);
    // Tested after the centred flag, so left wins when a row has both.
    if (row.flags & ColumnLeftAligned) column.SetAlignment(Column::AlignLeft);
    if (row.pattern) column.SetFormat(String(row.pattern));
    column.SetSystem(row.flags & ColumnSystem ? 1 : 0);
    if (row.flags & ColumnFixedProtection) column.SetProtectionFixed(1);
    column.SetVisible(row.flags & ColumnHidden ? 0 : 1);
    column.SetLineBreak(row.flags & ColumnLineBreak ? 1 : 0);
    return column;
}

ColumnList ColumnListOfRows(int nameId, std::span<const ColumnRow> rows, int amountDecimals) {
    ColumnList list(ResourceText(nameId));
    list.SetId(1);
    InsertColumnRows(list, 0, rows, amountDecimals);
    return list;
}

void InsertColumnRows(ColumnList& list, int position, std::span<const ColumnRow> rows, int amountDecimals) {
    // From position 3, two rows go to 3 and 4; a negative position is passed as -1 for every row.
    for (const ColumnRow& row : rows)
        list.CreateColumn(ColumnOfRow(row, amountDecimals), position < 0 ? -1 : position++);
}

ColumnList ViewOfRow(const ColumnList& first, const ViewRow& row) {
    ColumnList view(first);
    view.SetId(row.id);
    view.SetName(ResourceText(row.nameId), 1);
    for (const int id : row.hidden)
        view.SetVisible(id, 0);
    // Shown columns come last, so an id in both lists ends up visible.
    for (const int id : row.shown)
        view.SetVisible(id, 1);
    return view;
}
