/*
 * Pins down how a text shares, grows and cuts its buffer. Copies use one buffer until a side
 * changes, so many tests change one text and then read the other for damage. Two limits shape the
 * results: a text's own maximum length, the second constructor argument with 0 for none, and a
 * ceiling of 32000 bytes per buffer including the closing zero. Compact texts, whose bytes lie
 * inside another block, must give the same results, and the last test works without the services
 * fixture.
 */
#include "core/text/String.h"

#include "ServicesFixture.h"
#include "kit/base/TextControl.h"

#include <cstring>
#include <string>

namespace {

class StringTest : public ServicesTest {};

TEST_F(StringTest, CopiesShareUntilOneSideChanges) {
    String source("shared text");
    String copy(source);
    // Compares the addresses, not the characters: both texts must point to the same bytes.
    EXPECT_EQ(copy.Text(), source.Text()); // no allocation for the copy
    copy.AppendChar('!', 10);
    EXPECT_EQ(TextBytes(source), "shared text");
    EXPECT_EQ(TextBytes(copy), "shared text!");
    EXPECT_NE(copy.Text(), source.Text());
}

TEST_F(StringTest, DefaultTextsShareTheEmptyTextAndDetachOnChange) {
    String a;
    String b;
    EXPECT_EQ(a.Length(), 0u);
    a = "x";
    EXPECT_EQ(TextBytes(a), "x");
    // Had the assignment to a written into the shared empty text, b would now read as x.
    EXPECT_EQ(b.Length(), 0u);
}

TEST_F(StringTest, AssignmentCutsToTheOwnMaximumAndLeavesASharedSourceAlone) {
    String source("abcdefgh");
    String shared(source);
    String limited(10, 5);
    // The source is longer than the 5 characters allowed, so its buffer cannot simply be shared.
    // Cutting it there would also shorten source and shared, which is what the next checks look
    // for.
    limited = source;
    EXPECT_EQ(TextBytes(limited), "abcde");
    EXPECT_EQ(TextBytes(source), "abcdefgh");
    EXPECT_EQ(TextBytes(shared), "abcdefgh");
    limited = "12345678";
    EXPECT_EQ(TextBytes(limited), "12345");
}

TEST_F(StringTest, AssignmentCopiesIntoAnUnsharedBufferInPlace) {
    String target("a fairly long text that owns its buffer");
    // The first text is long so that its buffer has room for the next one; the address then shows
    // whether it was reused.
    const char* buffer = target.Text();
    String source("short");
    target = source;
    EXPECT_EQ(target.Text(), buffer);
    EXPECT_EQ(TextBytes(target), "short");
    target = String();
    EXPECT_EQ(target.Length(), 0u);
    EXPECT_EQ(target.Text(), buffer); // an empty source keeps the buffer
}

TEST_F(StringTest, BuffersNeverGrowBeyondTheLimit) {
    const std::string huge(40000, 'x');
    String small(64, 0);
    small = huge.c_str();
    EXPECT_EQ(small.Length(), 63u); // the buffer cannot grow to 32001 bytes
    String none;
    // With no buffer at all there is nothing to fill, so the text stays empty, while the 64-byte
    // one above took 63 characters and the closing zero.
    none.Assign(huge.data(), 40000);
    EXPECT_EQ(none.Length(), 0u);

    String big(31000, 0);
    big = std::string(30000, 'a').c_str();
    String tail(std::string(5000, 'b').c_str());
    // 30000 and 5000 characters exceed the ceiling, so the append fills the buffer up to the
    // closing zero and drops the rest.
    big += tail;
    EXPECT_EQ(big.Length(), big.Capacity() - 1);
    EXPECT_LE(big.Length(), 31999u);
    EXPECT_EQ(big.Text()[big.Length()], 0);
}

TEST_F(StringTest, ConcatenationRespectsTheMaximumAndSelfAppendWorks) {
    String s(0, 6);
    s = "abc";
    s += String("defgh");
    EXPECT_EQ(TextBytes(s), "abcdef");
    String twice("ab");
    // Source and target are the same buffer here; the original two characters must survive both
    // the growth and the copying.
    twice += twice;
    EXPECT_EQ(TextBytes(twice), "abab");
}

TEST_F(StringTest, InsertCharAtTheMaximumDropsTheLastCharacter) {
    String s(0, 5);
    s = "abcde";
    // A full text still accepts the character: X goes in at index 1, the tail moves right and e
    // falls off the end. The call reports success in spite of the loss.
    EXPECT_EQ(s.InsertChar('X', 1), 1);
    EXPECT_EQ(TextBytes(s), "aXbcd");
    s.InsertChar('Y', 99); // past the end appends, which at the maximum changes nothing
    EXPECT_EQ(TextBytes(s), "aXbcd");
    String t("abc");
    t.InsertChar('Z', 99);
    EXPECT_EQ(TextBytes(t), "abcZ");
}

TEST_F(StringTest, InsertCutsTheResultButKeepsTheInsertedTextInPlace) {
    struct Case {
        const char* text;
        unsigned max;
        const char* insert;
        unsigned index;
        const char* expected;
    };
    // A maximum of 0 means no limit of its own. With 7, abXYcdef is one too long and loses its f;
    // with 4, only two places remain after ab, so XYZ itself is cut to XY. Index 99 lies past the
    // end and appends.
    const Case cases[] = {
        {"abcdef", 0, "XY", 2, "abXYcdef"}, {"abcdef", 7, "XY", 2, "abXYcde"},
        {"abcdef", 4, "XYZ", 2, "abXY"},    {"abc", 0, "XY", 99, "abcXY"},
        {"abc", 0, "", 1, "abc"},
    };
    for (const Case& c : cases) {
        String s(0, c.max);
        s = c.text;
        EXPECT_EQ(s.Insert(String(c.insert), c.index), 1);
        EXPECT_EQ(TextBytes(s), c.expected) << c.text << " + " << c.insert;
    }
    String self("ab");
    // The inserted text is the one being shifted: a, then ab, then b. Moving the tail before the
    // source is secured would spoil the result.
    self.Insert(self, 1);
    EXPECT_EQ(TextBytes(self), "aabb");
}

TEST_F(StringTest, InsertIntoAFullBufferKeepsWhatFits) {
    String full(32000, 0);
    full = std::string(31999, 'a').c_str();
    // 31999 characters and the closing zero fill all 32000 bytes, so the buffer cannot grow and
    // the last character makes room for X.
    EXPECT_EQ(full.InsertChar('X', 0), 1);
    EXPECT_EQ(full.Length(), 31999u);
    EXPECT_EQ(full.Text()[0], 'X');
    EXPECT_EQ(full.Insert(String("YZ"), 1), 1);
    EXPECT_EQ(full.Length(), 31999u);
    EXPECT_EQ(std::string(full.Text(), 4), "XYZa");
}

TEST_F(StringTest, SetLengthCutsOrPadsWithBlanks) {
    String s("abcdef");
    s.SetLength(3);
    EXPECT_EQ(TextBytes(s), "abc");
    s.SetLength(8);
    EXPECT_EQ(TextBytes(s), "abc     ");
    // Taken before the cut to 0, to show that emptying one side leaves the padded text of the
    // other alone.
    String shared(s);
    s.SetLength(0);
    EXPECT_EQ(s.Length(), 0u);
    EXPECT_EQ(TextBytes(shared), "abc     ");
}

TEST_F(StringTest, AppendCharGrowsInSteps) {
    String s;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(s.AppendChar('x', 10), 1);
    EXPECT_EQ(s.Length(), 100u);
    // The step of 10 passed to AppendChar does not show in the size: capacities stay multiples of
    // 64.
    EXPECT_EQ(s.Capacity() % 64, 0u);
}

TEST_F(StringTest, ClearAndFreeBuffer) {
    String s("abc");
    String shared(s);
    s.Clear();
    EXPECT_EQ(s.Length(), 0u);
    EXPECT_EQ(TextBytes(shared), "abc");
    // The caller now owns the bytes and the text is left with no buffer, hence capacity 0 rather
    // than just length 0.
    const auto buffer = shared.FreeBuffer();
    EXPECT_STREQ(buffer.get(), "abc");
    EXPECT_EQ(shared.Capacity(), 0u);
    EXPECT_EQ(shared.Length(), 0u);
}

// Sizes are rounded up, 65 to 128, but a size of 0 or a null source gets no buffer at all. A
// maximum above the ceiling is lowered to 32000.
TEST_F(StringTest, BuffersAreMultiplesOf64) {
    EXPECT_EQ(String(1, 0).Capacity(), 64u);
    EXPECT_EQ(String(64, 0).Capacity(), 64u);
    EXPECT_EQ(String(65, 0).Capacity(), 128u);
    EXPECT_EQ(String(0u, 0u).Capacity(), 0u);
    EXPECT_EQ(String(0, 40000).MaxLength(), 32000u);
    EXPECT_EQ(String(nullptr).Capacity(), 0u);
}

// A compact text keeps its bytes in its record's block: every change that needs room, a copy
// that changes, a freed buffer and the cache of small buffers must treat that block apart (the
// sanitizers see a buffer freed from the middle of a block or given to the cache).
TEST_F(StringTest, ACompactTextBehavesAsAnyTextWhenItChanges) {
    String grown;
    grown.AssignCompact("abc", 3);
    EXPECT_EQ(TextBytes(grown), "abc");
    EXPECT_EQ(grown.Capacity(), 4u); // sized to the bytes
    String copy(grown);
    copy += String("def"); // the shared block stays with the original
    EXPECT_EQ(TextBytes(grown), "abc");
    EXPECT_EQ(TextBytes(copy), "abcdef");
    grown += String(std::string(100, 'x').c_str()); // outgrows the block
    EXPECT_EQ(grown.Length(), 103u);
    // Once moved out of its block, the text follows the usual buffer sizes again.
    EXPECT_EQ(grown.Capacity() % 64, 0u);
    String inPlace;
    inPlace.AssignCompact("abcdef", 6);
    inPlace.SetLength(2);
    inPlace.Assign("xy", 2);
    EXPECT_EQ(TextBytes(inPlace), "xy");
    // Ten bytes are more than the block of six characters and a zero holds, so the text has to
    // move and take its two characters along.
    EXPECT_EQ(inPlace.Reserve(10), 1);
    EXPECT_EQ(TextBytes(inPlace), "xy");
    String freed;
    freed.AssignCompact("keep", 4);
    const auto buffer = freed.FreeBuffer();
    EXPECT_STREQ(buffer.get(), "keep");
    String self;
    self.AssignCompact("self", 4);
    // The source lies in the block being replaced, so its bytes must be copied before that block
    // is given up.
    self.AssignCompact(self.Text() + 1, 3); // bytes of the text itself
    EXPECT_EQ(TextBytes(self), "elf");
    self.AssignCompact(nullptr, 0);
    EXPECT_EQ(self.Length(), 0u);
    String cut(0, 3);
    cut.AssignCompact("abcdef", 6);
    EXPECT_EQ(TextBytes(cut), "abc");
}

class FakeControl : public TextControl {
public:
    explicit FakeControl(std::string text) : m_text(std::move(text)) {}
    unsigned TextLength() const override { return static_cast<unsigned>(m_text.size()); }
    unsigned GetText(char* buffer, unsigned size) const override {
        // Without this, size - 1 would wrap around to a huge unsigned value and the copy would run
        // past the buffer.
        if (size == 0) return 0;
        const auto n = std::min<std::size_t>(size - 1, m_text.size());
        std::memcpy(buffer, m_text.data(), n);
        buffer[n] = 0;
        return static_cast<unsigned>(n);
    }

private:
    std::string m_text;
};

TEST_F(StringTest, AssignControlTextReadsTheControl) {
    String s("old");
    s.AssignControlText(FakeControl("typed text"), 0);
    EXPECT_EQ(TextBytes(s), "typed text");
    // The second argument is the most characters to take; 0, as in the other calls, takes the
    // whole text.
    s.AssignControlText(FakeControl("typed text"), 5);
    EXPECT_EQ(TextBytes(s), "typed");
    s.AssignControlText(FakeControl(""), 0);
    EXPECT_EQ(s.Length(), 0u);
}

TEST(StringWithoutServices, WorksWithPlainAllocation) {
    String s("before the services");
    s += String(" exist");
    EXPECT_EQ(TextBytes(s), "before the services exist");
    String empty;
    EXPECT_EQ(empty.Length(), 0u);
}

} // namespace
