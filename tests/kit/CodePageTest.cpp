#include "kit/base/CodePage.h"

#include <gtest/gtest.h>

namespace {

std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

class CodePageRoundTrip : public testing::TestWithParam<int> {};

TEST_P(CodePageRoundTrip, EveryByteSurvivesUtf8AndUtf16) {
    const std::string bytes = AllBytes();
    EXPECT_EQ(kit::Utf8ToCodePage(kit::CodePageToUtf8(bytes, GetParam()), GetParam()), bytes);
    EXPECT_EQ(kit::Utf16ToCodePage(kit::CodePageToUtf16(bytes, GetParam()), GetParam()), bytes);
}

TEST_P(CodePageRoundTrip, TranslationToItselfIsIdentity) {
    const std::string bytes = AllBytes();
    char out[257];
    ASSERT_EQ(kit::TranslateCodePage(GetParam(), GetParam(), bytes.data(), bytes.size(), out, sizeof out), 1);
    EXPECT_EQ(std::string(out, 256), bytes);
}

INSTANTIATE_TEST_SUITE_P(KnownPages, CodePageRoundTrip, testing::Values(437, 850, 1004, 1252));

TEST(CodePage, InternalPageIs1252WithTheEuroSign) {
    EXPECT_EQ(kit::CurrentCodePage(), 1252);
    EXPECT_EQ(kit::CodePageToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(kit::Utf8ToCodePage("\xC3\xA9\xC3\xBC"), "\xE9\xFC"); // e acute, u diaeresis
}

TEST(CodePage, CharactersOutsideThePageBecomeQuestionMarks) {
    EXPECT_EQ(kit::Utf8ToCodePage("a\xE2\x94\x80z"), "a?z");               // box drawing line
    EXPECT_EQ(kit::Utf8ToCodePage("\xF0\x9F\x98\x80"), "?");               // outside the BMP
    EXPECT_EQ(kit::Utf8ToCodePage("\xC3"), "?");                           // broken sequence
    EXPECT_EQ(kit::Utf16ToCodePage(std::u16string(u"\U0001F600x")), "?x"); // surrogate pair
    // A lone surrogate is one '?' and leaves the unit after it alone.
    EXPECT_EQ(kit::Utf16ToCodePage(std::u16string{char16_t(0xD800), u'/'}), "?/");
    EXPECT_EQ(kit::Utf16ToCodePage(std::u16string{u'a', char16_t(0xDC00)}), "a?");
}

// File names are kept in the page: a name with a character it lacks would name another file.
TEST(CodePage, TellsWhetherATextHasAPlaceInThePage) {
    EXPECT_TRUE(kit::isCodePageText(u"/home/eva/M\u00fcller \u20ac?.ac2"));
    EXPECT_TRUE(kit::isCodePageText(u""));
    EXPECT_FALSE(kit::isCodePageText(u"/home/eva/\u65e5\u672c.ac2"));
    EXPECT_FALSE(kit::isCodePageText(u"\u0141\u00f3d\u017a"));
    EXPECT_FALSE(kit::isCodePageText(u"\U0001F600"));
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    int wellFormed;
    std::string internal; // the text in the internal page
};

class Utf8Decoding : public testing::TestWithParam<Utf8Case> {};

// Text from the clipboard and from files is UTF-8 from outside: only a well-formed sequence may
// give a character, so an overlong or otherwise ill-formed form cannot slip a character ('/',
// a quote, a control byte) past a check made on the bytes.
TEST_P(Utf8Decoding, ReadsOnlyWellFormedSequencesAsCharacters) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(kit::isWellFormedUtf8(c.bytes), c.wellFormed);
    EXPECT_EQ(kit::Utf8ToCodePage(c.bytes), c.internal);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decoding,
    testing::Values(
        Utf8Case{"Empty", "", 1, ""}, Utf8Case{"Ascii", "a/\"", 1, "a/\""},
        Utf8Case{"TwoBytesLowest", "\xC2\xA0", 1, "\xA0"},
        Utf8Case{"BeforeTheSurrogates", "\xED\x9F\xBF", 1, "?"},
        Utf8Case{"AfterTheSurrogates", "\xEE\x80\x80", 1, "?"},
        Utf8Case{"TheReplacementItself", "\xEF\xBF\xBD", 1, "?"},
        Utf8Case{"HighestCharacter", "\xF4\x8F\xBF\xBF", 1, "?"},
        // Overlong forms of '/', '"', NUL and U+FFFF: each byte that cannot begin or continue
        // the sequence is its own '?', and none of them gives the character.
        Utf8Case{"OverlongSlash", "a\xC0\xAF", 0, "a??"}, Utf8Case{"OverlongQuote", "\xC0\xA2", 0, "??"},
        Utf8Case{"OverlongNul", "\xC0\x80x", 0, "??x"}, Utf8Case{"OverlongDelete", "\xC1\xBF", 0, "??"},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", 0, "???"},
        Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", 0, "????"},
        Utf8Case{"Surrogate", "\xED\xA0\x80", 0, "???"},
        Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", 0, "????"},
        Utf8Case{"LeadBeyondUnicode", "\xF5\x80\x80\x80", 0, "????"},
        Utf8Case{"NoCharacterHasThisLead", "\xFEx\xFF", 0, "?x?"},
        Utf8Case{"LoneContinuation", "\x80\xBF", 0, "??"},
        // A sequence cut short is one '?', and the byte that cut it is read on its own.
        Utf8Case{"CutAtTheEnd", "x\xE2\x82", 0, "x?"}, Utf8Case{"CutByASlash", "\xF0\x9F\x98/", 0, "?/"},
        Utf8Case{"CutByALead", "\xE2\xC3\xA9", 0, "?\xE9"}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

TEST(CodePage, TranslatesBetweenPages) {
    char out[8];
    // e acute is 0x82 in the DOS pages and 0xE9 in 1252; a box line has no byte in 1252.
    ASSERT_EQ(kit::TranslateCodePage(850, 1252, "\x82\xC4", 2, out, sizeof out), 1);
    EXPECT_STREQ(out, "\xE9?");
    ASSERT_EQ(kit::TranslateCodePage(1252, 437, "\xE9", 1, out, sizeof out), 1);
    EXPECT_STREQ(out, "\x82");
}

TEST(CodePage, RefusesUnknownPagesAndSmallBuffers) {
    char out[4] = "xyz";
    EXPECT_EQ(kit::TranslateCodePage(999, 1252, "ab", 2, out, sizeof out), 0);
    EXPECT_EQ(kit::TranslateCodePage(1252, 850, "abcd", 4, out, sizeof out), 0);
    EXPECT_STREQ(out, "xyz");
}

} // namespace
