#include "kit/base/Profile.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class Profile : public testing::Test {
protected:
    void SetUp() override { kit::ResetProfileForTests(); }
    void TearDown() override {
        kit::ResetProfileForTests();
        kit::SetProfileLocaleSource(nullptr);
        std::remove(m_path.c_str());
    }
    void WriteFile(const std::string& text) {
        std::ofstream(m_path) << text;
        kit::SetProfileFileForTests(m_path);
    }
    std::string m_path = testing::TempDir() + "national-" + std::to_string(getpid()) + ".ini";
};

TEST_F(Profile, FallsBackToTheDefault) {
    EXPECT_EQ(kit::ProfileString("PM_National", "sDecimal", "."), ".");
    EXPECT_EQ(kit::ProfileInt("PM_National", "iDigits", 2), 2);
}

TEST_F(Profile, ReadsTheFileThenTheLocaleThenTheDefault) {
    WriteFile("; national formats\nsDecimal = ,\nsThousand=\" \"\n[Other]\nsDecimal=x\n"
              "[PM_National]\niDate=2\nsCurrency=\xE2\x82\xAC\niDigits=three\n");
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
    EXPECT_EQ(kit::ProfileInt("PM_National", "iDigits", 2), 2);           // not a number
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
}

} // namespace
