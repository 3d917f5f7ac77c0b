// The frame's settings file at start-up and exit, the placements of its windows, the settings
// made current, and the recent files in the File menu.
#include "FrameFixture.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"

#include "core/files/SettingsFile.h"
#include "core/SystemServices.h"
#include "kit/base/Clock.h"
#include "kit/gui/Menu.h"
#include "shell/windows/MessagesWindow.h"
#include "shell/RecentFilesMenu.h"

#include "kit/base/Profile.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

using kit::test::MenuItemText;

class SettingsWindowsTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The parent folder has to exist first: mkfifo and the symbolic link in the later tests
        // fail without it.
        std::filesystem::create_directories(m_dir / "lumera");
    }
    // The smallest opening the reader accepts. AWrongHeaderChangesNothing alters just the value of
    // tag 2 and loses the whole file.
    static std::string Header() {
        return Record(1114, 0) + Record(1, 0, Tag(1, "SETUP") + Tag(2, "1") + Tag(3, "1"));
    }
    // The kind in tag 7 decides whose placement this is: the tests use 1 for the frame and 2 for
    // the messages window.
    static std::string Placement(int kind, int x, int y, int width, int height, int visible) {
        return Record(1117, 1) + Record(1, 2,
                                        Tag(1, std::to_string(x)) + Tag(2, std::to_string(y)) +
                                            Tag(3, std::to_string(width)) + Tag(4, std::to_string(height)) +
                                            Tag(6, std::to_string(visible)) + Tag(7, std::to_string(kind)));
    }
    // The caller picks the fields by tag: 1 sets the decimals, 20 the undo depth, 27 the autosave
    // minutes and 30 the font name. A tag left out leaves its setting to the reader.
    static std::string Settings(const std::string& fields) { return Record(1118, 1) + Record(1, 2, fields); }
    static std::string End() { return Record(9998, 1, Tag(1, "9998")); }
    // Hands back the result of the read: 1 for a complete file, 0 for one that is cut, has a wrong
    // header or is missing.
    int Read(const std::string& bytes) {
        Put("lumera/LUMW1.INI", bytes);
        return m_frame->ReadSettingsFile();
    }
};

TEST_F(SettingsWindowsTest, AFileWithoutEndRecordAppliesItsSettingsButNoPlacement) {
    const Point before = m_frame->GetPosition();
    // A result of 0 does not mean that nothing changed. The font and the decimals are already in
    // force, while the placement (7, 9) is dropped because the end record never came.
    EXPECT_EQ(Read(Header() + Placement(1, 7, 9, 500, 400, 1) + Settings(Tag(1, "3") + Tag(30, "Arial"))), 0);
    EXPECT_STREQ(m_frame->GetSettings().FontName().Text(), "Arial");
    EXPECT_EQ(m_frame->GetSettings().Decimals(), 3);
    EXPECT_EQ(m_frame->GetPosition(), before);
}

TEST_F(SettingsWindowsTest, SettingsAreBroughtIntoTheSetupRangesWhenApplied) {
    // Each value lies above its range and is cut to the upper limit: 9 decimals become 6, an undo
    // depth of 50 becomes 30, and 9000 minutes become 2000.
    ASSERT_EQ(Read(Header() + Settings(Tag(1, "9") + Tag(20, "50") + Tag(26, "1") + Tag(27, "9000")) + End()),
              1);
    const AppSettings settings = m_frame->GetSettings();
    EXPECT_EQ(settings.Decimals(), 6);
    EXPECT_EQ(settings.UndoDepth(), 30);
    // The limited depth must reach the undo history as well, not just the stored settings.
    EXPECT_EQ(m_frame->GetUndoHistory().Depth(), 30);
    EXPECT_EQ(settings.AutosaveMinutes(), 2000);
    EXPECT_STREQ(settings.FontName().Text(), "Helv"); // an empty font name
}

TEST_F(SettingsWindowsTest, AFrameLargerThanTheScreenIsFittedIntoIt) {
    // Both the origin and the size are out of range: -100 moves up to 0, and 5000 shrinks to the
    // screen's width and height.
    ASSERT_EQ(Read(Header() + Placement(1, -100, -100, 5000, 5000, 1) + End()), 1);
    EXPECT_EQ(m_frame->GetPosition(), Point(0, 0));
    EXPECT_EQ(m_frame->GetSize(), ScreenSize());
}

