#include "core/files/SafeFileWriter.h"

#include "FileFixture.h"
#include "tests/FileSizeLimit.h"

#include <algorithm>
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class SafeFileWriterTest : public FileTest {
protected:
    // Writes content to the path through a safe writer; the writer's result.
    int Save(const std::string& name, const std::string& content, int keepBackup) {
        SafeFileWriter safe(PathOf(name));
        if (!safe.Begin()) return 0;
        DiskFile file(safe.TemporaryPath());
        if (!file.Open(DiskFile::CreateUpdateMode, 0)) return 0;
        if (!file.WriteString(String(content.c_str()))) return 0;
        return safe.Commit(file, keepBackup);
    }
    // The error code of a writer's Begin on the file (-1 when it began), run by a user who owns
    // the folder and the file but is not the superuser, who may write any file: a superuser test
    // gives both to the unprivileged user nobody and runs the writer in a child process that has
    // become that user.
    int BeginAsOwner(const std::string& name) {
        if (geteuid() != 0) return BeginError(name);
        constexpr uid_t kNobody = 65534;
        if (chown(m_dir.c_str(), kNobody, kNobody) != 0 ||
            chown(SystemPath(name).c_str(), kNobody, kNobody) != 0)
            return -2;
        const pid_t child = fork();
        if (child == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(253);
            // A folder the user cannot reach would refuse the writer for another reason.
            if (access(SystemPath(name).c_str(), R_OK) != 0) _exit(252);
            _exit(BeginError(name) & 0xFF);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -3;
        return WEXITSTATUS(status) == 0xFF ? -1 : WEXITSTATUS(status);
    }
    int BeginError(const std::string& name) {
        SafeFileWriter safe(PathOf(name));
        return safe.Begin() ? -1 : safe.ErrorCode();
    }
};

TEST_F(SafeFileWriterTest, ANewFileIsWrittenWithoutBackupOrLeftovers) {
    EXPECT_EQ(Save("book.ac2", "first", 1), 1);
    EXPECT_EQ(Listing(), "book.ac2");
    EXPECT_EQ(Get("book.ac2"), "first");
}

TEST_F(SafeFileWriterTest, ThePreviousVersionBecomesTheBackup) {
    Put("book.ac2", "v1");
    Put("book.BAK", "v0");
    EXPECT_EQ(Save("book.ac2", "v2", 1), 1);
    EXPECT_EQ(Get("book.ac2"), "v2");
    EXPECT_EQ(Get("book.BAK"), "v1");
    EXPECT_EQ(Save("book.ac2", "v3", 1), 1);
    EXPECT_EQ(Get("book.BAK"), "v2");
    EXPECT_EQ(Save("book.ac2", "v4", 0), 1);
    EXPECT_EQ(Get("book.ac2"), "v4");
    EXPECT_EQ(Get("book.BAK"), "v2");
    EXPECT_EQ(Listing(), "book.BAK book.ac2");
}

// A backup that is the file itself, by its name or as a second name of it, leaves no stray names.
TEST_F(SafeFileWriterTest, AFileThatIsItsOwnBackupLeavesNothingBehind) {
    Put("book.bak", "v1");
    EXPECT_EQ(Save("book.bak", "v2", 1), 1);
    EXPECT_EQ(Get("book.bak"), "v2");
    EXPECT_EQ(Listing(), "book.bak");

    Put("linked.ac2", "v1");
    std::filesystem::create_hard_link(m_dir / "linked.ac2", m_dir / "linked.BAK");
    EXPECT_EQ(Save("linked.ac2", "v2", 1), 1);
    EXPECT_EQ(Get("linked.ac2"), "v2");
    EXPECT_EQ(Get("linked.BAK"), "v1");
    EXPECT_EQ(Listing(), "book.bak linked.BAK linked.ac2");
}

// Each way a save can break off: the previous file and its backup stay byte for byte as they
// were, and no temporary file is left behind.
TEST_F(SafeFileWriterTest, AFailureHalfWayLeavesFileAndBackupAsTheyWere) {
    const std::string large(100000, 'n');
    const std::string small(2000, 's');
    const struct {
        const char* name;
        rlim_t limit;
        const std::string& content;
    } cases[] = {
        {"a write fails when the disk fills", 10000, large},
        {"the sync finds the disk full", 1000, small},
    };
    for (const auto& c : cases) {
        Put("book.ac2", "previous version");
        Put("book.BAK", "older version");
        {
            FileSizeLimit limit(c.limit);
            EXPECT_EQ(Save("book.ac2", c.content, 1), 0) << c.name;
        }
        EXPECT_EQ(Get("book.ac2"), "previous version") << c.name;
        EXPECT_EQ(Get("book.BAK"), "older version") << c.name;
        EXPECT_EQ(Listing(), "book.BAK book.ac2") << c.name;
    }
}

TEST_F(SafeFileWriterTest, CommitRefusesAFileThatIsNotItsTemporaryFile) {
    Put("book.ac2", "previous version");
    SafeFileWriter safe(PathOf("book.ac2"));
    ASSERT_EQ(safe.Begin(), 1);
    DiskFile other(PathOf("other.ac2"));
    ASSERT_EQ(other.Open(DiskFile::CreateUpdateMode, 0), 1);
    EXPECT_EQ(safe.Commit(other, 1), 0);
    EXPECT_EQ(safe.ErrorCode(), EINVAL);
    EXPECT_EQ(Get("book.ac2"), "previous version");
}

TEST_F(SafeFileWriterTest, ATargetThatCannotBeWrittenIsRefusedUntouched) {
    std::filesystem::create_directory(m_dir / "folder.ac2");
    SafeFileWriter folder(PathOf("folder.ac2"));
    EXPECT_EQ(folder.Begin(), 0);
    EXPECT_EQ(folder.ErrorCode(), EISDIR);

    SafeFileWriter nowhere(PathOf("missing/book.ac2"));
    EXPECT_EQ(nowhere.Begin(), 0);
    EXPECT_EQ(nowhere.ErrorCode(), ENOENT);

    Put("locked.ac2", "kept");
    chmod(SystemPath("locked.ac2").c_str(), 0444);
    EXPECT_EQ(BeginAsOwner("locked.ac2"), EACCES);
    EXPECT_EQ(Get("locked.ac2"), "kept");
    EXPECT_EQ(Listing(), "folder.ac2 locked.ac2");
}

TEST_F(SafeFileWriterTest, TheReplacementKeepsPermissionsAndSymbolicLinks) {
    std::filesystem::create_directory(m_dir / "real");
    Put("real/book.ac2", "v1");
    chmod(SystemPath("real/book.ac2").c_str(), 0640);
    std::filesystem::create_symlink(m_dir / "real/book.ac2", m_dir / "book.ac2");
    EXPECT_EQ(Save("book.ac2", "v2", 1), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "book.ac2"));
    EXPECT_EQ(Get("real/book.ac2"), "v2");
    EXPECT_EQ(Get("real/book.BAK"), "v1");
    struct stat status {};
    ASSERT_EQ(stat(SystemPath("real/book.ac2").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A save in a child process that begins, says so on ready, and then waits for a byte on go
// before it ends without cleaning up, as a killed program would.
pid_t StartChildSave(const String& path, int ready, int go) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    auto* safe = new SafeFileWriter(path);
    const char began = safe->Begin() ? '1' : '0';
    if (write(ready, &began, 1) != 1) _exit(2);
    char ignored = 0;
    if (read(go, &ignored, 1) < 0) _exit(2);
    _exit(0);
}

// The hidden names in the test directory other than those given.
class LeftoverTest : public SafeFileWriterTest {
protected:
    std::string HiddenNames() const {
        std::string out;
        for (const std::string& name : Split(Listing()))
            if (name[0] == '.') out += (out.empty() ? "" : " ") + name;
        return out;
    }
    static std::vector<std::string> Split(const std::string& listing) {
        std::vector<std::string> names;
        std::size_t from = 0;
        while (from < listing.size()) {
            const std::size_t end = std::min(listing.find(' ', from), listing.size());
            names.push_back(listing.substr(from, end - from));
            from = end + 1;
        }
        return names;
    }
    // Runs a child save of book.ac2 to the point where it holds its temporary file; with
    // finish set, lets it end at once, leaving the file behind.
    pid_t ChildSave(int pipes[4], bool finish) {
        if (pipe(pipes) != 0 || pipe(pipes + 2) != 0) return -1;
        const pid_t pid = StartChildSave(PathOf("book.ac2"), pipes[1], pipes[2]);
        char began = 0;
        EXPECT_EQ(read(pipes[0], &began, 1), 1);
        EXPECT_EQ(began, '1');
        if (finish) EndChild(pipes, pid);
        return pid;
    }
    static void EndChild(int pipes[4], pid_t pid) {
        const char go = 'g';
        EXPECT_EQ(write(pipes[3], &go, 1), 1);
        int status = 0;
        waitpid(pid, &status, 0);
        for (int i = 0; i < 4; ++i)
            close(pipes[i]);
    }
};

TEST_F(LeftoverTest, TheNextSaveRemovesWhatInterruptedSavesOfTheFileLeft) {
    Put("book.ac2", "v1");
    int pipes[4];
    ChildSave(pipes, true);
    ASSERT_NE(HiddenNames(), "");
    Put(".book.ac2.0123abcd.tmp", "partial content");
    Put(".book.ac2.89abcdef.tmp.bak", "second name of an old version");
    // Not the leftovers of this file's saves: another file's, and names no save makes.
    const std::string others = ".book.ac2.0123abcd.tmp~ .book.ac2.ABCDEF01.tmp .other.ac2.0123abcd.tmp";
    for (const std::string& name : Split(others))
        Put(name, "x");
    EXPECT_EQ(Save("book.ac2", "v2", 1), 1);
    EXPECT_EQ(HiddenNames(), others);
    EXPECT_EQ(Get("book.ac2"), "v2");
    EXPECT_EQ(Get("book.BAK"), "v1");
}

TEST_F(LeftoverTest, ASaveRunningNowKeepsItsTemporaryFile) {
    Put("book.ac2", "v1");
    int pipes[4];
    const pid_t child = ChildSave(pipes, false);
    SafeFileWriter running(PathOf("book.ac2"));
    ASSERT_EQ(running.Begin(), 1);
    const std::string before = HiddenNames();
    ASSERT_EQ(Split(before).size(), 2u);

    EXPECT_EQ(Save("book.ac2", "v2", 1), 1);
    EXPECT_EQ(HiddenNames(), before);
    DiskFile file(running.TemporaryPath());
    ASSERT_TRUE(file.Open(DiskFile::CreateUpdateMode, 0));
    ASSERT_TRUE(file.WriteString(String("v3")));
    EXPECT_EQ(running.Commit(file, 1), 1);
    EXPECT_EQ(Get("book.ac2"), "v3");
    EXPECT_EQ(Get("book.BAK"), "v2");
    EndChild(pipes, child);
}

} // namespace
