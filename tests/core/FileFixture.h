#pragma once
// A fixture for tests that touch files: fresh base services and an empty private directory,
// removed with everything in it after the test, plus small helpers to put bytes into files and
// read them back.
#include "ServicesFixture.h"

#include "core/text/String.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class FileTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumera-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_dir, ignored);
        ServicesTest::TearDown();
    }

    // The path of a file in the test directory, as a system path and as a program text.
    std::string SystemPath(const std::string& name) const { return (m_dir / name).string(); }
    String PathOf(const std::string& name) const { return String(SystemPath(name).c_str()); }

    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(SystemPath(name), std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(SystemPath(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names in the test directory, sorted.
    std::string Listing() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        std::string out;
        for (const std::string& name : names)
            out += (out.empty() ? "" : " ") + name;
        return out;
    }

    std::filesystem::path m_dir;
};

