/*
 * Tests one cell text against a stored value. isSatisfiedBy capitalises a copy of the cell when
 * the flag is set, then goes by operator to CompareWith, isFoundIn or the empty test; CompareWith
 * in turn compares numbers or texts, depending on the value type. The number read from the value
 * is cached, so both setters that can alter the value reset the cache.
 */
#include "core/table/Criterion.h"

#include "core/table/FieldFormat.h"

namespace {

bool ComparesValues(int valueType) {
    return valueType == FieldFormat::Number || valueType == FieldFormat::Amount || valueType == FieldFormat::Date ||
           valueType == FieldFormat::Time;
}

} // namespace

Criterion::Criterion(int columnId, int op, const String& value, int ignoreCase)
    : m_columnId(columnId), m_operator(op), m_value(value) {
    // Runs after m_value is initialised, so that a value given with the flag on is capitalised
    // here.
    SetCaseInsensitive(ignoreCase);
}

String Criterion::OperatorText(int op) {
    static const char* const texts[] = {"", "=", "<>", ">", "<", ">=", "<=", "$", "null", "!null"};
    return String(op >= Equal && op <= LastOperator ? texts[op] : "");
}

void Criterion::SetValue(const String& value) {
    m_value = value;
    m_numberType = -1;
    if (m_caseInsensitive) m_value.ToUpper();
}

// Turning the flag off does not bring back small letters, as the value itself was overwritten with
// capitals.
void Criterion::SetCaseInsensitive(int on) {
    m_caseInsensitive = on ? 1 : 0;
    m_numberType = -1;
    if (m_caseInsensitive) m_value.ToUpper();
}

int Criterion::isSatisfiedBy(const String& cellText, int valueType) const {
    String cell(cellText);
    if (m_caseInsensitive) cell.ToUpper();
    switch (m_operator) {
    case Equal: return CompareWith(cell, valueType) == 0;
    case NotEqual: return CompareWith(cell, valueType) != 0;
    case Greater: return CompareWith(cell, valueType) > 0;
    case Less: return CompareWith(cell, valueType) < 0;
    case GreaterOrEqual: return CompareWith(cell, valueType) >= 0;
    case LessOrEqual: return CompareWith(cell, valueType) <= 0;
    case ContainsValue: return isFoundIn(cell);
    case IsEmpty: return cell.isEmpty() ? 1 : 0;
    case IsNotEmpty: return cell.isEmpty() ? 0 : 1;
    default: return 0;
    }
}

int Criterion::CompareWith(const String& cell, int valueType) const {
    if (!ComparesValues(valueType)) return cell.Compare(m_value);
    // Stored numbers, dates ("yyyymmdd") and times ("hhmmssiii") all read as numbers in their
    // own order; an empty cell is 0.
    const long double left = cell.ToReal();
    const long double right = ValueNumber(valueType);
    return left < right ? -1 : (left > right ? 1 : 0);
}

long double Criterion::ValueNumber(int valueType) const {
    if (m_numberType != valueType) {
        // Typed shorthand counts too: on a number column the value "2m" is normalised to 2000
        // before it is compared.
        m_number = FieldFormat(valueType).ComparisonValue(m_value).ToReal();
        m_numberType = valueType;
    }
    return m_number;
}

int Criterion::isFoundIn(const String& cell) const {
    unsigned position = 0;
    // The position found is dropped, as only the occurrence itself matters.
    return cell.Find(m_value, position, 0, m_wholeWord);
}
