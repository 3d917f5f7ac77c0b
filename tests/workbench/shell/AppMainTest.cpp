// The program's start-up and idle step: AppMain with the quit message already posted, so that
// the loop returns at once, and the idle step driven by an injected clock.
#include "FrameFixture.h"

#include "kit/base/Clock.h"
#include "kit/gui/App.h"
#include "kit/gui/FileDialog.h"
#include "kit/gui/SessionEnd.h"
#include "resources/strings/StringIds.h"
#include "shell/AppMain.h"

#include <filesystem>

namespace {

class AppMainTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_frame.reset();
        kit::SetMillisecondSourceForTests([this] { return m_now; });
        App::Quit();
    }
    void TearDown() override {
        SetBeforeLoopHookForTests(nullptr);
        kit::SetMillisecondSourceForTests(nullptr);
        FrameTest::TearDown();
    }
    // Runs AppMain with the argument (none when empty); the hook sees the frame before the loop.
    void Start(const char* argument, std::function<void(MainWindow&)> hook) {
        SetBeforeLoopHookForTests(std::move(hook));
        char program[] = "lumacc3";
        std::string copy = argument;
        char* argv[] = {program, copy.data(), nullptr};
        AppMain(*App::Instance(), argument[0] ? 2 : 1, argv);
    }
    std::uint64_t m_now = 5000000000ULL;
    // Starts on the argument and gives the lines of the messages window before the loop.
    std::vector<std::string> MessagesOfStart(const std::string& argument) {
        std::vector<std::string> lines;
        Start(argument.c_str(), [&](MainWindow& frame) {
            const MessagesWindow* messages = frame.GetMessagesWindow();
            for (int i = 0; i < messages->Count(); ++i)
                lines.push_back(messages->MessageAt(i).Text().Text());
            EXPECT_EQ(frame.WorksheetCount(), 0);
        });
        return lines;
    }
};

TEST_F(AppMainTest, WithoutArgumentTheCaptionIsTheProductAndTheSettingsAreWrittenOnExit) {
    std::string caption;
    int worksheets = -1;
    Start("", [&](MainWindow& frame) {
        caption = frame.GetCaption();
        worksheets = frame.WorksheetCount();
    });
    EXPECT_EQ(caption, "Lumera");
    EXPECT_EQ(worksheets, 0);
    EXPECT_TRUE(std::filesystem::exists(m_dir / "lumera" / "LUMW1.INI"));
    EXPECT_EQ(AppMainWindow(), nullptr);
}

TEST_F(AppMainTest, AMissingFileOnTheCommandLineIsReportedAndTheFrameComesUpWithout) {
    const std::vector<std::string> lines = MessagesOfStart("nofile.ac2");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"nofile.ac2\" File not found: Cannot load (No such file or directory)"),
              std::string::npos)
        << lines[0];
    EXPECT_FALSE(Seen(ModalRequest::DialogRun).empty());
}

// The command line names files in UTF-8: a name the code page holds reaches the file (an empty
// one is a damaged worksheet file), a name it cannot hold is refused as the file dialogs refuse
// it, since it would name another file.
TEST_F(AppMainTest, ACommandLineNameReachesItsFileOrIsRefusedWhenTheCodePageCannotHoldIt) {
    struct Case {
        std::string name;
        std::string shownName; // in the internal code page
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty.ac2", "empty.ac2", kit::ResourceString(kStrDamagedFile)},
        {"Caf\xC3\xA9.ac2", "Caf\xE9.ac2", kit::ResourceString(kStrDamagedFile)},
        {"\xE6\x97\xA5\xE6\x9C\xAC.ac2", "??.ac2", FileDialog::UnkeptNameText()},
    };
    for (const Case& c : cases) {
        Put(c.name, "");
        const std::vector<std::string> lines = MessagesOfStart(SystemPath(c.name));
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find(c.shownName + "\" " + c.message), std::string::npos) << lines[0];
    }
}

TEST_F(AppMainTest, TheBannerClosesAtTheFirstIdleStepAfterTwoSecondsAndThatStepDoesNothingElse) {
    Start("", [&](MainWindow& frame) {
        AppSettings settings = frame.GetSettings();
        settings.SetAutosaveEnabled(1);
        settings.SetAutosaveMinutes(1);
        frame.ApplySettings(settings);
        TestWorksheet* book = new TestWorksheet(&frame);
        book->SetModified(1);
        frame.AddWorksheet(book);
        const std::uint64_t start = m_now;
        EXPECT_EQ(isBannerOpen(), 1);
        m_now = start + 1999;
        AppIdleTick(0);
        EXPECT_EQ(isBannerOpen(), 1);
        m_now = start + 60 * 60 * 1000;
        AppIdleTick(0);
        EXPECT_EQ(isBannerOpen(), 0);
        EXPECT_TRUE(Seen(ModalRequest::MessageBox).empty());
        AppIdleTick(0);
        EXPECT_EQ(Seen(ModalRequest::MessageBox).size(), 1u);
    });
}

// A worksheet that refuses its close question.
class KeptWorksheet : public TestWorksheet {
public:
    using TestWorksheet::TestWorksheet;
    int QueryClose() override { return 0; }
};

TEST_F(AppMainTest, ALogoutAsksTheCloseQuestionsAndARefusalKeepsTheSession) {
    int whileOpen = -1;
    int whileRefused = -1;
    Start("", [&](MainWindow& frame) {
        whileOpen = kit::RequestSessionEndForTests();
        frame.AddWorksheet(new KeptWorksheet(&frame));
        whileRefused = kit::RequestSessionEndForTests();
    });
    EXPECT_EQ(whileOpen, 1);
    EXPECT_EQ(whileRefused, 0);
}

} // namespace
