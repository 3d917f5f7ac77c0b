// The one-pass build of a new line: the fields are checked as the detached store checks them and
// their segments are written one after the other into one buffer, which becomes the line's cells
// text at the end. A line that already has cells, or fields that repeat a column, take the way of
// one SetCell per field, which gives the same cells.
#include "core/table/TableData.h"

#include "core/table/CellsBuilder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Whether the fields name distinct columns that a line can hold.
bool isDistinctColumns(std::span<const int> columnIds) {
    std::uint64_t seen[4] = {};
    for (int id : columnIds) {
        if (!TaggedText::isValidTag(id)) return false;
        const std::uint64_t bit = std::uint64_t{1} << (id % 64);
        if (seen[id / 64] & bit) return false;
        seen[id / 64] |= bit;
    }
    return true;
}

// Whether the text holds a byte 0x00 or 0x01, tested eight bytes at a time; the last eight bytes
// of a text that is not a multiple of eight long are tested as one word.
bool hasMarkerBytes(std::string_view text) {
    constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7FULL, markers = 0xFEFEFEFEFEFEFEFEULL;
    const auto hasZeroByte = [](std::uint64_t word) {
        word &= markers; // 0x00 and 0x01 become 0
        return ~(((word & lows) + lows) | word | lows) != 0;
    };
    if (text.size() < 8)
        return std::any_of(text.begin(), text.end(), [](char c) { return c == 0x00 || c == 0x01; });
    std::uint64_t word = 0;
    for (std::size_t i = 0; i + 8 <= text.size(); i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        if (hasZeroByte(word)) return true;
    }
    std::memcpy(&word, text.data() + text.size() - 8, 8);
    return hasZeroByte(word);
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
    CellsBuilder cells;
    for (std::size_t i = 0; i < count; ++i)
        stored += AppendBuiltCell(cells, columnIds[i], static_cast<int>(i), values[i]);
    cells.MoveInto(line);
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
    CellsBuilder cells;
    for (std::size_t i = 0; i < count; ++i)
        stored += AppendBuiltCell(cells, columnIds[i], static_cast<int>(i), values[i]);
    cells.MoveInto(line);
    return stored;
}

// The hook may change the value before the check.
int TableData::AppendBuiltCell(CellsBuilder& cells, int columnId, int likelyPosition, String& value) {
    if (m_owner && !m_owner->ValidateInput(columnId, value)) return 0;
    return AppendCheckedCell(cells, m_viewColumns.FindColumn(columnId, likelyPosition), value.View(), &value);
}

int TableData::AppendBuiltCell(CellsBuilder& cells, int columnId, int likelyPosition, std::string_view value) {
    if (!m_owner) return AppendCheckedCell(cells, m_viewColumns.FindColumn(columnId, likelyPosition), value, nullptr);
    String text;
    text.Assign(value.data(), static_cast<unsigned>(value.size()));
    return AppendBuiltCell(cells, columnId, likelyPosition, text);
}

// A value the format takes as it is goes into the segment straight from where it lies.
int TableData::AppendCheckedCell(CellsBuilder& cells, const Column* column, std::string_view value,
                                 const String* source) {
    if (!column || !column->GetFieldFormat().isAcceptedAsIs(value) || hasMarkerBytes(value) ||
        !cells.Fits(value.size()))
        return AppendChangedCell(cells, column, value, source);
    if (!value.empty()) cells.Append(column->GetId(), value);
    return 1;
}

// A value the check may change is checked in a copy of its text (of source when given, with its
// maximum); the marker bytes, which would break the cells text, are left out as a store leaves
// them out.
int TableData::AppendChangedCell(CellsBuilder& cells, const Column* column, std::string_view value,
                                 const String* source) {
    std::optional<String> checked;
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
    std::string cleaned;
    if (hasMarkerBytes(content)) {
        cleaned.assign(content);
        std::erase_if(cleaned, [](char c) { return c == 0x00 || c == 0x01; });
        content = cleaned;
    }
    if (code == 0 && !content.empty() && !cells.Fits(content.size())) code = ErrorLineTooLong;
    if (code != 0) {
        String refused;
        refused.Assign(value.data(), static_cast<unsigned>(value.size()));
        ReportRefusal(refused, code, CellPos(-1, -1), 0);
        return 0;
    }
    if (!content.empty()) cells.Append(column->GetId(), content);
    return 1;
}
