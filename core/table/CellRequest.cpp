/*
 * Splits a request into its fields and answers the line and column fields from one table. Answer
 * looks up the answered column first, so an unknown column is reported before the line field is
 * examined. isLineNumber then chooses between direct access to one line and a search through the
 * lines. Both paths pass the cell through EditText, so the answer has the form given by the
 * column's format, while a matching compares the stored form.
 */
#include "core/table/CellRequest.h"

#include "core/table/FieldFormat.h"
#include "core/table/TableData.h"

#include <limits>

CellRequest::CellRequest(const String& item) {
    item.GetField(0, ';', m_worksheet);
    item.GetField(1, ';', m_table);
    item.GetField(2, ';', m_line);
    item.GetField(3, ';', m_column);
    m_worksheet.ToUpper();
}

int CellRequest::isLineNumber(const String& field, long long& number) {
    number = 0;
    std::string_view digits = field.View();
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    // "0" passes here and fails the range check in Answer; a lone "-" and "-0" are not numbers and
    // so are treated as a matching.
    if (digits.empty() || (digits.front() == '0' && (digits.size() > 1 || negative))) return 0;
    // Below Limit, ten times the number plus 9 still fits into long long. From Limit on, further
    // digits are checked but no longer added, so the number stays far above any int line count.
    constexpr long long Limit = std::numeric_limits<long long>::max() / 10 - 9;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        if (number < Limit) number = number * 10 + (c - '0');
    }
    if (negative) number = -number;
    return 1;
}

int CellRequest::FindColumn(const TableData& table, String name, int& id) {
    name.Trim(1, ' ');
    name.ToUpper();
    id = 0;
    return name.isEmpty() ? 0 : table.ViewColumns().FindId(name, id);
}

String CellRequest::EditText(const TableData& table, int columnId, String stored) {
    FieldFormat format(FieldFormat::Text);
    if (!table.GetFieldFormat(columnId, format)) format = FieldFormat(FieldFormat::Text);
    format.EditText(stored);
    return stored;
}

CellAnswer CellRequest::Answer(const TableData& table, String lineField, String columnField) {
    lineField.Trim(1, ' ');
    int columnId = 0;
    if (!FindColumn(table, columnField, columnId)) return CellAnswer::Failure(CellAnswer::ColumnNotFound);
    long long number = 0;
    if (isLineNumber(lineField, number)) {
        if (number < 1 || number > table.LineCount()) return CellAnswer::Failure(CellAnswer::LineNotFound);
        return AnswerByNumber(table, static_cast<int>(number - 1), columnId);
    }
    return AnswerByMatching(table, lineField, columnId);
}

CellAnswer CellRequest::AnswerByNumber(const TableData& table, int line, int columnId) {
    String stored;
    table.GetCell(line, columnId, stored);
    String text = EditText(table, columnId, stored);
    // An empty cell becomes NoData here, whereas a matching answers it as an empty text.
    if (text.isEmpty()) return CellAnswer();
    return CellAnswer::Data(text);
}

CellAnswer CellRequest::AnswerByMatching(const TableData& table, const String& lineField, int columnId) {
    String name(lineField);
    String value;
    unsigned equals = 0;
    // "AB=12" has equals 2, so the value starts at offset 3 and is 5 - 2 - 1 = 2 long. Without '='
    // the whole field is the column name and the search is for an empty cell.
    if (lineField.FindChar('=', equals)) {
        name.Assign(lineField.View().data(), equals);
        value.Assign(lineField.View().data() + equals + 1, lineField.Length() - equals - 1);
        value.Trim(1, ' ');
    }
    int matchId = 0;
    if (!FindColumn(table, name, matchId)) return CellAnswer::Failure(CellAnswer::MatchingColumnNotFound);
    const LineList& lines = table.Lines();
    String cell;
    for (int i = 0; i < lines.Count(); ++i) {
        lines.At(i)->GetCell(matchId, cell);
        if (!(cell == value)) continue;
        lines.At(i)->GetCell(columnId, cell);
        return CellAnswer::Data(EditText(table, columnId, cell));
    }
    return CellAnswer::Failure(CellAnswer::MatchingValueNotFound);
}
