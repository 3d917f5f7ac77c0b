#pragma once
// The amounts of a form's lines: debit and credit written with the decimals of their own column,
// and the carry, the running balance, that every line moves by its debit less its credit. The
// carry is written with the carry column's decimals and read back, so it is rounded at every line
// as the balance that posting keeps is.
#include "accounting/base/FormRows.h"
#include "core/table/FieldFormat.h"

class Line;
class String;
class TableData;

class FormLines {
public:
    // The formats of the form table's debit, credit and carry columns.
    FormLines(const TableData& form, const FormAmounts& columns);

    // The amount into the debit or the credit cell; nothing for 0.
    void SetDebit(Line& line, long double amount) const;
    void SetCredit(Line& line, long double amount) const;
    // The carry moved by the line's debit less credit, written into its carry cell; the carry as
    // written.
    long double CarryOn(Line& line, long double carry) const;
    // The carry cell of a line that has no amounts (an opening line).
    void SetCarry(Line& line, const String& carry) const;

private:
    void SetAmount(Line& line, int columnId, const FieldFormat& format, long double amount) const;

    FormAmounts m_columns;
    FieldFormat m_debit;
    FieldFormat m_credit;
    FieldFormat m_carry;
};
