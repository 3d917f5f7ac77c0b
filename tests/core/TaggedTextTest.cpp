/*
 * These tests pin down how tagged segments are packed into one text. A segment is the byte 1, a
 * byte holding the tag plus one, and the content, so tag 3 with "ab" is stored as 01 04 61 62.
 * Most tests compare these raw bytes as well as the values read back, because order and leftovers
 * show only there. The byte 1 marks where a segment starts, which is why content may not contain
 * it.
 */
#include "core/text/TaggedText.h"

#include "core/files/BufferCache.h"

#include "ServicesFixture.h"

#include <string>

namespace {

class TaggedTextTest : public ServicesTest {};

// The output starts as "stale" so that a GetTag that leaves it untouched is noticed. An absent tag
// still returns 1, with empty text.
std::string Tag(const TaggedText& t, int tag) {
    String out("stale");
    EXPECT_EQ(t.GetTag(tag, out), 1);
    return TextBytes(out);
}

TEST_F(TaggedTextTest, SegmentsStandInTheOrderTheyWereLastSet) {
    TaggedText t;
    EXPECT_EQ(t.SetTag(3, String("ab")), 0);
    EXPECT_EQ(TextBytes(t), std::string("\x01\x04" "ab"));
    t.SetTag(1, String("x"));
    EXPECT_EQ(TextBytes(t), std::string("\x01\x04" "ab\x01\x02x"));
    // Setting an existing tag removes its segment and appends the new one, so tag 3 moves behind
    // tag 1.
    t.SetTag(3, String("c"));
    EXPECT_EQ(TextBytes(t), std::string("\x01\x02x\x01\x04" "c"));
    EXPECT_EQ(Tag(t, 3), "c");
    EXPECT_EQ(Tag(t, 1), "x");
}

TEST_F(TaggedTextTest, EmptyContentRemovesTheSegment) {
    TaggedText t;
    t.SetTag(5, String("five"));
    t.SetTag(6, String("six"));
    EXPECT_EQ(t.SetTag(5, String()), 0);
    EXPECT_EQ(TextBytes(t), std::string("\x01\x07six"));
    EXPECT_EQ(Tag(t, 5), "");
    EXPECT_EQ(t.DeleteTag(6), 1);
    EXPECT_EQ(t.DeleteTag(6), 0);
    EXPECT_EQ(t.Length(), 0u);
}

TEST_F(TaggedTextTest, TagsOutsideTheRangeAreRefused) {
    TaggedText t;
    t.SetTag(254, String("last"));
    EXPECT_EQ(Tag(t, 254), "last");
    const std::string before = TextBytes(t);
    // Tag 254 is stored as 255, the largest byte. Tag 255 would not fit, and tag 0 would be stored
    // as 1, the segment marker.
    for (int tag : {0, -1, 255, 256}) {
        EXPECT_EQ(t.SetTag(tag, String("x")), TaggedText::kErrorBadTag) << tag;
        EXPECT_EQ(Tag(t, tag), "");
    }
    EXPECT_EQ(TextBytes(t), before);
    EXPECT_EQ(t.RenumberTag(254, 255), 0);
}

TEST_F(TaggedTextTest, ContentBytesZeroAndOneAreRemoved) {
    TaggedText t;
    String dirty;
    dirty.Assign("a\x01" "b\0c", 5);
    EXPECT_EQ(t.SetTag(2, dirty), 0);
    EXPECT_EQ(Tag(t, 2), "abc");
    String onlyMarkers;
    onlyMarkers.Assign("\x01\x01", 2);
    // Once the markers are removed nothing is left, so this acts like setting empty content and
    // drops the old "abc" segment.
    t.SetTag(2, onlyMarkers);
    EXPECT_EQ(t.Length(), 0u);
}

TEST_F(TaggedTextTest, ALineTooLongIsRefusedWhole) {
    TaggedText t;
    t.SetTag(1, String(std::string(20000, 'a').c_str()));
    const std::string before = TextBytes(t);
    // Each segment costs two extra bytes: 20002 + 12002 = 32004 is too long, while the 31002 below
    // fits.
    EXPECT_EQ(t.SetTag(2, String(std::string(12000, 'b').c_str())), TaggedText::kErrorLineTooLong);
    EXPECT_EQ(TextBytes(t), before);
    // Replacing the long segment itself frees its room first.
    EXPECT_EQ(t.SetTag(1, String(std::string(31000, 'c').c_str())), 0);
    EXPECT_EQ(Tag(t, 1).size(), 31000u);
}

TEST_F(TaggedTextTest, NumbersAreStoredWithoutDecimals) {
    TaggedText t;
    t.SetTagNumber(4, 12.6L);
    EXPECT_EQ(Tag(t, 4), "13");
    EXPECT_EQ(t.GetTagInt(4), 13);
    t.SetTagNumber(4, 0);
    EXPECT_EQ(t.Length(), 0u);
    EXPECT_EQ(t.GetTagInt(4), 0);
    // Halves round away from zero, so -2.5 becomes -3.
    t.SetTagNumber(4, -2.5L);
    EXPECT_EQ(Tag(t, 4), "-3");
}

TEST_F(TaggedTextTest, RenumberKeepsContentAndPlaceAndLeavesCopiesAlone) {
    TaggedText t;
    t.SetTag(200, String("cells"));
    t.SetTag(7, String("seven"));
    TaggedText copy(t);
    EXPECT_EQ(t.RenumberTag(200, 130), 1);
    // Only the tag byte differs, 201 before and 131 (0x83) now; unlike SetTag, the segment keeps
    // its place.
    EXPECT_EQ(TextBytes(t), std::string("\x01\x83" "cells\x01\x08seven"));
    EXPECT_EQ(Tag(copy, 200), "cells");
    EXPECT_EQ(Tag(copy, 130), "");
    EXPECT_EQ(t.RenumberTag(99, 100), 0);
}

TEST_F(TaggedTextTest, RemoveTagShrinksTheBuffer) {
    TaggedText t;
    t.SetTag(1, String(std::string(500, 'a').c_str()));
    t.SetTag(2, String("b"));
    TheBufferCache()->FreeAll(); // no large cached buffer to hand out
    EXPECT_EQ(t.RemoveTag(1), 0);
    // Three bytes remain, the segment of tag 2, and they need only a small buffer.
    EXPECT_EQ(t.Capacity(), 64u);
    t.RemoveTag(2);
    EXPECT_EQ(t.Capacity(), 0u);
}

TEST_F(TaggedTextTest, AssignmentNeverCuts) {
    TaggedText source;
    source.SetTag(1, String(std::string(300, 'x').c_str()));
    TaggedText target;
    target = source;
    EXPECT_EQ(target.Length(), 302u);
    // This compares the two pointers, not the characters.
    EXPECT_EQ(target.Text(), source.Text()); // shared
}

TEST_F(TaggedTextTest, TranslationKeepsTagsAndOrder) {
    TaggedText t;
    t.SetTag(9, String("\xE9t\xE9"));
    t.SetTag(2, String("plain"));
    const std::string before = TextBytes(t);
    EXPECT_EQ(t.TranslateCodePage(ThisPlatformCharacterSet, 1252), 1); // same page: nothing to do
    EXPECT_EQ(TextBytes(t), before);
    TaggedText dos;
    // Content is translated apart from the tag bytes. Tag 129, for example, is stored as 0x82,
    // which a translation of the whole text would take for a letter.
    dos.SetTag(9, String("\x82t\x82")); // e acute in code page 850
    dos.SetTag(2, String("plain"));
    EXPECT_EQ(dos.TranslateCodePage(ThisPlatformCharacterSet, 850), 1);
    EXPECT_EQ(TextBytes(dos), before);
    EXPECT_EQ(dos.TranslateCodePage(7, 850), 1); // each segment refuses; the text stays
}

} // namespace
