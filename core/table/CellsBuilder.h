#pragma once
// The cells text of a new line, built in one pass: segments are written one after the other into
// one buffer of the most a line can hold, which never grows, and the line takes them at the end.
#include "core/table/Line.h"

#include <cstring>
#include <string_view>

class CellsBuilder {
public:
    // Whether a segment of so many content bytes still fits into a line.
    bool Fits(std::size_t contentLength) const { return m_size + 2 + contentLength + 1 <= String::kLimit; }
    // Appends a segment; its content is not empty, holds no marker byte and fits.
    void Append(int columnId, std::string_view content) {
        m_bytes[m_size++] = '\x01';
        m_bytes[m_size++] = static_cast<char>(columnId + 1);
        std::memcpy(m_bytes + m_size, content.data(), content.size());
        m_size += static_cast<unsigned>(content.size());
    }
    void MoveInto(Line& line) const { line.TakeBuiltCells(m_bytes, m_size); }

private:
    unsigned m_size = 0;
    char m_bytes[String::kLimit];
};
