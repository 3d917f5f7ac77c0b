/*
 * Turns the constant tables of a directory application into its column list, list-column
 * definition and label layouts. Each function replaces what its target held, so it can run again
 * without doubling entries, and edits made earlier are lost.
 */
#include "directories/DirectoryColumns.h"

#include "core/table/ColumnList.h"
#include "directories/DirectoryWorksheet.h"
#include "directories/labels/LabelLayout.h"
#include "directories/ListColumn.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"

namespace {
FieldFormat FormatOf(const DirectoryColumn& definition, int amountDecimals) {
    FieldFormat format(definition.type);
    if (definition.type == FieldFormat::Text && definition.maxLength > 0)
        format.SetMaxLength(definition.maxLength);
    // Amounts take their decimals from the caller, since the table has no field for them.
    if (definition.type == FieldFormat::Amount) format.SetDecimals(amountDecimals);
    format.SetCapitals(definition.capitals);
    return format;
}

} // namespace

void DefineDirectoryColumns(ColumnList& out, std::span<const DirectoryColumn> columns, int amountDecimals) {
    out = ColumnList(String(kit::ResourceString(kStrBasicViewName)));
    out.SetId(DirectoryWorksheet::kBasicView);
    for (const DirectoryColumn& definition : columns) {
        Column column(kit::ResourceString(definition.titleId), definition.id,
                      FormatOf(definition, amountDecimals), definition.width);
        column.SetLineBreak(definition.lineBreak);
        column.SetVisible(!definition.hidden);
        column.SetSystem(1);
        out.CreateColumn(column);
    }
}

void SetListDefinition(TaggedText& definition, std::span<const ListEntryRow> entries) {
    // Needed because the loop only appends: without it the new entries would follow the old ones.
    ClearListColumn(definition);
    for (const ListEntryRow& entry : entries)
        (void)AppendListColumnEntry(definition, entry.code, String(entry.text));
}

void SetLabelDefaults(LabelLayout& first, LabelLayout& second, std::span<const int> codes) {
    first.ClearFields();
    for (const int code : codes)
        (void)first.AddField(code);
    // Comes after the loop so that the copy includes the new fields.
    second = first;
}
