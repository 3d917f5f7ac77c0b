// The user's settings and the settings file: the stored bytes, reading damaged files, a save that
// fails half way, and the recent-files list.
#include "RecordFixture.h"
#include "tests/FileSizeLimit.h"

#include "core/AppSettings.h"
#include "core/files/SettingsFile.h"
#include "resources/strings/ShellStrings.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

// The bytes of the default settings group written at level 1, with 2 national digits.
const std::string kDefaultSettingsGroup("\x5E\x04\x01\x00\x00\x00"
                                        "\x01\x00\x02\x00\x0F\x00\x01\x02\x32\x01\x15\x33\x01\x1A\x31\x01\x1F"
                                        "Helv"
                                        "\x05\x00\x02\x00\x00\x00",
                                        33);

// Expected files are put together here from records and tags, independently of the writer, so a
// change in the stored layout shows up as a difference in bytes.
class SettingsFileTest : public RecordTest {
protected:
    // These numbers reappear as text in DefaultFile, so change both together. The left edge 0 and
    // the visibility 0 of the messages window are chosen on purpose: they show that zero fields
    // are left out of the file.
    void SetUp() override {
        RecordTest::SetUp();
        RegisterShellStrings();
        m_main.SetPosition(10, 20);
        m_main.SetSize(300, 200);
        m_messages.SetPosition(0, 150);
        m_messages.SetSize(300, 50);
        m_messages.SetVisible(0);
    }

    // A placement is a record 1117 at level 1 followed by its fields one level deeper. Tag 7, the
    // kind, tells the reader which window it belongs to and comes after the tags passed in.
    static std::string Placement(int kind, const std::string& fields) {
        return Record(1117, 1) + Record(1, 2, fields + Tag(7, std::to_string(kind)));
    }
    static std::string Header() {
        return Record(1114, 0) + Record(1, 0, Tag(1, "SETUP") + Tag(2, "1") + Tag(3, "1"));
    }
    // The order is header, a level 1 record, main window (kind 1), messages window (kind 2),
    // settings and end record. The second placement has no tags 1 and 6 because those values are
    // zero.
    std::string DefaultFile() const {
        return Header() + Record(1, 1) +
               Placement(1, Tag(1, "10") + Tag(2, "20") + Tag(3, "300") + Tag(4, "200") + Tag(6, "1")) +
               Placement(2, Tag(2, "150") + Tag(3, "300") + Tag(4, "50")) + kDefaultSettingsGroup +
               Record(9998, 1, Tag(1, "9998"));
    }
    // Overwrites the same file at each call, so a case in a loop never sees the bytes of the one
    // before.
    int ReadBytes(const std::string& bytes, SettingsFileContent& content) {
        Put("LUMW1.INI", bytes);
        return SettingsFile(PathOf("LUMW1.INI")).Read(content);
    }

    WindowPlacement m_main;
    WindowPlacement m_messages;
};

TEST_F(SettingsFileTest, TheDefaultSettingsAreStoredAsTheirLayoutGives) {
    ASSERT_EQ(SettingsFile(PathOf("LUMW1.INI")).Write(m_main, m_messages, AppSettings()), 1);
    EXPECT_EQ(Get("LUMW1.INI"), DefaultFile());
    EXPECT_EQ(Listing(), "LUMW1.INI"); // no backup copy, no temporary file
}

TEST_F(SettingsFileTest, WhatIsWrittenIsReadBack) {
    // The recent-files list takes only files that exist, so this one must be on disk before
    // AddRecentFile is called.
    Put("Books.ac2", "x");
    AppSettings settings;
    settings.SetDecimals(0);
    settings.SetUndoDepth(12);
    settings.SetBackupEnabled(0);
    settings.SetAutosaveEnabled(1);
    settings.SetAutosaveMinutes(45);
    settings.SetFontName("Courier");
    settings.AddRecentFile(PathOf("Books.ac2"));
    ASSERT_EQ(SettingsFile(PathOf("LUMW1.INI")).Write(m_main, m_messages, settings), 1);

    SettingsFileContent content;
    ASSERT_EQ(SettingsFile(PathOf("LUMW1.INI")).Read(content), 1);
    EXPECT_EQ(content.hasSettings, 1);
    EXPECT_TRUE(content.settings == settings);
    EXPECT_EQ(content.settings.Decimals(), 0); // an absent field reads back as 0
    // Write was given both placements without a kind and stores it by argument position. The
    // expected values therefore get their kinds here, before they are compared with what was read.
    m_main.SetKind(WindowPlacement::MainWindowKind);
    m_messages.SetKind(WindowPlacement::MessagesWindowKind);
    EXPECT_TRUE(content.mainWindow == m_main);
    EXPECT_TRUE(content.messagesWindow == m_messages);
}

