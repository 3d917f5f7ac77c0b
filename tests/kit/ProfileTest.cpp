/*
 * Checks how a profile value is found: an injected value first, then the settings file, then the
 * locale source, then the caller's default. The profile is state shared by the whole process, so
 * the fixture resets it before and after each test. Further tests cover what happens when the file
 * is missing, is not a regular file or is very large; in each case a lookup still answers with a
 * usable value, and ProfileFileError tells whether the file itself was refused.
 */
#include "kit/base/Profile.h"
#include "kit/base/RegularFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Profile : public testing::Test {
protected:
    void SetUp() override { kit::ResetProfileForTests(); }
    void TearDown() override {
        kit::ResetProfileForTests();
        kit::SetProfileLocaleSource(nullptr);
        // Tests that wrote no file get here too; the removal then fails and its result is ignored.
        std::remove(m_path.c_str());
    }
    void WriteFile(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the profile learns the path.
        std::ofstream(m_path) << text;
        kit::SetProfileFileForTests(m_path);
    }
    // The process id keeps test processes running at the same time from sharing a file.
    std::string m_path = testing::TempDir() + "national-" + std::to_string(getpid()) + ".ini";
};

TEST_F(Profile, FallsBackToTheDefault) {
    EXPECT_EQ(kit::ProfileString("PM_National", "sDecimal", "."), ".");
    EXPECT_EQ(kit::ProfileInt("PM_National", "iDigits", 2), 2);
}

TEST_F(Profile, ReadsTheFileThenTheLocaleThenTheDefault) {
    // The lines before the first section header must count as PM_National, and the later section
    // of that name adds to them. The quotes around the blank keep it from being lost as
    // surrounding space.
    WriteFile("; national formats\nsDecimal = ,\nsThousand=\" \"\n[Other]\nsDecimal=x\n"
              "[PM_National]\niDate=2\nsCurrency=\xE2\x82\xAC\niDigits=three\n");
    // The source also answers sDecimal, with a value the file must beat; sList is found only here,
    // and sDate nowhere, so it ends at the default.
    kit::SetProfileLocaleSource([](std::string_view, std::string_view key) -> std::optional<std::string> {
        if (key == "sList") return std::string(";");
        if (key == "sDecimal") return std::string("!");
        return std::nullopt;
    });
    EXPECT_EQ(kit::ProfileString("PM_National", "sDecimal", "."), ",");
    EXPECT_EQ(kit::ProfileString("PM_National", "sThousand", "'"), " ");
    EXPECT_EQ(kit::ProfileString("Other", "sDecimal", "."), "x");
    EXPECT_EQ(kit::ProfileInt("PM_National", "iDate", 1), 2);
    EXPECT_EQ(kit::ProfileString("PM_National", "sCurrency", ""), "\x80"); // UTF-8 euro to 1252
    EXPECT_EQ(kit::ProfileInt("PM_National", "iDigits", 2), 2);            // not a number
    EXPECT_EQ(kit::ProfileString("PM_National", "sList", "."), ";");
    EXPECT_EQ(kit::ProfileString("PM_National", "sDate", "."), ".");
}

TEST_F(Profile, InjectedValuesWin) {
    WriteFile("sDecimal=,\n");
    kit::SetProfileValueForTests("PM_National", "sDecimal", ";");
    EXPECT_EQ(kit::ProfileString("PM_National", "sDecimal", "."), ";");
}

TEST_F(Profile, AMissingFileIsNoError) {
    kit::SetProfileFileForTests("/nonexistent/dir/national.ini");
    EXPECT_EQ(kit::ProfileInt("PM_National", "iCountry", 49), 49);
    EXPECT_EQ(kit::ProfileFileError(), 0);
}

// A FIFO would block the open for ever and a device would feed endless bytes: neither is read,
// and the profile says why.
TEST_F(Profile, OnlyARegularFileIsRead) {
    const std::string fifo = m_path + ".fifo";
    const std::string folder = m_path + ".d";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::pair<std::string, int> cases[] = {
        {fifo, kit::kNotRegularFileError}, {"/dev/zero", kit::kNotRegularFileError}, {folder, EISDIR}};
    for (const auto& [path, error] : cases) {
        // The reset clears the previous case's error, so the code checked below belongs to this
        // path.
        kit::ResetProfileForTests();
        kit::SetProfileFileForTests(path);
        EXPECT_EQ(kit::ProfileString("PM_National", "sDecimal", "."), ".") << path;
        EXPECT_EQ(kit::ProfileFileError(), error) << path;
    }
    std::filesystem::remove(fifo);
    std::filesystem::remove(folder);
}

TEST_F(Profile, AHugeFileIsReadOnlyUpToItsBound) {
    // The sList line is 1,048,576 semicolons long and runs past the bound. The expectations want
    // the cut line dropped instead of returned in part, and iDate behind it never seen, while the
    // complete first line still counts and no error is set.
    WriteFile("sDecimal=,\nsList=" + std::string(1 << 20, ';') + "\niDate=2\n");
    EXPECT_EQ(kit::ProfileString("PM_National", "sDecimal", "."), ",");
    EXPECT_EQ(kit::ProfileString("PM_National", "sList", "!"), "!");
    EXPECT_EQ(kit::ProfileInt("PM_National", "iDate", 1), 1);
    EXPECT_EQ(kit::ProfileFileError(), 0);
}

} // namespace
