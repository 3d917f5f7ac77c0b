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
        for (int b = 255; b >= 0; --b)
            fromUnicode[forward[b]] = static_cast<unsigned char>(b);
    }
};

const PageTable* FindPage(int codePage) {
    static const PageTable cp437(detail::kCp437);
    static const PageTable cp850(detail::kCp850);
    static const PageTable cp1252(detail::kCp1252);
    switch (codePage) {
    case 437:
        return &cp437;
    case 850:
        return &cp850;
    case 1004:
    case 1252:
        return &cp1252;
    default:
        return nullptr;
    }
}

bool isContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

constexpr char32_t kReplacement = 0xFFFD;

// One UTF-8 sequence at the front of a text: its length in bytes and its character, U+FFFD when
// it is ill-formed.
struct Utf8Sequence {
    std::size_t length;
    char32_t character;
    bool wellFormed;
};

// Reads the sequence at the front of bytes (not empty). Only well-formed UTF-8 gives a
// character: a lone continuation byte, a lead byte that no character has, an overlong form, a
// surrogate, a character beyond U+10FFFF or a sequence cut short gives U+FFFD. The allowed range
// of the second byte is what shuts out the overlong forms, surrogates and characters beyond
// U+10FFFF. An ill-formed sequence covers the bytes that could still have begun a character (at
// least one), so the byte that breaks it starts the next sequence.
Utf8Sequence ReadUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {1, lead, true};
    std::size_t length = 0;
    char32_t c = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return {1, kReplacement, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size() || !isContinuation(static_cast<unsigned char>(bytes[i]), low, high))
            return {i, kReplacement, false};
        c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {length, c, true};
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

int CurrentCodePage() {
    return kInternalCodePage;
}

int isWellFormedUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const Utf8Sequence sequence = ReadUtf8(bytes);
        if (!sequence.wellFormed) return 0;
        bytes.remove_prefix(sequence.length);
    }
    return 1;
}

int isKnownCodePage(int codePage) {
    return FindPage(codePage) ? 1 : 0;
}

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

int TranslateCodePage(int fromPage, int toPage, const char* text, std::size_t length, char* out,
                      std::size_t outSize) {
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
    for (char c : text)
        EncodeUtf8(CodePageToUnicode(codePage, static_cast<unsigned char>(c)), out);
    return out;
}

std::string Utf8ToCodePage(std::string_view utf8, int codePage) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Sequence sequence = ReadUtf8(utf8);
        out += static_cast<char>(UnicodeToCodePage(codePage, sequence.character));
        utf8.remove_prefix(sequence.length);
    }
    return out;
}

std::u16string CodePageToUtf16(std::string_view text, int codePage) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text)
        out += static_cast<char16_t>(CodePageToUnicode(codePage, static_cast<unsigned char>(c)));
    return out;
}

std::string Utf16ToCodePage(std::u16string_view text, int codePage) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A surrogate pair is one character outside the page; a lone surrogate is no character
        // and becomes '?' without taking the unit after it.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;
            c = 0x10000;
        }
        out += static_cast<char>(UnicodeToCodePage(codePage, c));
    }
    return out;
}

int isCodePageText(std::u16string_view text, int codePage) {
    return CodePageToUtf16(Utf16ToCodePage(text, codePage), codePage) == text ? 1 : 0;
}

} // namespace kit