// A result of 0 does not mean that nothing was read: hasSettings tells whether a settings group
// was complete before the damage, and its values then stay usable.
TEST_F(SettingsFileTest, ADamagedFileGivesNoPlacementsAndKeepsTheSettingsReadBeforeTheDamage) {
    // Arial differs from the default font Helv, so settings that merely kept their defaults cannot
    // pass the check below.
    const std::string font = Record(1118, 1) + Record(1, 2, Tag(1, "3") + Tag(30, "Arial"));
    const std::string placement = Placement(1, Tag(3, "300") + Tag(4, "200") + Tag(6, "1"));
    const std::string end = Record(9998, 1, Tag(1, "9998"));
    struct Case {
        const char* name;
        std::string bytes;
        int hasSettings;
    };
    // In the first four cases the font group comes before the damage and counts. In the three
    // header cases the same group is intact but follows a bad or absent header, so reading stops
    // before it and hasSettings stays 0.
    const Case cases[] = {
        {"no end record", Header() + placement + font, 1},
        {"end record with another value", Header() + placement + font + Record(9998, 1, Tag(1, "9997")), 1},
        {"cut inside a record", Header() + font + end.substr(0, 8), 1},
        {"damaged length", Header() + font + Record(1, 1) + std::string("\x01\x00\x01\x00\xFF\x7F", 6), 1},
        {"wrong name",
         Record(1114, 0) + Record(1, 0, Tag(1, "SETUQ") + Tag(2, "1") + Tag(3, "1")) + font + end, 0},
        {"wrong version",
         Record(1114, 0) + Record(1, 0, Tag(1, "SETUP") + Tag(2, "2") + Tag(3, "1")) + font + end, 0},
        {"no file header", Record(1, 0, Tag(1, "SETUP") + Tag(2, "1") + Tag(3, "1")) + font + end, 0},
        {"header only", Header(), 0},
        {"empty file", "", 0},
    };
    for (const Case& c : cases) {
        // A new object per case, otherwise hasSettings and the font of an earlier case could hide
        // a failure.
        SettingsFileContent content;
        EXPECT_EQ(ReadBytes(c.bytes, content), 0) << c.name;
        EXPECT_EQ(content.hasSettings, c.hasSettings) << c.name;
        if (c.hasSettings) {
            EXPECT_STREQ(content.settings.FontName().Text(), "Arial") << c.name;
        }
    }
    // A missing file gives the same result as a damaged one.
    SettingsFileContent content;
    EXPECT_EQ(SettingsFile(PathOf("missing.ini")).Read(content), 0);
}

TEST_F(SettingsFileTest, UnknownAndDeeperRecordsAreReadPast) {
    // Record 77 is unknown, record 5 lies deeper than its surroundings, placement kind 9 belongs
    // to neither window, and record 12 follows the end record. None of them may turn the result
    // into 0 or disturb the messages placement between them.
    const std::string bytes = Header() + Record(1, 1) + Record(77, 1, Tag(1, "x")) + Record(5, 3) +
                              Placement(2, Tag(3, "30") + Tag(4, "40")) + Placement(9, Tag(3, "1")) +
                              Record(9998, 1, Tag(1, "9998")) + Record(12, 1);
    SettingsFileContent content;
    ASSERT_EQ(ReadBytes(bytes, content), 1);
    EXPECT_EQ(content.hasSettings, 0);
    EXPECT_EQ(content.messagesWindow.Width(), 30);
    EXPECT_EQ(content.mainWindow.Width(), 0); // no frame placement: nothing to apply
}

TEST_F(SettingsFileTest, ASaveThatFailsHalfWayLeavesThePreviousFileAsItWas) {
    const SettingsFile file(PathOf("LUMW1.INI"));
    ASSERT_EQ(file.Write(m_main, m_messages, AppSettings()), 1);
    const std::string before = Get("LUMW1.INI");
    AppSettings settings;
    // The long font name makes the new file about 300 bytes larger than the old one. With only 20
    // bytes allowed above the old size, the write starts normally and breaks off in the middle.
    settings.SetFontName(String(std::string(300, 'F').c_str()));
    {
        // The limit is confined to this block, so that the checks after it run without it.
        FileSizeLimit limit(before.size() + 20);
        EXPECT_EQ(file.Write(m_main, m_messages, settings), 0);
    }
    EXPECT_EQ(Get("LUMW1.INI"), before);
    // The unfinished output must be gone as well, not only the old file kept.
    EXPECT_EQ(Listing(), "LUMW1.INI");
}

