/*
 * Keeps several strings in one text as segments: the byte 0x01, a byte holding tag + 1, then the
 * content up to the next 0x01 or the end. FindSegment locates a segment for reading, erasing and
 * renumbering. StoreTag erases the old segment and appends the new one, so segments stand in order
 * of writing, not of tags. It also filters 0x00 and 0x01 out of the content, since the searches
 * take any 0x01 for the start of a segment.
 */
#include "core/text/TaggedText.h"

#include "core/text/NumberText.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The content without the bytes 0x00 and 0x01, which would break the segment framing.
bool NeedsCleaning(const char* text, unsigned length) {
    for (unsigned i = 0; i < length; ++i)
        if (text[i] == 0x00 || text[i] == 0x01) return true;
    return false;
}

std::string Cleaned(const char* text, unsigned length) {
    std::string out;
    out.reserve(length);
    for (unsigned i = 0; i < length; ++i)
        if (text[i] != 0x00 && text[i] != 0x01) out += text[i];
    return out;
}

// The index of the first marker byte at or after from; length when there is none. Cell contents
// are short, so a word-wise scan beats a call of memchr per segment.
unsigned NextMarker(const char* p, unsigned from, unsigned length) {
    // The borrow of the subtraction can wrongly flag a byte above a real zero byte, but the lowest
    // flag is right, and that is the one counted. Taking the lowest bits for the first byte in
    // memory presumes a little-endian machine.
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    unsigned i = from;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        const std::uint64_t x = word ^ ones; // marker bytes become 0
        const std::uint64_t found = (x - ones) & ~x & highs;
        if (found) return i + static_cast<unsigned>(__builtin_ctzll(found) / 8);
    }
    while (i < length && p[i] != 0x01)
        ++i;
    return i;
}

// One high bit for each byte of word that is zero, and none for the others.
std::uint64_t ZeroBytes(std::uint64_t word) {
    // Adding 0x7F to the low seven bits sets the high bit unless they are all zero, and cannot
    // carry into the next byte. FindPair needs such exact flags because it combines two sets of
    // them.
    constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((word & lows) + lows) | word | lows);
}

// The index of the first marker byte followed by tagByte, or length: the start of the tag's
// segment. Seven places are tested per eight bytes read, so that a pair is never split.
unsigned FindPair(const char* p, unsigned length, char tagByte) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, firstSeven = 0x0080808080808080ULL;
    const std::uint64_t tags = ones * static_cast<unsigned char>(tagByte);
    unsigned i = 0;
    for (; i + 8 <= length; i += 7) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        // The shift moves each tag flag down onto the byte before it. With the marker at byte 2
        // and the tag at byte 3, flags 23 and 31 meet at bit 23, and 23 / 8 gives 2.
        const std::uint64_t pairs = ZeroBytes(word ^ ones) & (ZeroBytes(word ^ tags) >> 8) & firstSeven;
        if (pairs) return i + static_cast<unsigned>(__builtin_ctzll(pairs) / 8);
    }
    for (; i + 1 < length; ++i)
        if (p[i] == 0x01 && p[i + 1] == tagByte) return i;
    return length;
}

} // namespace

TaggedText& TaggedText::operator=(const TaggedText& other) {
    // Covers self-assignment and two texts that already share one buffer.
    if (Text() == other.Text() && Length() == other.Length()) return *this;
    if (other.Length() == 0) {
        Clear();
        return *this;
    }
    if (!CopyInPlace(other.Text(), other.Length())) ShareWith(other);
    return *this;
}

int TaggedText::FindSegment(int tag, Segment& segment) const {
    if (!isValidTag(tag)) return 0;
    const char* p = Text();
    const unsigned length = Length();
    if (length < 2) return 0;
    const unsigned start = FindPair(p, length, static_cast<char>(tag + 1));
    if (start == length) return 0;
    // The end is exclusive: the next marker or the length of the text.
    segment = {start, NextMarker(p, start + 1, length)};
    return 1;
}

void TaggedText::EraseBytes(unsigned start, unsigned end) {
    Detach();
    char* p = MutableChars();
    std::memmove(p + start, p + end, Length() - end);
    SetRepLength(Length() - (end - start));
}

// Returns 1 for an absent tag too; text is then empty.
int TaggedText::GetTag(int tag, String& text) const {
    text.Clear();
    Segment s;
    if (FindSegment(tag, s)) text.Assign(Text() + s.start + 2, s.end - s.start - 2);
    return 1;
}

// The view points into this text's buffer, so it must not be used after the text changes.
std::string_view TaggedText::TagView(int tag) const {
    Segment s;
    if (!FindSegment(tag, s)) return std::string_view();
    return std::string_view(Text() + s.start + 2, s.end - s.start - 2);
}

