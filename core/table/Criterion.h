#pragma once
// The condition a line must meet to survive an extraction: the cell of one column compared with a
// value by one of nine operators.
//
// Operators 1 to 6 compare the cell with the value. On a number, amount, date or time column they
// compare values: the cell's stored number with the value read as that column type reads typed
// input (so "> 9" selects 10, and a date typed in the national form compares with the stored
// dates); on any other column they compare texts by the national collation, where an empty text
// comes first. Operator 7 looks for the value in the cell text, with the whole-word rule when it
// is set (an occurrence next to a letter or digit does not count, and the next one is tried).
// Operators 8 and 9 test whether the cell is empty. A criterion without operator (0) is satisfied
// by no cell.
//
// With the case-insensitive flag the value is held in capitals and each cell is capitalised
// before the test.
#include "core/text/String.h"

class Criterion {
public:
    enum Operator {
        NoOperator = 0, Equal = 1, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual, ContainsValue, IsEmpty,
        IsNotEmpty, LastOperator = IsNotEmpty
    };

    // Column 0, no operator, empty value, both flags 0.
    Criterion() = default;
    Criterion(int columnId, int op, const String& value, int ignoreCase);

    // The operator's text ("=", "<>", ">", "<", ">=", "<=", "$", "null", "!null"); empty for any
    // other number.
    static String OperatorText(int op);

    int ColumnId() const { return m_columnId; }
    void SetColumnId(int columnId) { m_columnId = columnId; }
    int GetOperator() const { return m_operator; }
    void SetOperator(int op) { m_operator = op; }
    const String& Value() const { return m_value; }
    // The value, in capitals while the case-insensitive flag is set.
    void SetValue(const String& value);
    int isCaseInsensitive() const { return m_caseInsensitive; }
    // Sets the flag; when on, the value is put into national capitals.
    void SetCaseInsensitive(int on);
    int isWholeWord() const { return m_wholeWord; }
    void SetWholeWord(int on) { m_wholeWord = on ? 1 : 0; }

    // 1 when a cell of a column of the value type (FieldFormat::ValueType) with this stored
    // text satisfies the criterion; an absent cell is the empty text.
    int isSatisfiedBy(const String& cellText, int valueType) const;

private:
    // The sign of the comparison of the cell with the value: -1, 0 or 1.
    int CompareWith(const String& cell, int valueType) const;
    int isFoundIn(const String& cell) const;
    // The value read as a number of the value type, worked out once per type: an extraction
    // tests every line with the same criterion.
    long double ValueNumber(int valueType) const;

    int m_columnId = 0;
    int m_operator = NoOperator;
    String m_value;
    int m_caseInsensitive = 0;
    int m_wholeWord = 0;
    mutable int m_numberType = -1; // the type ValueNumber was last worked out for
    mutable long double m_number = 0;
};
