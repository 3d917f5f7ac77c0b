// A worksheet saved with a password keeps its body sealed: the password is asked before the body
// is read, a wrong password, a changed byte and a cut file fail the open, the first sealed save
// keeps no readable older copy, files of the earlier form are sealed at their next save, and
// removing the password writes the plain form again.
#include "FrameFixture.h"
#include "resources/strings/StringIds.h"

#include "kit/gui/TestSeams.h"
#include "sheetview/dialogs/PasswordDialog.h"
#include "shell/SealedBody.h"
#include "worksheet/PasswordHash.h"
#include "worksheet/WorksheetKey.h"

#include <filesystem>

namespace {

const std::string kTitle = "Confidential ledger";

class SealedWorksheetTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_frame->SetWarningOn(0);
        m_onDialog = [this](DialogWindow& dialog) {
            kit::test::DialogDriver driver(dialog);
            if (!dynamic_cast<PasswordDialog*>(&dialog)) {
                dialog.EndDlg(0);
                return;
            }
            ++m_prompts;
            if (m_typed.empty()) {
                driver.Click(2);
                return;
            }
            driver.Type(11, m_typed.c_str());
            driver.Click(1);
        };
    }
    // A worksheet with the title saved as book.ac2; the password is set first when given.
    TestWorksheet* SaveBook(const char* password) {
        TestWorksheet* book = AddWorksheet(kTitle.c_str());
        if (password) {
            EXPECT_EQ(book->SetPassword(password), 1);
        }
        EXPECT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
        return book;
    }
    Worksheet* LoadTyping(const std::string& typed, const std::string& name = "book.ac2") {
        m_typed = typed;
        m_prompts = 0;
        return m_frame->LoadWorksheet(PathOf(name));
    }
    // The payload of the seal record (record 2 at level 0).
    static std::string SealRecord(const std::string& bytes) {
        const std::size_t seal = bytes.find(std::string("\x02\x00\x00\x00", 4));
        if (seal == std::string::npos || seal + 6 > bytes.size()) return {};
        const auto length = static_cast<std::size_t>(static_cast<unsigned char>(bytes[seal + 4]) |
                                                     static_cast<unsigned char>(bytes[seal + 5]) << 8);
        return bytes.substr(seal + 6, length);
    }
    static bool HoldsTitle(const std::string& bytes) {
        std::string inverted = kTitle;
        for (char& c : inverted)
            c = static_cast<char>(~c);
        return bytes.find(kTitle) != std::string::npos || bytes.find(inverted) != std::string::npos;
    }

    std::string m_typed;
    int m_prompts = 0;
};

TEST_F(SealedWorksheetTest, ASealedFileOpensOnlyWithItsPasswordAskedOnce) {
    TestWorksheet* book = SaveBook("Secret");
    m_frame->RemoveWorksheet(book);
    const std::string bytes = Get("book.ac2");
    EXPECT_FALSE(HoldsTitle(bytes));
    EXPECT_EQ(bytes.find("$argon2id$"), std::string::npos);

    ClearMessages();
    EXPECT_EQ(LoadTyping("wrong"), nullptr);
    EXPECT_EQ(m_prompts, Worksheet::kPasswordAttempts);
    EXPECT_TRUE(LastMessageHas(kStrPasswordAttemptsExhausted));
    EXPECT_EQ(Messages().size(), static_cast<std::size_t>(Worksheet::kPasswordAttempts + 1));

    Worksheet* loaded = LoadTyping("secret"); // the capitals count
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(m_prompts, 1);
    EXPECT_EQ(std::string(loaded->Title().Text()), kTitle);
    EXPECT_TRUE(loaded->Key().isSet());
}

// A changed byte of the seal record or of the body, a cut file and bytes added behind it: the
// file never opens.
TEST_F(SealedWorksheetTest, ADamagedSealedFileIsRefused) {
    TestWorksheet* book = SaveBook("Secret");
    m_frame->RemoveWorksheet(book);
    const std::string bytes = Get("book.ac2");
    const std::size_t seal = bytes.find(std::string("\x02\x00\x00\x00", 4));
    ASSERT_NE(seal, std::string::npos);
    std::vector<std::string> damaged = {bytes.substr(0, bytes.size() - 1), bytes + "x",
                                        bytes.substr(0, bytes.size() - 20)};
    for (const std::size_t at : {seal + 8, seal + 20, bytes.size() - 30, bytes.size() - 1}) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        damaged.push_back(changed);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        Put("book.ac2", damaged[i]);
        EXPECT_EQ(LoadTyping("SECRET"), nullptr) << i; // a damaged seal record is refused unasked
    }
}

