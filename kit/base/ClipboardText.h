#pragma once
// The text item of the clipboard as the program may see it. Clipboard text comes from any
// program: on its way in it is converted to the internal code page, cut to the program's limit
// of 31999 characters, and cleaned of the bytes 0x00 and 0x01 (a zero would end the text early,
// and 0x01 delimits the segments of tagged texts). The way out applies the same limit.
#include <cstddef>
#include <string>
#include <string_view>

namespace kit {

inline constexpr std::size_t kClipboardTextLimit = 31999;

// A Unicode clipboard text as the program's text: internal code page (a character that the page
// lacks becomes '?'), without 0x00 and 0x01, at most kClipboardTextLimit characters. Only the part
// of the text that can reach the limit is converted.
std::string ClipboardTextFromUtf16(std::u16string_view text);

// Whether the Unicode text holds more characters than ClipboardTextFromUtf16 keeps: a text that
// the program would only get in part.
bool isClipboardTextOverLimit(std::u16string_view text);

// A program text for the clipboard: cleaned and cut in the same way, then converted to Unicode.
std::u16string ClipboardTextToUtf16(std::string_view text);

} // namespace kit
