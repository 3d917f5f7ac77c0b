// Comparison, case, spans, fields, search, replace and trimming of String.
#include "core/text/String.h"

#include "ServicesFixture.h"

#include <string>

namespace {

class TextOperations : public ServicesTest {};

// Compare returns -1, 0 or 1, and a String without text equals an empty one. Byte order would fail
// here: 'a' (0x61) is above 'B' (0x42), and 0xE9 is above 'f' (0x66). Case does not decide the
// order of different words, yet "abc" and "Abc" are still unequal.
TEST_F(TextOperations, ComparisonFollowsTheNationalOrder) {
    EXPECT_EQ(String("").Compare(String("a")), -1);
    EXPECT_EQ(String("a").Compare(String("")), 1);
    EXPECT_EQ(String().Compare(String("")), 0);
    EXPECT_TRUE(String("apple") < String("Banana"));
    EXPECT_TRUE(String("\xE9t\xE9") < String("f")); // accented letters sort with their base letter
    EXPECT_TRUE(String("Abc") == String("Abc"));
    EXPECT_TRUE(String("abc") != String("Abc"));
    EXPECT_TRUE(String("b") >= String("a"));
    EXPECT_TRUE(String("a") <= String("a"));
    EXPECT_TRUE(String("b") > String("a"));
}

TEST_F(TextOperations, CaseRules) {
    // The literal is split because a hex escape takes every hex digit that follows, so "\xDFe"
    // would be read as one escape.
    String s("gr\xFC\xDF" "e 12 \xE9");
    EXPECT_EQ(s.ToUpper(), 1);
    EXPECT_EQ(TextBytes(s), "GR\xDC\xDF" "E 12 \xC9");
    // Lowering does not undo ToUpper: 0xDC and 0xC9 stay capital because they lie outside A to Z.
    // The sharp s, 0xDF, is left alone by both.
    s.ToLower(); // only A to Z
    EXPECT_EQ(TextBytes(s), "gr\xDC\xDF" "e 12 \xC9");
    String empty;
    EXPECT_EQ(empty.ToUpper(), 0);
}

TEST_F(TextOperations, Find) {
    struct Case {
        const char* text;
        const char* pattern;
        unsigned from;
        int ignoreCase, wholeWord;
        int found;
        unsigned at;
    };
    // With ignoreCase the text is searched in a capitalised copy while the pattern is used as
    // given, so callers must pass the pattern in capitals. A whole word needs a non-word character
    // or the end of the text on both sides: "concat9" fails, "a cat." matches at 2.
    const Case cases[] = {
        {"CATALOG CAT", "CAT", 0, 0, 1, 1, 8}, // a rejected occurrence does not end the search
        {"CATALOG", "CAT", 0, 0, 1, 0, 0},
        {"a cat.", "cat", 0, 0, 1, 1, 2},
        {"concat9", "cat", 0, 0, 1, 0, 0},
        {"the old cat", "CAT", 0, 1, 0, 1, 8},   // capitalised pattern found in small letters
        {"the old cat", "cat", 0, 1, 0, 0, 0},   // a small pattern never matches the capitalised copy
        {"abcabc", "abc", 1, 0, 0, 1, 3},
        {"abc", "abc", 3, 0, 0, 0, 0},           // position outside the text
        {"", "a", 0, 0, 0, 0, 0},
        {"abc", "", 0, 0, 0, 0, 0},
        {"\xE9t\xE9 CAF\xC9", "CAF\xC9", 0, 1, 1, 1, 4}, // national letters do not join words
    };
    for (const Case& c : cases) {
        // Find takes the position by reference: the start of the search goes in and the place of
        // the match comes out, hence the copy.
        unsigned position = c.from;
        EXPECT_EQ(String(c.text).Find(String(c.pattern), position, c.ignoreCase, c.wholeWord), c.found)
            << c.text << " / " << c.pattern;
        // For a miss the at column is only a filler and is not compared.
        if (c.found) {
            EXPECT_EQ(position, c.at) << c.text;
        }
    }
}

TEST_F(TextOperations, FieldsAndSplits) {
    String field("stale");
    // Fields count from 0. "a;b;" has an empty third field and returns 1, whereas "a;b" has no
    // third field, returns 0 and empties the output. An empty text has no field at all, not even
    // field 0.
    EXPECT_EQ(String("a;b;c").GetField(2, ';', field), 1);
    EXPECT_EQ(TextBytes(field), "c");
    EXPECT_EQ(String("a;b").GetField(2, ';', field), 0);
    EXPECT_EQ(TextBytes(field), "");
    EXPECT_EQ(String("a;b;").GetField(2, ';', field), 1);
    EXPECT_EQ(TextBytes(field), "");
    EXPECT_EQ(String("").GetField(0, ';', field), 0);

    String s("abcdef"), tail;
    // The first two characters stay and the rest moves to tail. Index 0 moves everything, but an
    // index equal to the length is refused.
    EXPECT_EQ(s.SplitOff(tail, 2), 1);
    EXPECT_EQ(TextBytes(s) + "|" + TextBytes(tail), "ab|cdef");
    EXPECT_EQ(s.SplitOff(tail, 2), 0); // index equals the length
    EXPECT_EQ(s.SplitOff(tail, 0), 1);
    EXPECT_EQ(TextBytes(s) + "|" + TextBytes(tail), "|ab");
}

TEST_F(TextOperations, Spans) {
    String s("abcdef"), out;
    EXPECT_EQ(s.ClipSpan(Selection(4, 99)), Selection(4, 6));
    // Both ends are cut to the length, and an end before the start is raised to it; the ends are
    // not swapped. So (9, 2) becomes (6, 6), an empty span.
    EXPECT_EQ(s.ClipSpan(Selection(9, 2)), Selection(6, 6));
    EXPECT_EQ(s.CopySpanInclusive(out, Selection(1, 3)), 1);
    EXPECT_EQ(TextBytes(out), "bcd");
    EXPECT_EQ(s.CopySpanInclusive(out, Selection(4, 99)), 1);
    EXPECT_EQ(TextBytes(out), "ef"); // never past the end
    EXPECT_EQ(String().CopySpanInclusive(out, Selection(0, 1)), 0);
    // The end is exclusive here, unlike in CopySpanInclusive: (1, 3) copied "bcd" above but
    // deletes only "bc". ReplaceSpan below counts the same way.
    EXPECT_EQ(s.DeleteSpan(Selection(1, 3)), 1);
    EXPECT_EQ(TextBytes(s), "adef");
    EXPECT_EQ(s.DeleteSpan(Selection(2, 2)), 0);
    EXPECT_EQ(s.ReplaceSpan(Selection(1, 3), String("XYZ")), 1);
    EXPECT_EQ(TextBytes(s), "aXYZf");
    s.DeleteFirstChar();
    EXPECT_EQ(TextBytes(s), "XYZf");
    EXPECT_EQ(s.CharAt(1), 'Y');
    EXPECT_EQ(s.CharAt(9), 0);
    EXPECT_EQ(s.SetCharAt('q', 3), 1);
    EXPECT_EQ(s.SetCharAt('q', 4), 0);
    EXPECT_EQ(TextBytes(s), "XYZq");
}

TEST_F(TextOperations, CopyToNeverWritesPastTheGivenSize) {
    char buffer[8] = "#######";
    // The size includes the closing zero, so 4 allows three characters. The '#' at index 4 proves
    // that nothing was written beyond it, and size 0 writes not even the zero.
    String("abcdefghij").CopyTo(buffer, 4);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], '#');
    String("zz").CopyTo(buffer, 0); // nothing at all
    EXPECT_STREQ(buffer, "abc");
    String().CopyTo(buffer, 8);
    EXPECT_STREQ(buffer, "");
}

