/*
 * Writes the amounts of a form's lines and carries the running balance from line to line. A line's
 * debit and credit must be in their cells before CarryOn, which reads them from there, and its
 * result is the carry to pass in for the next line. The column formats are fetched once, at
 * construction.
 */
#include "accounting/base/FormLines.h"

#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "core/text/String.h"

namespace {

long double CellNumber(const Line& line, int columnId) {
    String text;
    line.GetCell(columnId, text);
    return text.ToReal();
}

} // namespace

FormLines::FormLines(const TableData& form, const FormAmounts& columns) : m_columns(columns) {
    (void)form.GetFieldFormat(columns.debitColumn, m_debit);
    (void)form.GetFieldFormat(columns.creditColumn, m_credit);
    (void)form.GetFieldFormat(columns.carryColumn, m_carry);
}

void FormLines::SetAmount(Line& line, int columnId, const FieldFormat& format, long double amount) const {
    if (amount == 0.0L) return;
    String text;
    text.SetNumber(amount, format.Decimals());
    (void)line.CellOperation(columnId, text, format, Line::SetOperation);
}

void FormLines::SetDebit(Line& line, long double amount) const {
    SetAmount(line, m_columns.debitColumn, m_debit, amount);
}

void FormLines::SetCredit(Line& line, long double amount) const {
    SetAmount(line, m_columns.creditColumn, m_credit, amount);
}

// With a carry column of 2 decimals, a carry of 10.00 and a debit of 5.004 are written as 15.00,
// and 15.00 is what the next line starts from. Unlike a debit or credit, a carry of 0 is not
// skipped here.
long double FormLines::CarryOn(Line& line, long double carry) const {
    carry += CellNumber(line, m_columns.debitColumn) - CellNumber(line, m_columns.creditColumn);
    String text;
    text.SetNumber(carry, m_carry.Decimals());
    (void)line.ClearCell(m_columns.carryColumn);
    (void)line.CellOperation(m_columns.carryColumn, text, m_carry, Line::SetOperation);
    return CellNumber(line, m_columns.carryColumn);
}

void FormLines::SetCarry(Line& line, const String& carry) const {
    (void)line.CellOperation(m_columns.carryColumn, carry, m_carry, Line::SetOperation);
}
