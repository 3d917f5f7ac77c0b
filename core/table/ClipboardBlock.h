#pragma once
// The text of a block of cells on the clipboard, without any window: lines from top to bottom
// separated by one line feed (no line feed after the last line), cells from left to right
// separated by one TAB, an empty cell an empty text between its separators.
//
// Writing keeps whole lines only: a line is added when the text with it stays within the limit
// of 31999 characters; the first line that does not fit ends the text, and the writer tells so
// (isCut), so the caller can say that only the first lines were copied.
//
// Reading accepts any text: a line ends at each line feed, and a carriage return right before a
// line feed belongs to the line end; any other character stays in its cell. The extent of a text
// is its number of line feeds (L) and the largest number of TABs in one of its lines (W), so a
// text that ends with a line feed reaches one line further than it fills.
#include "kit/base/ClipboardText.h"

#include <string>
#include <string_view>
#include <vector>

class ClipboardWriter {
public:
    static constexpr std::size_t kLimit = kit::kClipboardTextLimit;

    // The cells of one line; 0 (and the text unchanged, the writer cut) when the line does not
    // fit or a line did not fit before.
    int AddLine(const std::vector<std::string>& cells);
    const std::string& Text() const { return m_text; }
    int LineCount() const { return m_lines; }
    int isCut() const { return m_cut; }

private:
    std::string m_text;
    int m_lines = 0;
    int m_cut = 0;
};

struct ClipboardExtent {
    int lineFeeds = 0;
    int tabs = 0;
};

// L and W of a text, in one pass.
ClipboardExtent MeasureClipboardText(std::string_view text);

// The text's cells line by line: lineFeeds + 1 lines, each with its TAB-separated cells.
std::vector<std::vector<std::string>> SplitClipboardText(std::string_view text);
