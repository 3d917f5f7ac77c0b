/*
 * Checks how RecordFile lays records out on disk and how it reads them back, from whole, damaged
 * and random files. Header builds files byte by byte, so reading is tested without the writer's
 * help, and the writer's own bytes are compared with the same hand-made layout. ReadAll turns a
 * file into a list of strings that a single comparison can cover. A RecordFile carries state from
 * call to call (the level, the scrambling, the conversion), so the order of calls within a test is
 * part of what it checks.
 */
#include "core/files/RecordFile.h"

#include "FileFixture.h"

#include <random>
#include <vector>

namespace {

class RecordFileTest : public FileTest {
protected:
    // The records of a file as "code/level:payload bytes", markers left out, up to the first 0.
    std::vector<std::string> ReadAll(RecordFile& file) {
        std::vector<std::string> records;
        // ReadRecord returns 0 both at the end of the file and on damage, so a test that must tell
        // them apart asks ErrorCode afterwards.
        while (file.ReadRecord())
            records.push_back(std::to_string(file.Code()) + "/" + std::to_string(file.Level()) + ":" +
                              TextBytes(file.Payload()));
        return records;
    }
    // The RecordFile is gone when this returns; a test that needs its error code or current record
    // opens the file itself and calls the other overload.
    std::vector<std::string> ReadAll(const std::string& name) {
        RecordFile file(PathOf(name));
        EXPECT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
        return ReadAll(file);
    }
};

// SetTag returns 0 on success. {1, "A"} becomes the bytes 01 02 41: a marker, the tag plus one,
// the content. The check is an EXPECT because ASSERT macros cannot be used in a function that
// returns a value.
TaggedText Fields(std::initializer_list<std::pair<int, const char*>> fields) {
    TaggedText text;
    for (const auto& [tag, value] : fields) EXPECT_EQ(text.SetTag(tag, String(value)), 0);
    return text;
}

// A header as it stands on disk: code, level and length, little-endian 16 bits each.
std::string Header(int code, int level, int length) {
    const int values[] = {code, level, length};
    std::string bytes;
    for (int v : values) {
        // Low byte first: 1114 (0x045A) becomes 5A 04. The masks also suit negative values: -5
        // becomes FB FF.
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    }
    return bytes;
}

TEST_F(RecordFileTest, TheWriterProducesTheDocumentedBytes) {
    RecordFile file(PathOf("golden.ac2"));
    ASSERT_EQ(file.Open(DiskFile::CreateUpdateMode, 0), 1);
    ASSERT_EQ(file.BeginObject(1114), 1);
    ASSERT_EQ(file.WriteRecord(Fields({{1, "A"}}), 1), 1);
    // BeginObject left the level at 0, as the record after it shows; only this call raises it, for
    // the records that follow.
    file.BeginLevel();
    ASSERT_EQ(file.WriteRecord(TaggedText(), 1), 1);
    ASSERT_EQ(file.WriteMarker(RecordFile::kScrambleOnCode), 1);
    const TaggedText payload = Fields({{1, "A"}});
    ASSERT_EQ(file.WriteRecord(payload, 2), 1);
    // The literal is in two parts because a hex escape takes in every hex digit after it: "\x02A"
    // would be a single escape.
    EXPECT_EQ(TextBytes(payload), "\x01\x02" "A"); // the caller's payload is not scrambled
    ASSERT_EQ(file.BeginObject(1105), 1);
    file.BeginLevel();
    ASSERT_EQ(file.WriteRecord(Fields({{3, "xy"}}), 1), 1);
    file.EndLevel();
    ASSERT_EQ(file.WriteMarker(RecordFile::kScrambleOffCode), 1);
    ASSERT_EQ(file.WriteRecord(Fields({{1, "9999"}}), RecordFile::kEndCode), 1);
    file.EndLevel();
    // Two EndLevel calls have matched the two BeginLevel calls, so the level is back at 0.
    EXPECT_EQ(file.WriteLevel(), 0);
    ASSERT_EQ(file.Close(), 1);

    // Between the markers 900 and 901 each payload byte is stored inverted: 01 02 41 becomes FE FD
    // BE. Headers stay plain, and so does the payload after 901.
    const std::string expected = Header(1114, 0, 0) + Header(1, 0, 3) + "\x01\x02" "A" + Header(1, 1, 0) +
                                 Header(900, 1, 0) + Header(2, 1, 3) + "\xFE\xFD\xBE" + Header(1105, 1, 0) +
                                 Header(1, 2, 4) + "\xFE\xFB\x87\x86" + Header(901, 1, 0) +
                                 Header(9999, 1, 6) + "\x01\x02" "9999";
    EXPECT_EQ(Get("golden.ac2"), expected);

    // The markers switch the scrambling while reading but are not returned as records, so nine
    // records on disk give seven here.
    EXPECT_EQ(ReadAll("golden.ac2"),
              (std::vector<std::string>{"1114/0:", "1/0:\x01\x02" "A", "1/1:", "2/1:\x01\x02" "A", "1105/1:",
                                        "1/2:\x01\x04" "xy", "9999/1:\x01\x02" "9999"}));
}

TEST_F(RecordFileTest, ALengthOfZeroOrLessMeansNoPayload) {
    // Level and length are signed. After the length -5 the next header follows at once; if the
    // reader moved by that length, record 9 would not be found.
    Put("lengths.ac2", Header(7, 0, 0) + Header(8, 1, -5) + Header(9, -2, 2) + "\x01\x02");
    EXPECT_EQ(ReadAll("lengths.ac2"), (std::vector<std::string>{"7/0:", "8/1:", "9/-2:\x01\x02"}));
}

TEST_F(RecordFileTest, ZeroBytesOfADamagedPayloadAreDropped) {
    // The count of 6 is needed: without it the string would end at the first zero byte.
    const std::string zeros("\x01\x02" "a\0b\0", 6);
    // The first payload shrinks from 6 bytes to 4, yet the reader must still move on by the
    // declared 6 to meet the header of record 2. The second payload is all zeros and ends up
    // empty.
    Put("zeros.ac2", Header(1, 0, 6) + zeros + Header(2, 0, 2) + std::string(2, '\0'));
    EXPECT_EQ(ReadAll("zeros.ac2"), (std::vector<std::string>{"1/0:\x01\x02" "ab", "2/0:"}));
}

// Damaged files: every case reads the good records before the damage and then ends with 0 and an
// empty current record. The error code tells a cut-off file (0, the end) from a damaged one.
TEST_F(RecordFileTest, DamagedInputEndsTheReadingCleanly) {
    const std::string good = Header(1, 0, 3) + "\x01\x02" "A";
    // The 32000 bytes of the fourth case are all there, so only the limit can refuse them. The
    // last case has no payload bytes at all and still counts as damaged, not as cut off: the limit
    // goes before the missing bytes.
    const struct {
        const char* name;
        std::string bytes;
        int errorCode;
    } cases[] = {
        {"a cut-off header", good + Header(2, 0, 0).substr(0, 3), 0},
        {"a cut-off payload", good + Header(2, 0, 10) + "\x01\x02" "ab", 0},
        {"a marker at the end", good + Header(900, 0, 0), 0},
        {"a length beyond the limit", good + Header(2, 0, 32000) + std::string(32000, 'x'),
         DiskFile::kErrorDamaged},
        {"the largest length", good + Header(2, 0, 32767), DiskFile::kErrorDamaged},
    };
    for (const auto& c : cases) {
        Put("damaged.ac2", c.bytes);
        RecordFile file(PathOf("damaged.ac2"));
        ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
        EXPECT_EQ(ReadAll(file), std::vector<std::string>{"1/0:\x01\x02" "A"}) << c.name;
        EXPECT_EQ(file.ErrorCode(), c.errorCode) << c.name;
        EXPECT_EQ(file.Code(), 0) << c.name;
        EXPECT_EQ(file.Level(), 0) << c.name;
        EXPECT_TRUE(file.Payload().isEmpty()) << c.name;
    }
}

// Whatever random bytes hold, the records read from them never take more bytes than the file
// has: each is a header and at most its declared payload.
TEST_F(RecordFileTest, RandomBytesAreReadWithoutHarm) {
    // A fixed seed gives the same files on each run, so a round number in a failure message is
    // enough to repeat it.
    std::mt19937 random(20240601);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 600, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        Put("random.ac2", bytes);
        RecordFile file(PathOf("random.ac2"));
        ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
        // Dropped zero bytes make a payload shorter than its declared length, and a last piece may
        // not form a record, so the sum is an upper-bound check and not an equality.
        std::size_t taken = 0;
        while (file.ReadRecord()) taken += RecordHeader::kSize + file.Payload().Length();
        EXPECT_LE(taken, bytes.size()) << round;
    }
}

