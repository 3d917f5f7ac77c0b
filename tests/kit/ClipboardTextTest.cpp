// Clipboard text between Unicode and the program's texts: code page, cleaning and the limit.
#include "kit/base/ClipboardText.h"

#include <gtest/gtest.h>

namespace {

using kit::ClipboardTextFromUtf16;
using kit::ClipboardTextToUtf16;
using kit::kClipboardTextLimit;

// Page 1252 has the euro sign at 0x80, so it takes one byte like the accented letters.
TEST(ClipboardText, CharactersOfTheInternalPageSurviveBothWays) {
    EXPECT_EQ(ClipboardTextFromUtf16(u"Caf\u00E9 M\u00FCller 5\u20AC\t1\n"), "Caf\xE9 M\xFCller 5\x80\t1\n");
    EXPECT_EQ(ClipboardTextToUtf16("Caf\xE9 M\xFCller 5\x80"), u"Caf\u00E9 M\u00FCller 5\u20AC");
}

// The lengths 7 and 5 are given because a plain literal would end at its zero.
TEST(ClipboardText, ZeroAndSegmentBytesNeverReachTheProgram) {
    EXPECT_EQ(ClipboardTextFromUtf16(std::u16string(u"a\0b\u0001c\r\n", 7)), "abc\r\n");
    // The literal is split after \x01 because the c is a hex digit and would join the escape.
    EXPECT_EQ(ClipboardTextToUtf16(std::string("a\0b\x01"
                                               "c",
                                               5)),
              u"abc");
}

// The emoji is two UTF-16 units but one character, hence one '?'.
TEST(ClipboardText, CharactersOutsideThePageBecomeOneQuestionMarkEach) {
    EXPECT_EQ(ClipboardTextFromUtf16(u"\u4E2D \U0001F600 \xD800x"), "? ? ?x"); // a lone surrogate too
}

TEST(ClipboardText, ATextOverTheLimitIsCutToIt) {
    const std::u16string longText(kClipboardTextLimit + 500, u'x');
    EXPECT_EQ(ClipboardTextFromUtf16(longText).size(), kClipboardTextLimit);
    EXPECT_EQ(ClipboardTextToUtf16(std::string(kClipboardTextLimit + 1, 'x')).size(), kClipboardTextLimit);
    // Dropped bytes do not count against the limit.
    std::u16string padded(10, u'\u0001');
    // If the ten dropped units counted, the result would be ten x short.
    padded += longText;
    EXPECT_EQ(ClipboardTextFromUtf16(padded), std::string(kClipboardTextLimit, 'x'));
}

} // namespace