TEST_F(TextOperations, ReplaceAndRemove) {
    String s("old old");
    // Only the first occurrence is replaced.
    EXPECT_EQ(s.ReplaceText(String("old"), String("new")), 1);
    EXPECT_EQ(TextBytes(s), "new old");
    EXPECT_EQ(s.ReplaceText(String("xyz"), String("new")), 0);
    // "old" is still in the text, but an empty replacement is refused, so this call cannot be used
    // to delete.
    EXPECT_EQ(s.ReplaceText(String("old"), String()), 0);
    s.ReplaceChar('o', '0');
    EXPECT_EQ(TextBytes(s), "new 0ld");
    EXPECT_EQ(s.ReplaceFirstChar('e', 'E'), 1);
    EXPECT_EQ(s.ReplaceFirstChar('#', 'E'), 0);
    EXPECT_EQ(s.RemoveChar(' '), 1);
    EXPECT_EQ(s.RemoveChar(' '), 0);
    EXPECT_EQ(TextBytes(s), "nEw0ld");
    EXPECT_EQ(String().SubstituteChar('a', 'b'), 0);
    // 0xE9 must survive the stripping; it is negative where char is signed, so a plain comparison
    // with the blank would remove it.
    String controls("a\tb\x1F" "c\xE9");
    EXPECT_EQ(controls.StripControlChars(), 1);
    EXPECT_EQ(TextBytes(controls), "abc\xE9");
    EXPECT_EQ(controls.StripControlChars(), 0);
    EXPECT_EQ(controls.Contains('c'), 1);
    // The search starts at the given position, so the 'a' at index 0 is not found from 1.
    unsigned at = 1;
    EXPECT_EQ(controls.FindChar('a', at), 0);
    at = 0;
    EXPECT_EQ(controls.FindChar('c', at), 1);
    EXPECT_EQ(at, 2u);
}

