/*
 * Adds a chart's postings up in memory as whole units per line and writes the cells once at the
 * end. Start comes first and must give 1; then each posting goes through LineOf and Add, and Write
 * is for sums that isExact still accepts. Every store of a sum other than 0 draws a stamp from one
 * counter, and the stamps later decide the order in which a line's cells are written.
 */
#include "accounting/base/ChartSums.h"

#include "accounting/base/AmountUnits.h"
#include "accounting/base/ChartPosting.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "worksheet/SheetCells.h"
#include "worksheet/Worksheet.h"

#include <algorithm>

namespace {

using namespace AmountUnits;

constexpr int kCellColumns[] = {ChartLine::Credit, ChartLine::Debit, ChartLine::Balance};

} // namespace

ChartSums::ChartSums(SheetCells* chart, int decimals, int apertureColumn)
    : m_chart(chart), m_decimals(decimals), m_apertureColumn(apertureColumn),
      m_lines(static_cast<std::size_t>(chart->LineCount())) {}

// A 0 can come after earlier lines were already taken, so the sums are then incomplete and not for
// writing.
int ChartSums::Start() {
    const TableData& table = *m_chart->GetTableData();
    FieldFormat format;
    // One unit must mean the same in all three columns: 1230 units are 12.30 at 2 decimals but
    // 1.230 at 3.
    for (const int column : kCellColumns)
        if (!table.GetFieldFormat(column, format) || format.Decimals() != m_decimals) return 0;
    if (m_apertureColumn == 0) return 1;
    const LineList& lines = table.Lines();
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view text = lines.At(i)->CellView(m_apertureColumn);
        std::int64_t units = 0;
        if (!ParseUnits(text, m_decimals, units)) return 0;
        if (text.empty()) continue;
        // The Aperture's store adds it to the Balance.
        LineSums& sums = m_lines[static_cast<std::size_t>(i)];
        sums.sum[BalanceCell] = units;
        Store(sums, BalanceCell);
        // Capped at the bound, so the total cannot run on towards an overflow and, once there,
        // stays there.
        m_magnitude = std::min(m_magnitude + Magnitude(units), kExactBound);
        m_posted = 1;
    }
    return 1;
}

// An unknown code is remembered as -1 as well, and Add drops a posting to line -1 without counting
// it.
int ChartSums::LineOf(std::string_view code) {
    const auto found = m_codes.find(code);
    if (found != m_codes.end()) return found->second;
    String key;
    key.Assign(code.data(), static_cast<unsigned>(code.size()));
    const int line = m_chart->FindLineByKey(key);
    m_codes.emplace(std::string(code), line);
    return line;
}

void ChartSums::Store(LineSums& sums, Cell cell) {
    // A store of a sum of 0 empties the cell, which then has no place among the line's cells.
    if (sums.sum[cell] != 0) sums.touched[cell] = ++m_stores;
}

// A Debit of 250 on a Balance of 1000 leaves Debit 250 and Balance 750, stamped in that order, so
// Write puts the Balance last. Magnitudes add up without sign: 500 and then -500 count as 1000,
// though the sum is back at 0.
void ChartSums::Add(int line, Cell side, std::int64_t units) {
    if (line < 0 || line >= static_cast<int>(m_lines.size())) return;
    LineSums& sums = m_lines[static_cast<std::size_t>(line)];
    m_posted = 1;
    m_magnitude = std::min(m_magnitude + Magnitude(units), kExactBound);
    // Taken before the addition: a sum that falls from 500 to 0 must still move the Balance, while
    // 0 added to an empty cell must not stamp it.
    const int had = sums.sum[side] != 0;
    sums.sum[side] += units;
    Store(sums, side);
    // The hook takes the old cell out of the Balance and puts the new one in, each when not empty.
    if (!had && sums.sum[side] == 0) return;
    sums.sum[BalanceCell] += side == CreditCell ? units : -units;
    Store(sums, BalanceCell);
}

int ChartSums::isExact() const {
    return m_magnitude < kExactBound;
}

void ChartSums::Write() {
    TableData& table = *m_chart->GetTableData();
    FieldFormat formats[3];
    for (int cell = 0; cell < 3; ++cell)
        (void)table.GetFieldFormat(kCellColumns[cell], formats[cell]);
    LineList& lines = table.Lines();
    for (int i = 0; i < lines.Count() && i < static_cast<int>(m_lines.size()); ++i) {
        const LineSums& sums = m_lines[static_cast<std::size_t>(i)];
        Line& line = *lines.At(i);
        // A cell whose sum returned to 0 keeps its old stamp, so it has a place in the order and
        // is left out by its sum.
        for (const int cell : sums.Order())
            if (sums.sum[cell] != 0)
                (void)line.CellOperation(kCellColumns[cell], UnitsText(sums.sum[cell], m_decimals), formats[cell],
                                         Line::SetOperation);
    }
    if (m_posted) m_chart->SetModified(1);
}

void PendingMessages::Keep(int line, int textId, std::string_view subject, int hasSubject) {
    String text;
    text.Assign(subject.data(), static_cast<unsigned>(subject.size()));
    m_pending.push_back({line, textId, text, hasSubject});
}

void PendingMessages::Post(Worksheet& book, SheetCells* window) const {
    for (const Pending& message : m_pending)
        if (message.hasSubject) book.AddMessage(window, message.subject, message.textId, CellPos(message.line, -1));
        else book.AddMessage(window, message.textId, CellPos(message.line, -1));
}
