/*
 * Turns a static table of ColumnSpec entries into a ColumnList: BuildColumns replaces the caller's
 * list, and MakeColumn makes one Column per entry, resolving its title from the string table.
 */
#include "pricing/ColumnSpec.h"

#include "core/table/ColumnList.h"
#include "kit/base/StringTable.h"

namespace {

Column MakeColumn(const ColumnSpec& spec, int amountDecimals) {
    FieldFormat format(spec.type);
    if (spec.maxLength > 0) format.SetMaxLength(spec.maxLength);
    // A text column ignores its decimals entry. For the other types AmountDecimals (-1) is
    // replaced here, so with amountDecimals 2 such a column gets 2 and -1 never reaches the
    // format.
    if (spec.type != FieldFormat::Text)
        format.SetDecimals(spec.decimals == ColumnSpec::AmountDecimals ? amountDecimals : spec.decimals);
    format.SetCapitals(spec.flags & ColumnSpec::Capitals);
    format.SetLowerLimit(String(spec.lowerLimit));
    format.SetUpperLimit(String(spec.upperLimit));
    Column column(kit::ResourceString(spec.titleId), spec.id, format, spec.width);
    column.SetFormat(String(spec.pattern));
    column.SetSystem(spec.flags & ColumnSpec::System);
    column.SetLineBreak(spec.flags & ColumnSpec::LineBreak);
    column.SetProtectionFixed(spec.flags & ColumnSpec::FixedProtection);
    // Stored inverted: an entry without Hidden is visible.
    column.SetVisible(!(spec.flags & ColumnSpec::Hidden));
    return column;
}

} // namespace

void BuildColumns(ColumnList& out, int nameId, std::span<const ColumnSpec> columns, int amountDecimals) {
    out = ColumnList(String(kit::ResourceString(nameId)));
    out.SetId(1);
    for (const ColumnSpec& spec : columns)
        out.CreateColumn(MakeColumn(spec, amountDecimals));
}