// A valid record after records of random codes, levels and payload bytes, with random bytes
// after it, is found at its place with its payload.
TEST_F(RecordFileTest, AValidRecordAmongRandomRecordsIsFound) {
    std::mt19937 random(20260101);
    const std::string payload = "\x01\x05" "found";
    for (int round = 0; round < 100; ++round) {
        std::string bytes;
        const int before = static_cast<int>(random() % 8);
        for (int n = 0; n < before; ++n) {
            int code = static_cast<int>(random() % 9000) + 1;
            if (code == RecordFile::kScrambleOnCode || code == RecordFile::kScrambleOffCode) ++code;
            std::string content(random() % 40, '\0');
            for (char& b : content) b = static_cast<char>(random());
            bytes += Header(code, static_cast<int>(random() % 6), static_cast<int>(content.size())) + content;
        }
        bytes += Header(1107, 2, static_cast<int>(payload.size())) + payload;
        // These 0 to 29 bytes may happen to read as further records, which is why the test looks
        // at one place in the list and not at its whole length.
        for (int n = static_cast<int>(random() % 30); n > 0; --n) bytes += static_cast<char>(random());
        Put("among.ac2", bytes);
        const std::vector<std::string> records = ReadAll("among.ac2");
        // An ASSERT, since the next line would index past the end of a shorter list.
        ASSERT_GT(records.size(), static_cast<std::size_t>(before)) << round;
        EXPECT_EQ(records[static_cast<std::size_t>(before)], "1107/2:" + payload) << round;
    }
}

