// One file, one editor: a file that another program holds is opened only when the user says so
// (also through a link), a lock whose program died is taken over, and a save asks before it
// replaces a file that another program changed.
#include "FrameFixture.h"
#include "resources/strings/StringIds.h"

#include "core/files/WorksheetLock.h"
#include "kit/base/StringTable.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FileLocksTest : public FrameTest {
protected:
    // A saved worksheet of the test kind, closed again.
    void SaveBook() {
        TestWorksheet* book = AddWorksheet("Book");
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
        m_frame->RemoveWorksheet(book);
        m_seen.clear();
    }
    std::vector<std::string> Questions() const { return Seen(ModalRequest::MessageBox); }
    static bool Has(const std::string& text, int textId) {
        return text.find(kit::ResourceString(textId)) != std::string::npos;
    }
};

TEST_F(FileLocksTest, AFileAnotherProgramHoldsIsOpenedOnlyWhenTheUserSaysSo) {
    SaveBook();
    std::filesystem::create_symlink(SystemPath("book.ac2"), SystemPath("link.ac2"));
    WorksheetLock other; // the other program
    ASSERT_EQ(other.Take(PathOf("book.ac2")), WorksheetLock::Taken);
    for (const char* name : {"book.ac2", "link.ac2", "./book.ac2"}) {
        m_seen.clear();
        m_answers = {kMessBoxNo};
        EXPECT_EQ(m_frame->LoadWorksheet(PathOf(name)), nullptr) << name;
        ASSERT_EQ(Questions().size(), 1u) << name;
        EXPECT_TRUE(Has(Questions()[0], kStrFileOpenElsewhere)) << Questions()[0];
        EXPECT_NE(Questions()[0].find("process " + std::to_string(getpid())), std::string::npos);
    }
    m_answers = {kMessBoxYes};
    EXPECT_NE(m_frame->LoadWorksheet(PathOf("book.ac2")), nullptr);
}

TEST_F(FileLocksTest, TheLockOfAProgramThatDiedIsTakenOver) {
    SaveBook();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* lock = new WorksheetLock; // never released: the program dies holding it
        _exit(lock->Take(PathOf("book.ac2")) == WorksheetLock::Taken ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const std::string lockFile = ".book.ac2.lock";
    ASSERT_NE(Get(lockFile).find(std::to_string(child)), std::string::npos);

    EXPECT_NE(m_frame->LoadWorksheet(PathOf("book.ac2")), nullptr);
    EXPECT_TRUE(Questions().empty());
    EXPECT_NE(Get(lockFile).find("\n" + std::to_string(getpid()) + "\n"), std::string::npos);
    m_frame->RemoveAllWorksheets();
    EXPECT_FALSE(std::filesystem::exists(SystemPath(lockFile))); // removed at close by its holder
}

TEST_F(FileLocksTest, ASaveAsksBeforeItReplacesAFileAnotherProgramChanged) {
    SaveBook();
    Worksheet* book = m_frame->LoadWorksheet(PathOf("book.ac2"));
    ASSERT_NE(book, nullptr);
    const std::string theirs = Get("book.ac2") + "their work";
    Put("book.ac2", theirs);
    book->SetModified(1);

    m_answers = {kMessBoxNo};
    EXPECT_EQ(m_frame->SaveWorksheet(book), 0);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_TRUE(Has(Questions()[0], kStrChangedElsewhere)) << Questions()[0];
    EXPECT_EQ(Get("book.ac2"), theirs);
    EXPECT_EQ(book->isModified(), 1);

    m_answers = {kMessBoxYes};
    EXPECT_EQ(m_frame->SaveWorksheet(book), 1);
    EXPECT_NE(Get("book.ac2"), theirs);
    // The file is now the one this program wrote: the next save asks nothing.
    EXPECT_EQ(m_frame->SaveWorksheet(book), 1);
    EXPECT_EQ(Questions().size(), 2u);
}

TEST_F(FileLocksTest, SaveAsTakesTheNewNamesLockAndGivesUpTheOld) {
    SaveBook();
    Worksheet* book = m_frame->LoadWorksheet(PathOf("book.ac2"));
    ASSERT_NE(book, nullptr);
    WorksheetLock other;
    ASSERT_EQ(other.Take(PathOf("theirs.ac2")), WorksheetLock::Taken);
    EXPECT_EQ(m_frame->WriteWorksheet(PathOf("theirs.ac2"), book), 0);
    EXPECT_FALSE(std::filesystem::exists(SystemPath("theirs.ac2")));

    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("copy.ac2"), book), 1);
    EXPECT_TRUE(std::filesystem::exists(SystemPath(".copy.ac2.lock")));
    EXPECT_FALSE(std::filesystem::exists(SystemPath(".book.ac2.lock")));
    WorksheetLock again;
    EXPECT_EQ(again.Take(PathOf("book.ac2")), WorksheetLock::Taken);
    EXPECT_EQ(again.Take(PathOf("copy.ac2")), WorksheetLock::HeldByOther);
}

} // namespace
