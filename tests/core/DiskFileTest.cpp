/*
 * Exercises DiskFile and the path functions beside it on real files, and compares both the
 * returned flags and the bytes or names left on disk. Transfers are checked through open, read,
 * write, seek, sync and close, with the error code and the failure hook observed separately,
 * because one can change without the other. The later tests cover path resolution, the choice of a
 * backup name and the renaming that uses it, and end with the conversion of names between the
 * internal code page and UTF-8.
 */
#include "core/files/DiskFile.h"

#include "FileFixture.h"

#include "kit/base/RegularFile.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that counts the calls of its failure hook.
class CountingFile : public DiskFile {
public:
    using DiskFile::DiskFile;
    // The base version still runs after the count, so a counted file handles a failure as a plain
    // DiskFile does.
    void OnIoError() override {
        ++hookCalls;
        DiskFile::OnIoError();
    }
    int hookCalls = 0;
};

class DiskFileTest : public FileTest {};

// Gives an empty string when getcwd fails, for instance because the path does not fit into the
// buffer.
std::string CurrentDirectory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

TEST_F(DiskFileTest, ModeNumbersGiveTheCModes) {
    // Numbers 0 to 5 stand for the C modes in this order, and the text flag picks the final t or
    // b. A number outside that range gives an empty mode.
    const struct {
        int mode, text;
        const char* expected;
    } cases[] = {{0, 0, "rb"},  {1, 0, "wb"},  {2, 0, "ab"}, {3, 0, "r+b"},
                 {4, 0, "w+b"}, {5, 1, "a+t"}, {6, 0, ""},   {-1, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TextBytes(DiskFile::BuildOpenMode(c.mode, c.text)), c.expected) << c.mode;
}

TEST_F(DiskFileTest, OpenWithoutPathOrModeFailsWithoutTheHookAndKeepsTheErrorCode) {
    CountingFile missing(PathOf("missing.ac2"));
    EXPECT_EQ(missing.Open(DiskFile::ReadMode, 0), 0);
    EXPECT_EQ(missing.ErrorCode(), ENOENT);
    EXPECT_EQ(missing.hookCalls, 1);
    // Mode 9 has no C mode, so the call fails before the file is tried. The error code is still
    // the ENOENT of the first attempt and the hook count stays at 1.
    EXPECT_EQ(missing.Open(9, 0), 0);
    EXPECT_EQ(missing.ErrorCode(), ENOENT);
    EXPECT_EQ(missing.hookCalls, 1);

    // The braces matter: with parentheses around String() this line would declare a function
    // instead of an object.
    CountingFile unnamed{String()};
    EXPECT_EQ(unnamed.Open(DiskFile::CreateUpdateMode, 0), 0);
    EXPECT_EQ(unnamed.hookCalls, 0);
    EXPECT_EQ(unnamed.ErrorCode(), 0);
}

TEST_F(DiskFileTest, WritesAndReadsExactByteCounts) {
    DiskFile file(PathOf("data.txt"));
    ASSERT_EQ(file.Open(DiskFile::CreateUpdateMode, 0), 1);
    EXPECT_EQ(file.WriteString(String("abc")), 1);
    // Writing an empty text succeeds and adds no bytes, as the five bytes read back below show.
    EXPECT_EQ(file.WriteString(String()), 1);
    EXPECT_EQ(file.WriteNewLine(), 1);
    EXPECT_EQ(file.WriteString(String("xyz")), 1);
    ASSERT_EQ(file.Rewind(), 1);
    String text;
    // Three letters plus the CR and LF of WriteNewLine make the five bytes asked for, so the next
    // character read is the x.
    EXPECT_EQ(file.ReadString(text, 5), 1);
    EXPECT_EQ(TextBytes(text), "abc\r\n");
    char c = 0;
    EXPECT_EQ(file.ReadChar(c), 1);
    EXPECT_EQ(c, 'x');
    // Seek counts from the start of the file: offset 1 is the b, wherever the last read stopped.
    ASSERT_EQ(file.Seek(1), 1);
    EXPECT_EQ(file.ReadString(text, 2), 1);
    EXPECT_EQ(TextBytes(text), "bc");
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(Get("data.txt"), "abc\r\nxyz");
}

// The bytes read ahead into the buffer are given back before a write, and bytes waiting to be
// written reach the file before the next read or seek, so a write lands right after what was read.
TEST_F(DiskFileTest, AWriteAfterAReadLandsWhereTheReadStopped) {
    // The byte at offset i is the digit i % 10, so any text read back tells where it was read.
    std::string digits;
    for (int i = 0; i < 3000; ++i)
        digits += static_cast<char>('0' + i % 10);
    Put("mixed.txt", digits);
    DiskFile file(PathOf("mixed.txt"));
    ASSERT_EQ(file.Open(DiskFile::UpdateMode, 0), 1);
    String text;
    ASSERT_EQ(file.ReadString(text, 5), 1);
    // Five bytes were read, so "ab" replaces offsets 5 and 6 and the next read starts at 7, giving
    // "789".
    EXPECT_EQ(file.WriteString(String("ab")), 1);
    ASSERT_EQ(file.ReadString(text, 3), 1);
    EXPECT_EQ(TextBytes(text), "789");
    // The file is 3000 bytes long, so "xyz" replaces the last two bytes and adds one. The expected
    // content is 10 + 2988 + 3 = 3001 bytes.
    ASSERT_EQ(file.Seek(2998), 1);
    EXPECT_EQ(file.WriteString(String("xyz")), 1);
    ASSERT_EQ(file.Rewind(), 1);
    ASSERT_EQ(file.ReadString(text, 10), 1);
    EXPECT_EQ(TextBytes(text), "01234ab789");
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(Get("mixed.txt"), "01234ab789" + digits.substr(10, 2988) + "xyz");
}

TEST_F(DiskFileTest, AShortReadIsTheEndOfTheFileAndDeliversNothing) {
    Put("short.txt", "0123456789abc");
    CountingFile file(PathOf("short.txt"));
    ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
    String text;
    EXPECT_EQ(file.ReadString(text, 10), 1);
    // Only three bytes are left: the line buffer still holds "3456789" from the first read.
    EXPECT_EQ(file.ReadString(text, 10), 0);
    EXPECT_EQ(TextBytes(text), "");
    // The end of the file calls the hook but leaves the error code at 0, which is how a caller
    // tells it from a real read error.
    EXPECT_EQ(file.ErrorCode(), 0);
    EXPECT_EQ(file.hookCalls, 1);
    // Set to a letter first, so that the 0 seen afterwards must come from the failed read. The
    // short read has already used up the three remaining bytes.
    char c = 'x';
    EXPECT_EQ(file.ReadChar(c), 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(file.ErrorCode(), 0);
}

TEST_F(DiskFileTest, AReadErrorGivesAnErrorCodeAndTheStreamStaysUsable) {
    DiskFile file(PathOf("out.txt"));
    ASSERT_EQ(file.Open(DiskFile::WriteMode, 0), 1);
    char c = 0;
    // WriteMode opens the stream for writing only, so reading is an error and not an end of file.
    // The write after it must still succeed.
    EXPECT_EQ(file.ReadChar(c), 0);
    EXPECT_NE(file.ErrorCode(), 0);
    EXPECT_EQ(file.WriteString(String("still")), 1);
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(Get("out.txt"), "still");
}

TEST_F(DiskFileTest, AClosedFileRefusesTransfersButReadsZeroBytes) {
    DiskFile file(PathOf("never.txt"));
    String text("stale");
    // A read of zero bytes needs no open file, yet it still clears the old text.
    EXPECT_EQ(file.ReadString(text, 0), 1);
    EXPECT_EQ(TextBytes(text), "");
    EXPECT_EQ(file.ReadString(text, 4), 0);
    EXPECT_EQ(file.WriteString(String("x")), 0);
    EXPECT_EQ(file.Seek(0), 0);
    EXPECT_EQ(file.Sync(), 0);
    // Closing a file that was never opened counts as success.
    EXPECT_EQ(file.Close(), 1);
}

// What is read must be a regular file: a FIFO would block the open, a device feed endless bytes.
TEST_F(DiskFileTest, OnlyARegularFileIsOpenedForReading) {
    // The owner may read and write the FIFO, so a refusal cannot come from missing permissions.
    ASSERT_EQ(mkfifo(SystemPath("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(SystemPath("folder"));
    const std::pair<std::string, int> cases[] = {{SystemPath("fifo"), kit::kNotRegularFileError},
                                                 {"/dev/zero", kit::kNotRegularFileError},
                                                 {SystemPath("folder"), EISDIR}};
    // Both modes that read an existing file are tried. A folder reports the system's own EISDIR,
    // the other two the error number defined for files that are not regular.
    for (const auto& [path, error] : cases)
        for (const int mode : {DiskFile::ReadMode, DiskFile::UpdateMode}) {
            DiskFile file{String(path.c_str())};
            EXPECT_EQ(file.Open(mode, 0), 0) << path;
            EXPECT_EQ(file.ErrorCode(), error) << path;
        }
}

// Each write that reaches /dev/full fails with ENOSPC. When the failure shows depends on
// buffering: 20000 bytes fail in the write itself, while the few bytes of "buffered" are accepted
// and fail only in Sync or Close. A caller must therefore check the result of Close before relying
// on the data.
TEST_F(DiskFileTest, AFullDiskFailsTheWriteTheSyncOrTheClose) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    DiskFile large{String("/dev/full")};
    ASSERT_EQ(large.Open(DiskFile::WriteMode, 0), 1);
    EXPECT_EQ(large.WriteString(String(std::string(20000, 'x').c_str())), 0);
    EXPECT_EQ(large.ErrorCode(), ENOSPC);

    DiskFile small{String("/dev/full")};
    ASSERT_EQ(small.Open(DiskFile::WriteMode, 0), 1);
    EXPECT_EQ(small.WriteString(String("buffered")), 1);
    EXPECT_EQ(small.Sync(), 0);
    EXPECT_EQ(small.ErrorCode(), ENOSPC);

    DiskFile closing{String("/dev/full")};
    ASSERT_EQ(closing.Open(DiskFile::WriteMode, 0), 1);
    EXPECT_EQ(closing.WriteString(String("buffered")), 1);
    EXPECT_EQ(closing.Close(), 0);
    EXPECT_EQ(closing.ErrorCode(), ENOSPC);
}

TEST_F(DiskFileTest, FullPathIsAbsoluteAndCanonical) {
    std::filesystem::create_directory(m_dir / "real");
    std::filesystem::create_directory_symlink(m_dir / "real", m_dir / "link");
    Put("real/book.ac2", "x");
    // The test directory may itself be reached through a symbolic link, so the expected paths
    // start from its resolved form.
    const std::string dir = std::filesystem::canonical(m_dir).string();
    const std::string cwd = CurrentDirectory();
    // Links are resolved even when the last name does not exist yet, as with link/new.ac2. Parts
    // that do not exist are shortened as text, so nowhere/../x/y.ac2 becomes x/y.ac2. An empty
    // path stays empty and does not turn into the current directory.
    const struct {
        std::string path, expected;
    } cases[] = {
        {"", ""},
        {"plain.ac2", cwd + "/plain.ac2"},
        {"./a/../plain.ac2", cwd + "/plain.ac2"},
        {SystemPath("link/book.ac2"), dir + "/real/book.ac2"},
        {SystemPath("link/new.ac2"), dir + "/real/new.ac2"},
        {SystemPath("link//./new.ac2"), dir + "/real/new.ac2"},
        {SystemPath("nowhere/../x/y.ac2"), dir + "/x/y.ac2"},
        {"/", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextBytes(FullPath(String(c.path.c_str()))), c.expected) << c.path;
}

TEST_F(DiskFileTest, DirectoryOfPathEndsInASlash) {
    const std::string cwd = CurrentDirectory();
    EXPECT_EQ(TextBytes(DirectoryOfPath(String("book.ac2"))), cwd + "/");
    EXPECT_EQ(TextBytes(DirectoryOfPath(String("/nowhere/data/book.ac2"))), "/nowhere/data/");
    // A path that ends in a slash is already a directory and keeps its last part.
    EXPECT_EQ(TextBytes(DirectoryOfPath(String("/nowhere/data/"))), "/nowhere/data/");
    EXPECT_EQ(TextBytes(DirectoryOfPath(String())), "");
    EXPECT_EQ(TextBytes(ProgramDirectory()), "/opt/lumera/bin/");
}

TEST_F(DiskFileTest, FileExistsOnlyForANamedExistingFile) {
    Put("here.ac2", "");
    EXPECT_EQ(FileExists(PathOf("here.ac2")), 1);
    EXPECT_EQ(FileExists(PathOf("gone.ac2")), 0);
    EXPECT_EQ(FileExists(String()), 0);
    EXPECT_EQ(DiskFile(PathOf("here.ac2")).Exists(), 1);
}

TEST_F(DiskFileTest, TheBackupNameReplacesTheExtension) {
    // Must exist before the table runs: it is the reason old.ac2 gives the small-letter name and
    // not old.BAK.
    Put("old.bak", "");
    const std::string dir = std::filesystem::canonical(m_dir).string() + "/";
    // Only the last extension is replaced, and a leading point does not start one, so .hidden gets
    // .BAK added.
    const struct {
        std::string name, expected;
    } cases[] = {
        {"BOOK.AC2", "BOOK.BAK"},
        {"Book.ac2", "Book.BAK"},
        {"book", "book.BAK"},
        {"archive.tar.ac2", "archive.tar.BAK"},
        {".hidden", ".hidden.BAK"},
        {"old.ac2", "old.bak"}, // an existing backup counts in any case of its extension
        {"old.bak", "old.bak"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextBytes(BackupPath(PathOf(c.name))), dir + c.expected) << c.name;
    EXPECT_EQ(TextBytes(BackupPath(String())), "");
}

TEST_F(DiskFileTest, RenameToBackupReplacesAnOlderBackupInOneStep) {
    Put("BOOK.AC2", "new");
    Put("BOOK.BAK", "older");
    Put("other.ac2", "mine");
    Put("other.Bak", "older");
    DiskFile book(PathOf("BOOK.AC2"));
    EXPECT_EQ(book.RenameToBackup(), 1);
    DiskFile other(PathOf("other.ac2"));
    EXPECT_EQ(other.RenameToBackup(), 1);
    // Both original names are gone, and the second backup keeps the spelling of the file it
    // replaced, so no other.BAK appears beside other.Bak.
    EXPECT_EQ(Listing(), "BOOK.BAK other.Bak");
    EXPECT_EQ(Get("BOOK.BAK"), "new");
    EXPECT_EQ(Get("other.Bak"), "mine");

    CountingFile missing(PathOf("missing.ac2"));
    EXPECT_EQ(missing.RenameToBackup(), 0);
    EXPECT_EQ(missing.ErrorCode(), ENOENT);
    EXPECT_EQ(missing.hookCalls, 1);
}

// On disk the byte FC becomes the two bytes C3 BC, while FullPath gives the single byte back. The
// literals are split before "cher" because a c directly after the hex escape would be read as one
// more hex digit.
TEST_F(DiskFileTest, NamesInTheInternalCodePageAreUtf8OnDisk) {
    // "Bücher.ac2" with the u umlaut as the single byte 0xFC of the internal code page.
    const String name = PathOf("B\xFC"
                               "cher.ac2");
    DiskFile file(name);
    ASSERT_EQ(file.Open(DiskFile::WriteMode, 0), 1);
    ASSERT_EQ(file.Close(), 1);
    EXPECT_EQ(Listing(), "B\xC3\xBC"
                         "cher.ac2");
    EXPECT_EQ(FileExists(name), 1);
    EXPECT_EQ(TextBytes(FullPath(name)), std::filesystem::canonical(m_dir).string() + "/B\xFC"
                                                                                      "cher.ac2");
}

} // namespace
