#pragma once
// A text holding several numbered texts in one buffer: the payload of every record of a record
// file (the tags are field numbers) and the cell store of every table line (the tags are column
// ids).
//
// The text is a sequence of segments, each a marker byte 0x01, one byte holding the tag plus one,
// and the content, which runs to the next marker or the end. Tags are 1 to 254. A tag occurs at
// most once; setting a tag moves its segment to the end; an empty content is never stored. The
// content bytes 0x00 and 0x01 would break the framing: SetTag removes them from what it is given.
#include "core/text/String.h"

#include <cstring>

class TaggedText : public String {
public:
    static constexpr int kFirstTag = 1;
    static constexpr int kLastTag = 254;
    // Results of SetTag besides 0 (stored or removed).
    static constexpr int kErrorBadTag = 3;      // the tag is outside 1 to 254: nothing changed
    static constexpr int kErrorLineTooLong = 10; // the text would outgrow the limit: nothing changed

    TaggedText() = default;
    TaggedText(const TaggedText& other) = default;
    ~TaggedText() override = default;

    [[nodiscard]] int Reserve(unsigned capacity) override { return String::Reserve(capacity); }
    // Translates every segment's content; the tags and the order stay.
    int TranslateCodePage(int kind, int codePage) override;

    const String& AsString() const { return *this; }
    String& AsString() { return *this; }

    // Shares or copies the other text; never cuts it.
    TaggedText& operator=(const TaggedText& other);

    static bool isValidTag(int tag) { return tag >= kFirstTag && tag <= kLastTag; }

    // Text receives the content of the tag (empty when absent); always 1.
    int GetTag(int tag, String& text) const;
    // The content of the tag in place (empty when absent), valid until the text changes.
    std::string_view TagView(int tag) const;
    // TagView for a text in which no tag occurs twice: the segment that starts at `hint` is
    // tried first, and `hint` becomes the end of the segment found, so that reading the tags in
    // the order of their segments finds each at once.
    std::string_view TagViewAfter(int tag, unsigned& hint) const;
    // The content's integer value, 0 when absent.
    int GetTagInt(int tag) const;
    // Stores the content under the tag, moving its segment to the end; an empty content removes
    // the segment. Returns 0, ErrorBadTag or ErrorLineTooLong.
    int SetTag(int tag, const String& text);
    // SetTag for a tag the text does not hold, which the caller knows: the segment is appended
    // without a search of the others.
    int SetAbsentTag(int tag, const String& text);
    // Stores a whole number (rounded, no decimals); 0 removes the segment.
    int SetTagNumber(int tag, long double value);
    // Deletes the segment and shrinks the buffer to the text; returns 0.
    int RemoveTag(int tag);
    // Deletes the segment, keeping the buffer; 1 when it existed.
    int DeleteTag(int tag);
    // Gives the segment of tag the new tag in its place; 0 when tag is absent or newTag invalid.
    int RenumberTag(int tag, int newTag);

    // Calls visit(tag, content, length) for each segment in order.
    template <class Visit> void ForEachSegment(Visit visit) const;

private:
    struct Segment {
        unsigned start = 0; // index of the marker byte
        unsigned end = 0;   // index after the content
    };
    // Finds the segment of tag; 0 when absent.
    int FindSegment(int tag, Segment& segment) const;
    // SetTag, searching for the tag's old segment only when the text may hold one.
    int StoreTag(int tag, const String& text, bool mayHold);
    void EraseBytes(unsigned start, unsigned end);
};

template <class Visit> void TaggedText::ForEachSegment(Visit visit) const {
    const char* p = Text();
    const unsigned length = Length();
    unsigned i = 0;
    while (i + 1 < length) {
        if (p[i] != 0x01) {
            ++i;
            continue;
        }
        const int tag = static_cast<unsigned char>(p[i + 1]) - 1;
        const auto* next = static_cast<const char*>(std::memchr(p + i + 2, 0x01, length - i - 2));
        const unsigned end = next ? static_cast<unsigned>(next - p) : length;
        visit(tag, p + i + 2, end - i - 2);
        i = end;
    }
}
