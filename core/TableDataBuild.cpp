// The one-pass build of a new line: the fields are checked as the detached store checks them and
// their segments are written one after the other into one buffer, which becomes the line's cells
// text at the end. A line that already has cells, or fields that repeat a column, take the way of
// one SetCell per field, which gives the same cells.
#include "core/TableData.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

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

// Whether the text holds a byte 0x00 or 0x01, tested eight bytes at a time.
bool hasMarkerBytes(std::string_view text) {
    constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7FULL, markers = 0xFEFEFEFEFEFEFEFEULL;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        word &= markers; // 0x00 and 0x01 become 0
        if (~(((word & lows) + lows) | word | lows)) return true;
    }
    return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return c == 0x00 || c == 0x01; });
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
    cells.reserve(256);
    for (std::size_t i = 0; i < count; ++i)
        stored += AppendBuiltCell(cells, columnIds[i], values[i]);
    line.TakeBuiltCells(cells.data(), static_cast<unsigned>(cells.size()));
    return stored;
}

int TableData::SetCells(Line& line, std::span<const int> columnIds,
                        std::span<const std::string_view> values) {
    const std::size_t count = std::min(columnIds.size(), values.size());
    if (!line.Cells().isEmpty() || !isDistinctColumns(columnIds.first(count))) {
        std::vector<String> texts(count);
        for (std::size_t i = 0; i < count; ++i)
            texts[i].Assign(values[i].data(), static_cast<unsigned>(values[i].size()));
        return SetCells(line, columnIds.first(count), texts);
    }
    int stored = 0;
    std::string cells;
    cells.reserve(256);
    for (std::size_t i = 0; i < count; ++i)
        stored += AppendBuiltCell(cells, columnIds[i], values[i]);
    line.TakeBuiltCells(cells.data(), static_cast<unsigned>(cells.size()));
    return stored;
}

// One field of the one-pass build: the hook, which may change the value, then the check.
int TableData::AppendBuiltCell(std::string& cells, int columnId, String& value) {
    if (m_owner && !m_owner->ValidateInput(columnId, value)) return 0;
    return AppendCheckedCell(cells, columnId, value.View(), &value);
}

int TableData::AppendBuiltCell(std::string& cells, int columnId, std::string_view value) {
    if (!m_owner) return AppendCheckedCell(cells, columnId, value, nullptr);
    String text;
    text.Assign(value.data(), static_cast<unsigned>(value.size()));
    return AppendBuiltCell(cells, columnId, text);
}

// A value the format takes as it is goes into the segment straight from where it lies; one the
// check may change is checked in a copy of its text (of source when given, with its maximum).
int TableData::AppendCheckedCell(std::string& cells, int columnId, std::string_view value,
                                 const String* source) {
    const Column* column = m_viewColumns.FindColumn(columnId);
    std::optional<String> checked; // made only for a value the check may change
    std::string_view content = value;
    int code = column ? 0 : static_cast<int>(ErrorNoField);
    if (column && !column->GetFieldFormat().isAcceptedAsIs(content)) {
        if (source)
            checked.emplace(*source);
        else
            checked.emplace().Assign(value.data(), static_cast<unsigned>(value.size()));
        code = column->GetFieldFormat().CheckLimits(*checked);
        content = checked->View();
    }
    // The marker bytes would break the cells text; they are left out, as a store leaves them out.
    std::string cleaned;
    if (hasMarkerBytes(content)) {
        cleaned.assign(content);
        std::erase_if(cleaned, [](char c) { return c == 0x00 || c == 0x01; });
        content = cleaned;
    }
    if (code == 0 && !content.empty() && cells.size() + 2 + content.size() + 1 > String::Limit)
        code = ErrorLineTooLong;
    if (code != 0) {
        String refused;
        refused.Assign(value.data(), static_cast<unsigned>(value.size()));
        ReportRefusal(refused, code, CellPos(-1, -1), 0);
        return 0;
    }
    if (content.empty()) return 1;
    cells += '\x01';
    cells += static_cast<char>(columnId + 1);
    cells.append(content);
    return 1;
}
