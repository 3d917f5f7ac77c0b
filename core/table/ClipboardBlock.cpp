// The clipboard text of a block of cells: whole lines written within the limit, any text read.
#include "core/table/ClipboardBlock.h"

#include <algorithm>

int ClipboardWriter::AddLine(const std::vector<std::string>& cells) {
    // Once cut, the writer refuses shorter lines too, so the text has no gap between its lines.
    if (m_cut) return 0;
    // Separators count towards the limit: a second line with the cells "ab" and "c" needs 1 + 3 +
    // 1 = 5 characters.
    std::size_t size = m_lines > 0 ? 1 : 0;
    for (const std::string& cell : cells)
        size += cell.size();
    // For a line without cells, size() - 1 would wrap around to a huge unsigned number.
    if (!cells.empty()) size += cells.size() - 1;
    if (m_text.size() + size > kLimit) {
        m_cut = 1;
        return 0;
    }
    if (m_lines > 0) m_text += '\n';
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) m_text += '\t';
        m_text += cells[i];
    }
    ++m_lines;
    return 1;
}

ClipboardExtent MeasureClipboardText(std::string_view text) {
    ClipboardExtent extent;
    int tabs = 0;
    for (const char c : text) {
        if (c == '\t') {
            ++tabs;
        } else if (c == '\n') {
            ++extent.lineFeeds;
            extent.tabs = std::max(extent.tabs, tabs);
            tabs = 0;
        }
    }
    // The last line has no line feed to close it, so its TABs are compared here.
    extent.tabs = std::max(extent.tabs, tabs);
    return extent;
}

std::vector<std::vector<std::string>> SplitClipboardText(std::string_view text) {
    // Starting with one line of one empty cell keeps both back() calls valid; an empty text gives
    // just that cell.
    std::vector<std::vector<std::string>> lines(1, std::vector<std::string>(1));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            lines.back().emplace_back();
        } else if (c == '\n') {
            lines.emplace_back(1);
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else {
            lines.back().back() += c;
        }
    }
    return lines;
}
