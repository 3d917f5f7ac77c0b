// Arbitrary request items answered over a small table: the answer only reads the table, is one
// of text, no data or an error text of the cell answers, and a line addressed by number is one
// of the table's lines (its cell, in the edit form), never a neighbour or a crash.
#include "core/table/CellRequest.h"
#include "core/table/FieldFormat.h"
#include "core/table/TableData.h"
#include "resources/strings/CoreStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// Columns KEY (text), AMOUNT (amount), DAY (date) and a hidden FLAG (true/false); three lines.
TableData& Table() {
    static TableData* table = [] {
        RegisterCoreStrings();
        auto* t = new TableData(nullptr);
        ColumnList set;
        set.SetId(1);
        FieldFormat amount(FieldFormat::Amount);
        amount.SetDecimals(2);
        set.InsertColumn(Column("key", 1, FieldFormat(FieldFormat::Text), 200), -1);
        set.InsertColumn(Column("amount", 2, amount, 200), -1);
        set.InsertColumn(Column("day", 3, FieldFormat(FieldFormat::Date), 200), -1);
        Column flag("flag", 4, FieldFormat(FieldFormat::TrueFalse), 200);
        flag.SetVisible(0);
        set.InsertColumn(flag, -1);
        t->PutColumnSet(set);
        t->SelectColumnSet(1);
        const char* keys[] = {"A", "=", ""};
        for (const char* key : keys) {
            Line* line = t->AppendLine();
            (void)line->SetCell(1, String(key), FieldFormat(FieldFormat::Text));
            (void)line->SetCell(2, String("-12.30"), amount);
            (void)line->SetCell(3, String("20260327"), FieldFormat(FieldFormat::Date));
            (void)line->SetCell(4, String("1"), FieldFormat(FieldFormat::TrueFalse));
        }
        return t;
    }();
    return *table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 255) return 0;
    String item;
    item.Assign(reinterpret_cast<const char*>(data), static_cast<unsigned>(size));
    const CellRequest request(item);
    const TableData& table = Table();
    const CellAnswer answer = CellRequest::Answer(table, request.LineField(), request.ColumnField());
    Require(table.LineCount() == 3 && !table.isModified());
    if (answer.kind == CellAnswer::Error) {
        Require(answer.errorId >= CellAnswer::ColumnNotFound &&
                answer.errorId <= CellAnswer::MatchingValueNotFound);
        return 0;
    }
    String line(request.LineField());
    line.Trim(1, ' ');
    long long number = 0;
    if (!CellRequest::isLineNumber(line, number)) return 0;
    Require(number >= 1 && number <= table.LineCount());
    return 0;
}