// Saves the search when tags are read in stored order, as hint is left at the end of the segment
// just read. In 01 05 'a' 'b' 01 06 'c', reading tag 4 sets hint to 4, where tag 5 is found at
// once. An absent tag leaves hint alone.
std::string_view TaggedText::TagViewAfter(int tag, unsigned& hint) const {
    const char* p = Text();
    const unsigned length = Length();
    Segment s;
    if (isValidTag(tag) && hint + 1 < length && p[hint] == 0x01 && p[hint + 1] == static_cast<char>(tag + 1))
        s = {hint, NextMarker(p, hint + 1, length)};
    else if (!FindSegment(tag, s))
        return std::string_view();
    hint = s.end;
    return std::string_view(p + s.start + 2, s.end - s.start - 2);
}

int TaggedText::GetTagInt(int tag) const { return ParseIntPrefix(TagView(tag)); }

int TaggedText::SetTag(int tag, const String& text) { return StoreTag(tag, text, true); }

int TaggedText::SetAbsentTag(int tag, const String& text) { return StoreTag(tag, text, false); }

// With mayHold false the search for an old segment is skipped, so the caller must know that the
// tag is absent; a second segment of the same tag would stay hidden behind the first. Empty
// content deletes the tag instead of storing it.
int TaggedText::StoreTag(int tag, const String& text, bool mayHold) {
    if (!isValidTag(tag)) return kErrorBadTag;
    std::string cleaned;
    const char* content = text.Text();
    unsigned contentLength = text.Length();
    if (content && NeedsCleaning(content, contentLength)) {
        cleaned = Cleaned(content, contentLength);
        content = cleaned.data();
        contentLength = static_cast<unsigned>(cleaned.size());
    }
    if (contentLength == 0) {
        if (mayHold) DeleteTag(tag);
        return 0;
    }
    Segment old;
    // Offsets, unlike pointers, stay valid when Reserve or Detach changes the buffer.
    const unsigned oldSize = mayHold && FindSegment(tag, old) ? old.end - old.start : 0;
    // Replacing "ab" by "xyz" in a text of 7 bytes gives 7 - 4 + 2 + 3 = 8. The limits are checked
    // before the old segment is erased, so a refusal keeps it.
    const unsigned newLength = Length() - oldSize + 2 + contentLength;
    if (newLength + 1 > kLimit) return kErrorLineTooLong;
    // Content that is this text's own bytes is kept alive through the changes below.
    std::optional<String> keep;
    if (text.Text() && text.Text() == Text()) keep.emplace(text);
    if (newLength + 1 > Capacity() && !Reserve(newLength + 1)) return kErrorLineTooLong;
    Detach();
    if (oldSize) EraseBytes(old.start, old.end);
    char* p = MutableChars();
    const unsigned at = Length();
    p[at] = 0x01;
    p[at + 1] = static_cast<char>(tag + 1);
    std::memcpy(p + at + 2, content, contentLength);
    SetRepLength(at + 2 + contentLength);
    return 0;
}

// Zero is stored as the absence of the tag; other values are written without decimals.
int TaggedText::SetTagNumber(int tag, long double value) {
    if (value == 0) {
        if (!isValidTag(tag)) return kErrorBadTag;
        DeleteTag(tag);
        return 0;
    }
    String number;
    number.SetNumber(value, 0);
    return SetTag(tag, number);
}

// Unlike DeleteTag, also adjusts the capacity to what is left, and returns 0 whether or not the
// tag was there.
int TaggedText::RemoveTag(int tag) {
    DeleteTag(tag);
    if (Length() == 0) {
        Detach();
        (void)String::Reserve(0);
        return 0;
    }
    (void)Reserve(Length() + 1);
    return 0;
}

int TaggedText::DeleteTag(int tag) {
    Segment s;
    if (!FindSegment(tag, s)) return 0;
    EraseBytes(s.start, s.end);
    return 1;
}

// Rewrites the tag byte where it stands, so content and position stay. No check is made for an
// existing newTag; lookups find whichever segment comes first.
int TaggedText::RenumberTag(int tag, int newTag) {
    if (!isValidTag(newTag)) return 0;
    Segment s;
    if (!FindSegment(tag, s)) return 0;
    Detach();
    MutableChars()[s.start + 1] = static_cast<char>(newTag + 1);
    return 1;
}

// Translates each content on its own, so that markers and tag bytes never pass through the code
// page. This text stays unchanged until the end, because the contents handed out point into it.
int TaggedText::TranslateCodePage(int kind, int codePage) {
    if (!Text()) return 1;
    TaggedText translated;
    ForEachSegment([&](int tag, const char* content, unsigned length) {
        String part;
        part.Assign(content, length);
        part.TranslateCodePage(kind, codePage);
        (void)translated.SetTag(tag, part);
    });
    *this = translated;
    return 1;
}