TEST_F(RecordFileTest, TheLargestPayloadRoundTripsScrambled) {
    TaggedText large;
    // The marker and the tag byte take two bytes of the payload, so the content is two short of
    // the limit.
    ASSERT_EQ(large.SetTag(1, String(std::string(RecordFile::kMaxPayload - 2, 'z').c_str())), 0);
    ASSERT_EQ(static_cast<int>(large.Length()), RecordFile::kMaxPayload);
    RecordFile out(PathOf("large.ac2"));
    ASSERT_EQ(out.Open(DiskFile::CreateUpdateMode, 0), 1);
    ASSERT_EQ(out.WriteMarker(RecordFile::kScrambleOnCode), 1);
    ASSERT_EQ(out.WriteRecord(large, 1), 1);
    ASSERT_EQ(out.Close(), 1);
    RecordFile in(PathOf("large.ac2"));
    ASSERT_EQ(in.Open(DiskFile::ReadMode, 0), 1);
    // The first call already gives the large record, as the marker before it is passed over.
    ASSERT_EQ(in.ReadRecord(), 1);
    EXPECT_EQ(TextBytes(in.Payload()), TextBytes(large));
}

TEST_F(RecordFileTest, PayloadsAreTranslatedOnlyWhenTheConversionIsOn) {
    // 0x81 is the u umlaut in code page 850 and 0xFC in the internal page.
    Put("dos.ac2", Header(1, 0, 3) + "\x01\x02\x81" + Header(1, 0, 3) + "\x01\x02\x81");
    RecordFile file(PathOf("dos.ac2"));
    ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
    // Naming the character set and the code page changes nothing yet; the first record still comes
    // back with 0x81.
    file.SetCharacterSet(ThisPlatformCharacterSet);
    file.SetFileCodePage(850);
    ASSERT_EQ(file.ReadRecord(), 1);
    EXPECT_EQ(TextBytes(file.Payload()), "\x01\x02\x81");
    // Both records hold the same bytes, so the different result comes from this switch alone,
    // which acts on records read after it.
    file.SetConvert(1);
    ASSERT_EQ(file.ReadRecord(), 1);
    EXPECT_EQ(TextBytes(file.Payload()), "\x01\x02\xFC");
}

} // namespace
