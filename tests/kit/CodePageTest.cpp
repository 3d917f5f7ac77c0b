#include "kit/base/CodePage.h"

#include <gtest/gtest.h>

namespace {

std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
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
}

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
