#pragma once
// Code pages. Internal texts are single bytes in code page 1252; the kit converts them to and
// from Unicode at every boundary (display, keyboard, clipboard, file names, dialogs). Tables exist
// for the pages 437, 850, 1004 and 1252. A character that the target page lacks becomes '?'.
#include <cstddef>
#include <string>
#include <string_view>

namespace kit {

constexpr int kInternalCodePage = 1252;

// The code page of the program's texts: always the internal page.
int CurrentCodePage();

// 1 when the kit has a table for the page.
int isKnownCodePage(int codePage);

// The Unicode character of a byte; the byte's own value for an unknown page.
char32_t CodePageToUnicode(int codePage, unsigned char byte);
// The byte of a Unicode character in a page; '?' when the page has none.
unsigned char UnicodeToCodePage(int codePage, char32_t character);

// Translates length bytes from one page to another into out, which has room for outSize bytes;
// the result is zero-terminated. Returns 0 (out untouched) when a page is unknown or out is too
// small for the text and its terminator, else 1.
int TranslateCodePage(int fromPage, int toPage, const char* text, std::size_t length, char* out,
                      std::size_t outSize);

// Conversions between a page and UTF-8. Only well-formed UTF-8 is read as characters: each
// ill-formed sequence (a lone continuation byte, a lead byte that no character has, an overlong
// form, a surrogate, a character beyond U+10FFFF, a sequence cut short) becomes one '?', like a
// character that the page lacks, and the byte that broke it starts the next sequence.
std::string CodePageToUtf8(std::string_view text, int codePage = kInternalCodePage);
std::string Utf8ToCodePage(std::string_view utf8, int codePage = kInternalCodePage);

// 1 when bytes are well-formed UTF-8 throughout (the empty text is), the same rule by which
// Utf8ToCodePage reads characters.
int isWellFormedUtf8(std::string_view bytes);

// Conversions between a page and UTF-16, for the display side.
std::u16string CodePageToUtf16(std::string_view text, int codePage = kInternalCodePage);
std::string Utf16ToCodePage(std::u16string_view text, int codePage = kInternalCodePage);
// 1 when every character of the text has a place in the page, so that Utf16ToCodePage gives it
// back whole (a '?' of its own counts; one for a character the page lacks does not).
int isCodePageText(std::u16string_view text, int codePage = kInternalCodePage);

} // namespace kit
