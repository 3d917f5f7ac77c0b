#include "kit/base/CodePage.h"

#include "kit/base/CodePageTables.h"

#include <array>
#include <unordered_map>

namespace kit {
namespace {

// The byte tables of a page, forward and reverse. Page 1004 is the Western page of the
// program's build for the other platform; its printable characters agree with 1252.
struct PageTable {
    const char16_t* toUnicode;
    std::unordered_map<char32_t, unsigned char> fromUnicode;

    explicit PageTable(const char16_t* forward) : toUnicode(forward) {
        for (int b = 255; b >= 0; --b) fromUnicode[forward[b]] = static_cast<unsigned char>(b);
    }
};

const PageTable* FindPage(int codePage) {
    static const PageTable cp437(detail::kCp437);
    static const PageTable cp850(detail::kCp850);
    static const PageTable cp1252(detail::kCp1252);
    switch (codePage) {
    case 437: return &cp437;
    case 850: return &cp850;
    case 1004:
    case 1252: return &cp1252;
    default: return nullptr;
    }
}

// Decodes one UTF-8 character at text[i], advancing i; invalid input gives U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; }
    else return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

void EncodeUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

int CurrentCodePage() { return InternalCodePage; }

int isKnownCodePage(int codePage) { return FindPage(codePage) ? 1 : 0; }

char32_t CodePageToUnicode(int codePage, unsigned char byte) {
    const PageTable* page = FindPage(codePage);
    return page ? page->toUnicode[byte] : byte;
}

unsigned char UnicodeToCodePage(int codePage, char32_t character) {
    const PageTable* page = FindPage(codePage);
    if (!page) return character < 0x80 ? static_cast<unsigned char>(character) : '?';
    const auto it = page->fromUnicode.find(character);
    return it == page->fromUnicode.end() ? '?' : it->second;
}

int TranslateCodePage(int fromPage, int toPage, const char* text, std::size_t length, char* out, std::size_t outSize) {
    const PageTable* from = FindPage(fromPage);
    const PageTable* to = FindPage(toPage);
    if (!from || !to || !out || outSize < length + 1) return 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t u = from->toUnicode[static_cast<unsigned char>(text[i])];
        const auto it = to->fromUnicode.find(u);
        out[i] = static_cast<char>(it == to->fromUnicode.end() ? '?' : it->second);
    }
    out[length] = 0;
    return 1;
}

std::string CodePageToUtf8(std::string_view text, int codePage) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) EncodeUtf8(CodePageToUnicode(codePage, static_cast<unsigned char>(c)), out);
    return out;
}

std::string Utf8ToCodePage(std::string_view utf8, int codePage) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out += static_cast<char>(UnicodeToCodePage(codePage, DecodeUtf8(utf8, i)));
    return out;
}

std::u16string CodePageToUtf16(std::string_view text, int codePage) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) out += static_cast<char16_t>(CodePageToUnicode(codePage, static_cast<unsigned char>(c)));
    return out;
}

std::string Utf16ToCodePage(std::u16string_view text, int codePage) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A surrogate pair is one character outside the page.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            ++i;
            c = 0x10000;
        }
        out += static_cast<char>(UnicodeToCodePage(codePage, c));
    }
    return out;
}

} // namespace kit