TEST_F(SettingsWindowsTest, TheMessagesWindowTakesItsPlacementAndVisibility) {
    MessagesWindow* messages = m_frame->GetMessagesWindow();
    // Shown first, so that the visibility of 0 checked below can only come from the file. The
    // second read then brings the window back.
    messages->Show();
    ASSERT_EQ(Read(Header() + Placement(1, 10, 10, 600, 400, 1) + Placement(2, 5, 6, 200, 80, 0) + End()), 1);
    EXPECT_EQ(messages->isVisible(), 0);
    EXPECT_EQ(messages->GetPosition(), Point(5, 6));
    EXPECT_EQ(messages->GetSize(), Dimension(200, 80));
    ASSERT_EQ(Read(Header() + Placement(2, 5, 6, 200, 80, 1) + End()), 1);
    EXPECT_EQ(messages->isVisible(), 1);
}

// Fitted into the frame's size alone, the bottom of a restored strip used to lie under the
// frame's lower edge, below the canvas, with its messages out of sight.
TEST_F(SettingsWindowsTest, TheRestoredMessagesWindowLiesInsideTheCanvasOnceTheFrameShows) {
    // The strip would end at 380 + 74 = 454, below the frame's height of 400, and its width of 900
    // exceeds the frame's 600.
    ASSERT_EQ(Read(Header() + Placement(1, 10, 10, 600, 400, 1) + Placement(2, 0, 380, 900, 74, 1) + End()),
              1);
    MessagesWindow* messages = m_frame->GetMessagesWindow();
    m_frame->Show();
    const Dimension canvas = m_frame->CanvasRect().Size();
    // The canvas must be lower than the frame, or the check below could not tell fitting into the
    // canvas from fitting into the frame.
    ASSERT_LT(canvas.height, 400);
    // The strip keeps its height of 74, moves up until its bottom meets the canvas's lower edge,
    // and takes the canvas's full width.
    EXPECT_EQ(Rectangle(messages->GetPosition(), messages->GetSize()),
              Rectangle(0, canvas.height - 74, canvas.width, 74));
    EXPECT_EQ(messages->isVisible(), 1);
}

TEST_F(SettingsWindowsTest, AWrongHeaderChangesNothing) {
    EXPECT_EQ(Read(Record(1114, 0) + Record(1, 0, Tag(1, "SETUP") + Tag(2, "2") + Tag(3, "1")) +
                   Settings(Tag(30, "Arial")) + End()),
              0);
    EXPECT_STREQ(m_frame->GetSettings().FontName().Text(), "Helv");
    Put("lumera/LUMW1.INI", "");
    // With the file gone, the read returns 0, the same result as for a wrong header.
    std::filesystem::remove(SystemPath("lumera/LUMW1.INI"));
    EXPECT_EQ(m_frame->ReadSettingsFile(), 0);
}

TEST_F(SettingsWindowsTest, TheFileWrittenAtExitHoldsEachWindowsOwnPlacement) {
    ASSERT_EQ(Read(Header() + Placement(1, 10, 20, 600, 400, 1) + Placement(2, 5, 6, 200, 80, 1) +
                   Settings(Tag(1, "4") + Tag(30, "Courier")) + End()),
              1);
    m_frame->Show();
    // Minimised on purpose: the two windows now differ in state and size, so a placement written
    // for the wrong window shows up in the checks.
    m_frame->GetMessagesWindow()->Show(ShowMinimised);
    ASSERT_EQ(m_frame->WriteSettingsFile(), 1);
    SettingsFileContent content;
    // Reading the file back through SettingsFile checks the written form and its reader against
    // each other.
    ASSERT_EQ(SettingsFile(PathOf("lumera/LUMW1.INI")).Read(content), 1);
    EXPECT_EQ(content.settings.Decimals(), 4);
    EXPECT_STREQ(content.settings.FontName().Text(), "Courier");
    EXPECT_EQ(content.mainWindow.Width(), m_frame->GetSize().Width());
    EXPECT_EQ(content.messagesWindow.State(), WindowPlacement::MinimisedState);
    EXPECT_EQ(content.messagesWindow.Width(), 0); // not the frame's size
}

TEST_F(SettingsWindowsTest, SwitchingTheReminderRestartsEveryWorksheetsInterval) {
    // The clock source below captures this variable by reference, so adding to it moves the time.
    // The source counts milliseconds, while LastSaveTime counts minutes: 30 * 60000 here appears
    // as + 30 there.
    std::uint64_t now = 10 * 60000;
    kit::SetMillisecondSourceForTests([&] { return now; });
    TestWorksheet* worksheet = AddWorksheet();
    worksheet->ResetSaveTime();
    const std::int64_t before = worksheet->LastSaveTime();
    now += 30 * 60000;
    AppSettings settings = m_frame->GetSettings();
    // A change that leaves the reminder alone must not touch the running interval, although 30
    // minutes have passed.
    settings.SetDecimals(4);
    m_frame->ApplySettings(settings);
    EXPECT_EQ(worksheet->LastSaveTime(), before);
    // Switching the reminder on restarts the interval at the present time. Otherwise the 30
    // minutes already gone would exceed the new interval of 10 at once.
    settings.SetAutosaveEnabled(1);
    settings.SetAutosaveMinutes(10);
    m_frame->ApplySettings(settings);
    EXPECT_EQ(worksheet->LastSaveTime(), before + 30);
    // The source refers to the local variable now, so it has to be removed before the test
    // returns. A failing ASSERT would return early and skip this line, which is why the checks
    // above are EXPECTs.
    kit::SetMillisecondSourceForTests(nullptr);
}