TEST_F(SettingsFileTest, TheFileLiesInTheUsersConfigurationFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedValue = saved ? saved : "";
    // Must come before DefaultPath, which builds its result from this variable. Pointing it into
    // the test folder keeps the user's real settings out of the test.
    setenv("XDG_CONFIG_HOME", SystemPath("config").c_str(), 1);
    const String path = SettingsFile::DefaultPath();
    EXPECT_EQ(TextBytes(path), SystemPath("config") + "/lumera/LUMW1.INI");
    EXPECT_EQ(SettingsFile(path).Write(m_main, m_messages, AppSettings()), 1);
    struct stat info {};
    ASSERT_EQ(stat(SystemPath("config/lumera").c_str(), &info), 0);
    // The mask strips the file type bits from the mode. What remains must be access for the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(Get("config/lumera/LUMW1.INI"), DefaultFile());
    // A variable that was not set is removed again rather than set to an empty text, since the two
    // are different states for the code that reads it.
    if (saved)
        setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// The files are created up front because AddRecentFile ignores a path with no file behind it;
// without them the lists below would stay empty.
class AppSettingsTest : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        RegisterShellStrings();
        for (const char* name : {"Books.ac2", "a.ac2", "b.ac2", "c.ac2", "d.ac2", "e.ac2"})
            Put(name, "x");
    }
};

TEST_F(AppSettingsTest, RecentFilesKeepTheirCaseAndOrder) {
    AppSettings settings;
    settings.AddRecentFile(PathOf("Books.ac2"));
    EXPECT_EQ(TextBytes(settings.RecentFile(0)), SystemPath("Books.ac2"));
    settings.AddRecentFile(PathOf("gone.ac2")); // no such file
    settings.AddRecentFile("");
    EXPECT_EQ(TextBytes(settings.RecentFile(0)), SystemPath("Books.ac2"));
    EXPECT_TRUE(settings.RecentFile(1).isEmpty());
    // With Books.ac2 already in the list these make six entries for five places, so Books.ac2
    // drops out and e.ac2, added last, stands at index 0.
    for (const char* name : {"a.ac2", "b.ac2", "c.ac2", "d.ac2", "e.ac2"})
        settings.AddRecentFile(PathOf(name));
    const char* newestFirst[] = {"e.ac2", "d.ac2", "c.ac2", "b.ac2", "a.ac2"}; // the oldest went
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TextBytes(settings.RecentFile(i)), SystemPath(newestFirst[i])) << i;
    // An index past the last place gives an empty text, so a caller can ask without checking the
    // range.
    EXPECT_TRUE(settings.RecentFile(5).isEmpty());
}

TEST_F(AppSettingsTest, RemovingAFileTakesOutEveryEqualEntryAndOnlyThose) {
    AppSettings settings;
    for (const char* name : {"a.ac2", "Books.ac2", "b.ac2", "Books.ac2"})
        settings.AddRecentFile(PathOf(name));
    settings.RemoveRecentFile(PathOf("books.ac2")); // another file on this system
    EXPECT_EQ(TextBytes(settings.RecentFile(0)), SystemPath("Books.ac2"));
    // One call must leave no Books.ac2 behind, although it was added twice. The entries after it
    // move up, so b and a end at 0 and 1 with no gap, and the freed places read as empty.
    settings.RemoveRecentFile(PathOf("Books.ac2"));
    EXPECT_EQ(TextBytes(settings.RecentFile(0)), SystemPath("b.ac2"));
    EXPECT_EQ(TextBytes(settings.RecentFile(1)), SystemPath("a.ac2"));
    EXPECT_TRUE(settings.RecentFile(2).isEmpty());
    EXPECT_TRUE(settings.RecentFile(4).isEmpty());
}

TEST_F(AppSettingsTest, ValuesOutsideTheSetupRangesAreBroughtIntoThem) {
    struct Case {
        int decimals, depth, autosave, minutes;
        int wantDecimals, wantDepth, wantMinutes;
    };
    // Each row has four inputs and three wanted values. Decimals end in 0 to 6 and the undo depth
    // in 0 to 30. Minutes are held to 1 to 2000 only while autosave is on: 5000 becomes 2000 with
    // it and stays 5000 without it, and -3 also stays.
    const Case cases[] = {
        {2, 3, 0, 0, 2, 3, 0},         {-1, -5, 1, 0, 0, 0, 1},     {9, 31, 1, 5000, 6, 30, 2000},
        {6, 30, 1, 2000, 6, 30, 2000}, {0, 0, 0, 5000, 0, 0, 5000}, {0, 0, 0, -3, 0, 0, -3},
    };
    for (const Case& c : cases) {
        AppSettings settings;
        settings.SetDecimals(c.decimals);
        settings.SetUndoDepth(c.depth);
        settings.SetAutosaveEnabled(c.autosave);
        settings.SetAutosaveMinutes(c.minutes);
        settings.SetFontName("");
        // Called after the setters, because the range of the minutes depends on the autosave flag.
        // It also replaces the empty font name with Helv.
        settings.ClampToLimits();
        EXPECT_EQ(settings.Decimals(), c.wantDecimals) << c.decimals;
        EXPECT_EQ(settings.UndoDepth(), c.wantDepth) << c.depth;
        EXPECT_EQ(settings.AutosaveMinutes(), c.wantMinutes) << c.minutes;
        EXPECT_STREQ(settings.FontName().Text(), "Helv");
    }
}

} // namespace
