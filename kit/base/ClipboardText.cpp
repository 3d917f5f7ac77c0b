#include "kit/base/ClipboardText.h"

#include "kit/base/CodePage.h"

namespace kit {
namespace {

bool isDelimiterByte(unsigned char byte) {
    return byte == 0x00 || byte == 0x01;
}

// The character at text[i] (a surrogate pair counts as one), advancing i. A lone surrogate is
// no character of any page and is returned as it stands, which the page turns into '?'.
char32_t NextCharacter(std::u16string_view text, std::size_t& i) {
    const char32_t high = text[i++];
    if (high < 0xD800 || high > 0xDBFF || i >= text.size()) return high;
    const char32_t low = text[i];
    if (low < 0xDC00 || low > 0xDFFF) return high;
    ++i;
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

} // namespace

std::string ClipboardTextFromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() < kClipboardTextLimit ? text.size() : kClipboardTextLimit);
    for (std::size_t i = 0; i < text.size() && out.size() < kClipboardTextLimit;) {
        const unsigned char byte = UnicodeToCodePage(kInternalCodePage, NextCharacter(text, i));
        if (!isDelimiterByte(byte)) out += static_cast<char>(byte);
    }
    return out;
}

bool isClipboardTextOverLimit(std::u16string_view text) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!isDelimiterByte(UnicodeToCodePage(kInternalCodePage, NextCharacter(text, i)))) ++kept;
        if (kept > kClipboardTextLimit) return true;
    }
    return false;
}

std::u16string ClipboardTextToUtf16(std::string_view text) {
    std::string clean;
    clean.reserve(text.size() < kClipboardTextLimit ? text.size() : kClipboardTextLimit);
    for (std::size_t i = 0; i < text.size() && clean.size() < kClipboardTextLimit; ++i)
        if (!isDelimiterByte(static_cast<unsigned char>(text[i]))) clean += text[i];
    return CodePageToUtf16(clean);
}

} // namespace kit
