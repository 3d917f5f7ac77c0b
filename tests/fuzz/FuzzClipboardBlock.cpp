// Arbitrary bytes taken as a clipboard text pasted into a table: the split gives one line more
// than the text has line feeds, no line has more cells than the measured width allows, and no
// character but the separators and a carriage return before a line feed is lost.
#include "core/table/ClipboardBlock.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ClipboardExtent extent = MeasureClipboardText(text);
    const auto lines = SplitClipboardText(text);
    if (lines.size() != static_cast<std::size_t>(extent.lineFeeds) + 1) std::abort();
    std::size_t kept = 0;
    std::size_t widest = 0;
    for (const auto& line : lines) {
        if (line.empty()) std::abort();
        widest = line.size() > widest ? line.size() : widest;
        for (const auto& cell : line)
            kept += cell.size();
    }
    if (widest != static_cast<std::size_t>(extent.tabs) + 1) std::abort();
    std::size_t expected = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\t' || c == '\n') continue;
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n') continue;
        ++expected;
    }
    if (kept != expected) std::abort();
    return 0;
}