TEST_F(TextOperations, TrimAndPad) {
    String blanks("    ");
    blanks.Trim(1, ' ');
    EXPECT_EQ(TextBytes(blanks), "");
    String s("xxabxx");
    // The first argument picks the end, 0 for the front and 1 for the back. Pad and PadBlanks use
    // their last argument the same way.
    s.Trim(0, 'x');
    EXPECT_EQ(TextBytes(s), "abxx");
    s.Trim(1, 'x');
    EXPECT_EQ(TextBytes(s), "ab");
    EXPECT_EQ(s.PadBlanks(4, 1), 1);
    EXPECT_EQ(TextBytes(s), "ab  ");
    EXPECT_EQ(s.Pad('0', 6, 0), 1);
    EXPECT_EQ(TextBytes(s), "00ab  ");
    // A width below the present length returns 0 and cuts nothing.
    EXPECT_EQ(s.Pad('0', 3, 0), 0);
    String limited(0, 3);
    limited = "ab";
    limited.Pad('*', 5, 0); // stops at the maximum, dropping nothing
    EXPECT_EQ(TextBytes(limited), "*ab");
}

TEST_F(TextOperations, InvertBytesTwiceRestoresEveryByte) {
    String s;
    s.Assign("A\xFF" "bc\x01", 5);
    s.InvertBytes();
    // Each byte is complemented: 0x41 gives 0xBE and 0xFF gives 0x00. The result has a zero in the
    // middle, so the expected text needs its explicit length of 5.
    EXPECT_EQ(TextBytes(s), std::string("\xBE\x00\x9D\x9C\xFE", 5));
    s.InvertBytes();
    EXPECT_EQ(TextBytes(s), std::string("A\xFF" "bc\x01", 5));
}

TEST_F(TextOperations, CodePageTranslationOfStoredTexts) {
    EXPECT_EQ(NeedsCodePageTranslation(PlainCharacterSet, 850), 0);
    // Text of the other platform needs translation even when its page is 1252; for this platform's
    // own set, only a different page does.
    EXPECT_EQ(NeedsCodePageTranslation(OtherPlatformCharacterSet, 1252), 1);
    EXPECT_EQ(NeedsCodePageTranslation(ThisPlatformCharacterSet, 1252), 0);
    EXPECT_EQ(NeedsCodePageTranslation(ThisPlatformCharacterSet, 850), 1);
    String same("\xE9");
    EXPECT_EQ(same.TranslateCodePage(ThisPlatformCharacterSet, 1252), 1);
    EXPECT_EQ(TextBytes(same), "\xE9");
    String dos("\x82");
    EXPECT_EQ(dos.TranslateCodePage(ThisPlatformCharacterSet, 850), 1);
    EXPECT_EQ(TextBytes(dos), "\xE9");
    String unknownPage("\x82");
    // An unknown page counts as success and leaves the bytes alone, while an unknown character
    // set, as in the last call, returns 0.
    EXPECT_EQ(unknownPage.TranslateCodePage(ThisPlatformCharacterSet, 999), 1); // left as it was
    EXPECT_EQ(TextBytes(unknownPage), "\x82");
    EXPECT_EQ(unknownPage.TranslateCodePage(5, 850), 0);
}

} // namespace
