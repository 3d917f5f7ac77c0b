// The reader of the old fixed-width files: fields cut by inclusive positions and cleaned, the
// switches, the start of a block, and the name of the converted worksheet.
#include "core/files/DiskFile.h"
#include "core/files/OldFixedFile.h"

#include "FileFixture.h"

#include <fstream>

namespace {

class OldFixedFileTest : public FileTest {
protected:
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a test opens it for reading. Binary mode keeps line endings as given.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(SystemPath(name), std::ios::binary) << bytes;
    }
};

// Positions count from zero and both ends belong to the field: 2 to 4 of "abcdefgh" is "cde". The
// range is cut first and cleaned afterwards, and a range beyond the text yields what is there, or
// nothing.
TEST_F(OldFixedFileTest, FieldsAreCutCleanedAndTrimmedAtTheEnd) {
    const struct {
        const char* name;
        std::string text;
        unsigned first, last;
        std::string field;
    } cases[] = {
        {"inside", "abcdefgh", 2, 4, "cde"},
        {"blanks at the end go, at the start stay", "x  ab   y", 1, 7, "  ab"},
        {"control bytes go, zero too", std::string("a\r\nb\0c\x1F", 7), 0, 6, "abc"},
        {"bytes above 127 stay", "caf\xE9\xFF", 0, 4, "caf\xE9\xFF"},
        {"past the end of the text", "abc", 2, 9, "c"},
        {"starting past the end", "abc", 3, 5, ""},
    };
    for (const auto& c : cases) {
        String text;
        // The length is passed explicitly because one case holds a zero byte, at which a plain C
        // string would end.
        text.Assign(c.text.data(), static_cast<unsigned>(c.text.size()));
        EXPECT_EQ(std::string(OldFixedFile::Field(text, c.first, c.last).View()), c.field) << c.name;
    }
    // A blank or a 0 means off and other characters mean on. A position past the end of the text
    // is off too.
    for (const auto& [text, flag] : std::initializer_list<std::pair<const char*, int>>{
             {" ", 0}, {"0", 0}, {"X", 1}, {"1", 1}, {"", 0}})
        EXPECT_EQ(OldFixedFile::Flag(String(text), 0), flag) << text;
}

TEST_F(OldFixedFileTest, ABlockStartsWithItsCountMarkAndHeading) {
    // A block start is five characters of count, the mark V1000 and a heading of 81 characters, 91
    // bytes in all. Leaving out a single heading byte already makes it a short read.
    const std::string heading(81, '-');
    const struct {
        // A negative or unreadable count still gives BlockRead, with a count of 0.
        std::string bytes;
        OldFixedFile::BlockStart start;
        int count;
    } cases[] = {
        {"   12V1000" + heading + "rest", OldFixedFile::BlockRead, 12},
        {"   -4V1000" + heading, OldFixedFile::BlockRead, 0},
        {"  xyzV1000" + heading, OldFixedFile::BlockRead, 0},
        {"    1V1001" + heading, OldFixedFile::WrongMark, 0},
        {"    1V1000" + heading.substr(1), OldFixedFile::ShortRead, 0},
        {"    1V10", OldFixedFile::ShortRead, 0},
    };
    for (const auto& c : cases) {
        Write("old.pr1", c.bytes);
        DiskFile file(PathOf("old.pr1"));
        ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
        OldFixedFile reader(file);
        // Starting at -1 shows that the reader sets the count in every case, also when it reports
        // a wrong mark or a short read.
        int count = -1;
        EXPECT_EQ(reader.ReadBlockStart(count), c.start) << c.bytes;
        EXPECT_EQ(count, c.count) << c.bytes;
        (void)file.Close();
    }
}

TEST_F(OldFixedFileTest, TheConvertedNameSwapsOnlyTheExtension) {
    const std::string dir = SystemPath("");
    const struct {
        std::string path;
        std::string name;
    } cases[] = {
        {dir + "Rep.pr1", dir + "Rep.PR2"},
        {dir + "a.PR1.pr1", dir + "a.PR1.PR2"},
        {dir + "x.pr1/rep.txt", ""},
        {dir + "rep", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(OldFixedFile::ConvertedName(String(c.path.c_str()), ".PR1", ".PR2").View()), c.name)
            << c.path;
    // The target name counts as taken even when the existing file is spelled in another case; the
    // empty result keeps the caller from writing over it.
    Write("Taken.Pr2", "x");
    EXPECT_EQ(OldFixedFile::ConvertedName(PathOf("taken.pr1"), ".PR1", ".PR2").isEmpty(), true);
}

} // namespace