TEST_F(SettingsWindowsTest, TheFileMenuListsTheRecentFilesBeforeQuit) {
    Put("Books.ac2", "x");
    Put("Old.ac2", "x");
    AppSettings settings;
    // The file added last is listed first: Books.ac2 gets number 1 and Old.ac2 moves to number 2.
    settings.AddRecentFile(PathOf("Old.ac2"));
    settings.AddRecentFile(PathOf("Books.ac2"));
    Menu menu(kMenuFrame);
    // The second round checks that a refresh replaces the earlier entries. If it appended them,
    // the last four ids would still have to end in this order, with no item twice among them.
    for (int refresh = 0; refresh < 2; ++refresh) {
        UpdateRecentFilesMenu(settings, &menu);
        const std::vector<int> ids = kit::test::PullDownIds(menu, 0);
        ASSERT_GE(ids.size(), 4u);
        EXPECT_EQ(std::vector<int>(ids.end() - 4, ids.end()),
                  (std::vector<int>{kCmdFirstRecentFile, kCmdFirstRecentFile + 1, kCmdRecentFilesSeparator,
                                    kCmdQuit}))
            << refresh;
        EXPECT_EQ(MenuItemText(menu, kCmdFirstRecentFile), "&1 " + SystemPath("Books.ac2"));
        EXPECT_EQ(MenuItemText(menu, kCmdFirstRecentFile + 1), "&2 " + SystemPath("Old.ac2"));
        EXPECT_EQ(MenuItemText(menu, kCmdQuit), "&Quit");
    }
    // An empty list takes the separator away together with the entries.
    UpdateRecentFilesMenu(AppSettings(), &menu);
    EXPECT_FALSE(menu.hasItem(kCmdFirstRecentFile));
    EXPECT_FALSE(menu.hasItem(kCmdRecentFilesSeparator));
}

// A damaged file, a FIFO (which would block the open for ever), a device and a folder in the
// file's place: the start goes on with the defaults and says so once; a missing file is no
// news.
TEST_F(SettingsWindowsTest, AnUnreadableFileIsToldOnceAndTheDefaultsApply) {
    const std::string path = SystemPath("lumera/LUMW1.INI");
    const std::function<void()> cases[] = {
        [&] { Put("lumera/LUMW1.INI", Header() + Settings(Tag(30, "Arial")) + "\x07garbage"); },
        [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", path); },
        [&] { std::filesystem::create_directory(path); },
    };
    int index = 0;
    for (const auto& makeFile : cases) {
        // Each case needs the name free, since mkfifo and the symbolic link fail on an existing
        // one. For the link this removes the link itself, not the device behind it.
        std::filesystem::remove_all(path);
        ClearMessages();
        makeFile();
        m_frame->StartUp("");
        EXPECT_EQ(Messages().size(), 1u) << index;
        EXPECT_TRUE(LastMessageHas(kStrSettingsUnreadable)) << index++;
    }
    std::filesystem::remove_all(path);
    ClearMessages();
    m_frame->StartUp("");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SettingsWindowsTest, AWriteThatFailsAtExitIsToldInAMessageBox) {
    // A folder that is not empty takes the file's place, so it can neither be opened for writing
    // nor be removed by a plain remove.
    std::filesystem::create_directories(SystemPath("lumera/LUMW1.INI") + "/kept");
    EXPECT_EQ(m_frame->ReadSettingsFile(), 0);
    // Destroying the frame is what triggers the write at exit. By then the only way left to tell
    // the user is a modal box.
    m_frame.reset();
    const std::vector<std::string> boxes = Seen(ModalRequest::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(kit::ResourceString(kStrSettingsUnwritten)), std::string::npos);
    // The failed write must leave what stood in the file's place untouched.
    EXPECT_TRUE(std::filesystem::is_directory(SystemPath("lumera/LUMW1.INI") + "/kept"));
}

TEST_F(SettingsWindowsTest, ANationalFileThatIsNoRegularFileIsToldAtStartUp) {
    const std::string fifo = SystemPath("lumera/national.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    kit::SetProfileFileForTests(fifo);
    m_frame->StartUp("");
    // The profile override is taken back before the check, so that later tests do not meet the
    // FIFO.
    kit::ResetProfileForTests();
    EXPECT_TRUE(LastMessageHas(kStrNationalUnreadable));
}

} // namespace