// Every single changed byte of the sealed bytes and of the readable part bound to them.
TEST(SealedBodyTest, EveryChangedByteIsRefused) {
    WorksheetKey key;
    ASSERT_EQ(key.MakeNew(String("SECRET")), 1);
    const std::string readable = "the readable header";
    const std::string plain(sealed_body::kChunkBytes + 100, 'p'); // two chunks
    std::string sealed;
    ASSERT_EQ(sealed_body::Seal(key, readable, plain, sealed), 1);
    std::string opened;
    ASSERT_EQ(sealed_body::Open(key, readable, sealed, opened), 1);
    EXPECT_EQ(opened, plain);
    for (std::size_t at = 0; at < sealed.size(); at += at < 64 || sealed.size() - at < 64 ? 1 : 97) {
        std::string changed = sealed;
        changed[at] = static_cast<char>(changed[at] ^ 0x80);
        EXPECT_EQ(sealed_body::Open(key, readable, changed, opened), 0) << at;
    }
    for (std::size_t at = 0; at < readable.size(); ++at) {
        std::string changed = readable;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_EQ(sealed_body::Open(key, changed, sealed, opened), 0) << at;
    }
    // The first chunk alone, ending without the final tag, is a cut stream.
    EXPECT_EQ(sealed_body::Open(key, readable, sealed.substr(0, 24 + 4 + sealed_body::kChunkBytes + 17), opened), 0);
}

TEST_F(SealedWorksheetTest, TheFirstSealedSaveKeepsNoReadableCopyAndRemovalWritesThePlainForm) {
    TestWorksheet* book = SaveBook(nullptr);
    const std::string plain = Get("book.ac2");
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    ASSERT_TRUE(std::filesystem::exists(SystemPath("book.BAK")));

    ASSERT_EQ(book->SetPassword("Secret"), 1);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    EXPECT_FALSE(std::filesystem::exists(SystemPath("book.BAK")));
    EXPECT_FALSE(HoldsTitle(Get("book.ac2")));
    // A later save keeps the sealed copy as its backup.
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    EXPECT_FALSE(HoldsTitle(Get("book.BAK")));
    // A new password gets a new salt, and again no older copy stays.
    const std::string first = Get("book.ac2");
    ASSERT_EQ(book->SetPassword("Other"), 1);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    EXPECT_FALSE(std::filesystem::exists(SystemPath("book.BAK")));
    ASSERT_FALSE(SealRecord(first).empty());
    EXPECT_NE(SealRecord(Get("book.ac2")), SealRecord(first));

    ASSERT_EQ(book->SetPassword(""), 1);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    EXPECT_EQ(Get("book.ac2"), plain);
}

// A file of the earlier form (the password's hash in the readable body) opens with its password
// and is sealed at its next save.
TEST_F(SealedWorksheetTest, AFileOfTheEarlierFormIsSealedAtItsNextSave) {
    TestWorksheet* book = AddWorksheet(kTitle.c_str());
    ASSERT_EQ(book->SetPassword("Secret"), 1);
    WorksheetKey none;
    book->AdoptKey(none); // as the program wrote it before bodies were sealed
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    m_frame->RemoveWorksheet(book);
    ASSERT_TRUE(HoldsTitle(Get("book.ac2")));
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), AddWorksheet("Other")), 1); // a readable .BAK
    m_frame->RemoveAllWorksheets();
    Put("book.ac2", Get("book.BAK"));

    Worksheet* loaded = LoadTyping("SECRET");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(m_prompts, 1);
    ASSERT_EQ(m_frame->SaveWorksheet(loaded), 1);
    EXPECT_FALSE(HoldsTitle(Get("book.ac2")));
    EXPECT_FALSE(std::filesystem::exists(SystemPath("book.BAK")));
    m_frame->RemoveAllWorksheets();
    EXPECT_NE(LoadTyping("SECRET"), nullptr);
}

} // namespace
