// The one-pass build of a new line: the fields are checked as the detached store checks them and
// their segments are written one after the other into one buffer, which becomes the line's cells
// text at the end. A line that already has cells, or fields that repeat a column, take the way of
// one SetCell per field, which gives the same cells.
#include "core/TableData.h"

#include <algorithm>
#include <bitset>
#include <string>

namespace {

// Whether the fields name distinct columns that a line can hold.
bool isDistinctColumns(std::span<const int> columnIds) {
    std::bitset<256> seen;
    for (int id : columnIds) {
        if (!TaggedText::isValidTag(id) || seen.test(static_cast<std::size_t>(id))) return false;
        seen.set(static_cast<std::size_t>(id));
    }
    return true;
}

} // namespace

int TableData::SetCells(Line& line, std::span<const int> columnIds, std::span<String> values) {
    const std::size_t count = std::min(columnIds.size(), values.size());
    int stored = 0;
    if (!line.Cells().isEmpty() || !isDistinctColumns(columnIds.first(count))) {
        for (std::size_t i = 0; i < count; ++i)
            stored += SetCell(line, columnIds[i], values[i], Line::SetOperation);
        return stored;
    }
    std::string cells;
    for (std::size_t i = 0; i < count; ++i)
        stored += AppendBuiltCell(cells, columnIds[i], values[i]);
    line.TakeBuiltCells(cells.data(), static_cast<unsigned>(cells.size()));
    return stored;
}

// One field of the one-pass build: the hook, the column's check, and the segment; 1 when stored.
int TableData::AppendBuiltCell(std::string& cells, int columnId, String& value) {
    if (m_owner && !m_owner->ValidateInput(columnId, value)) return 0;
    const Column* column = m_viewColumns.FindColumn(columnId);
    String checked(value);
    int code = column ? column->GetFieldFormat().CheckLimits(checked) : static_cast<int>(ErrorNoField);
    // The marker bytes would break the cells text; they are left out, as a store leaves them out.
    std::string cleaned;
    std::string_view content = checked.View();
    if (std::any_of(content.begin(), content.end(), [](char c) { return c == 0x00 || c == 0x01; })) {
        cleaned.assign(content);
        std::erase_if(cleaned, [](char c) { return c == 0x00 || c == 0x01; });
        content = cleaned;
    }
    if (code == 0 && !content.empty() && cells.size() + 2 + content.size() + 1 > String::Limit)
        code = ErrorLineTooLong;
    if (code != 0) {
        ReportRefusal(value, code, CellPos(-1, -1), 0);
        return 0;
    }
    if (content.empty()) return 1;
    cells += '\x01';
    cells += static_cast<char>(columnId + 1);
    cells.append(content);
    return 1;
}
