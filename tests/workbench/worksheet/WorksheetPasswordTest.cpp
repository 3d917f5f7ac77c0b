// The worksheet password: only a hash of its capitals is stored, and it is asked when the
// worksheet is loaded, before any table is read.
#include "WorksheetFixture.h"

#include "kit/base/NationalCollation.h"
#include "kit/base/Profile.h"
#include "sheetview/dialogs/PasswordDialog.h"
#include "shell/windows/MessagesWindow.h"
#include "worksheet/PasswordHash.h"

namespace {

// Sets a password on a worksheet, saves it and loads it again with scripted answers to the prompt,
// then compares the stored record, the number of prompts and the posted messages. SaveWithPassword
// has to run before a LoadTyping of sheet.rec, because the load reads the file from disk.
// LoadTyping installs its dialog handler first and then loads, so the prompt is answered while the
// load is still running. Some tests write their own records to reach forms that a normal save does
// not give, and the PasswordHash tests at the end need no worksheet.
std::string Inverted(std::string text) {
    // Flipping every bit is its own reverse: 'a' (0x61) becomes 0x9E, and a second pass gives 'a'
    // back.
    for (char& c : text)
        c = static_cast<char>(~c);
    return text;
}

class WorksheetPasswordTest : public WorksheetTest {
protected:
    void SetUp() override {
        WorksheetTest::SetUp();
        // The messages go to the messages window only, without the warning dialog.
        m_frame->SetWarningOn(0);
    }

    // Saves a worksheet with the password as sheet.rec.
    void SaveWithPassword(const char* password) {
        auto worksheet = NewWorksheet();
        worksheet->SetTitle("Locked");
        // A failed ASSERT leaves only this helper, not the calling test, so a later load failure
        // may have its cause here.
        ASSERT_TRUE(worksheet->SetPassword(password));
        ASSERT_TRUE(SaveWorksheet(*worksheet));
    }
    // Loads the file typing the attempts in turn (null: Cancel); counts the prompts.
    std::unique_ptr<TestWorksheet> LoadTyping(std::vector<const char*> attempts,
                                              const std::string& name = "sheet.rec", int fileVersion = 1) {
        m_prompts = 0;
        // The attempts are captured by value, since the handler is kept beyond this statement and
        // must not depend on the parameter.
        OnModal([this, attempts](kit::test::ModalRequest& request) {
            // Dialogs of another type are left unanswered and are not counted as prompts.
            auto* dialog = dynamic_cast<PasswordDialog*>(request.Dialog());
            if (!dialog) return;
            kit::test::DialogDriver driver(*dialog);
            // Running out of attempts counts as Cancel, so {"a"} types once and cancels a second
            // prompt instead of reading past the list.
            const char* typed = m_prompts < attempts.size() ? attempts[m_prompts] : nullptr;
            // The count rises before the answer is given, so a cancelled prompt is included.
            ++m_prompts;
            if (!typed) {
                driver.Click(2);
                return;
            }
            driver.Type(11, typed);
            driver.Click(1);
        });
        return LoadWorksheet(name, fileVersion);
    }
    // Looks for record 4 at level 2, the password record. Tag 1, which holds the inverted text in
    // the unversioned file below, must read as 0, so the hash in tag 2 is the only form stored.
    // Without such a record the result is empty, and the prefix check of a caller fails.
    std::string StoredHash(const std::string& name = "sheet.rec") {
        for (const StoredRecord& record : Records(name))
            if (record.code == 4 && record.level == 2) {
                EXPECT_EQ(record.payload.GetTagInt(1), 0);
                String hash;
                record.payload.GetTag(2, hash);
                return TextBytes(hash);
            }
        return "";
    }

    // The lines posted since the last call. The password messages concern no window and no
    // cell, so each line is the text alone.
    std::vector<std::string> TakeMessages() {
        std::vector<std::string> texts;
        // The window pointer may be null, in which case the list is simply empty.
        MessagesWindow* window = m_frame->GetMessagesWindow();
        for (int i = 0; window && i < window->Count(); ++i)
            texts.push_back(TextBytes(window->MessageAt(i).Text()));
        m_frame->ClearMessages();
        return texts;
    }

    unsigned m_prompts = 0;
};

// Both texts are compared byte for byte, including the double space in the second.
const std::string kInvalid = "Invalid password";
const std::string kExhausted = "Number of attempts for  introducing the password exhausted";

TEST_F(WorksheetPasswordTest, TheTypedTextIsCapitalisedBeforeTheCheck) {
    SaveWithPassword("secret");
    for (const char* typed : {"SECRET", "Secret", "secret"}) {
        SCOPED_TRACE(typed);
        auto loaded = LoadTyping({typed});
        ASSERT_TRUE(loaded);
        EXPECT_EQ(TextBytes(loaded->Title()), "Locked");
        EXPECT_EQ(m_prompts, 1u);
    }
}

// The "four wrong" case lists the right password fifth: it would load if a fifth prompt came, so
// the failure and the count of 4 together prove the limit. A cancel posts the exhausted message
// without an invalid one for that prompt.
TEST_F(WorksheetPasswordTest, FourAttemptsAreGivenAndACancelEndsAtOnce) {
    SaveWithPassword("secret");
    const struct {
        const char* name;
        std::vector<const char*> attempts;
        bool loads;
        unsigned prompts;
        std::vector<std::string> messages;
    } cases[] = {
        {"right at the fourth", {"a", "b", "c", "secret"}, true, 4, {kInvalid, kInvalid, kInvalid}},
        {"four wrong",
         {"a", "b", "c", "d", "secret"},
         false,
         4,
         {kInvalid, kInvalid, kInvalid, kInvalid, kExhausted}},
        {"cancel", {nullptr}, false, 1, {kExhausted}},
        {"cancel after a wrong one", {"a", nullptr}, false, 2, {kInvalid, kExhausted}},
    };
    // Drops whatever the save posted, so the first case sees only its own messages.
    TakeMessages();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadTyping(c.attempts) != nullptr, c.loads);
        EXPECT_EQ(m_prompts, c.prompts);
        EXPECT_EQ(TakeMessages(), c.messages);
    }
}

TEST_F(WorksheetPasswordTest, AFileOpensUnderEveryCountrySetting) {
    // The literal is split because a hex escape takes every hex digit that follows, and 'b' is
    // one. The text typed below is the same password in small letters: 0xE5 and 0xF8 lie 0x20
    // above 0xC5 and 0xD8.
    SaveWithPassword("\xC5"
                     "b\xD8");
    for (const char* country : {"45", "46", "49"}) {
        SCOPED_TRACE(country);
        kit::SetProfileValueForTests("PM_National", "iCountry", country);
        // The reset comes after the profile change and before the load, so that the load runs
        // under the new country.
        kit::ResetNationalCollationForTests();
        EXPECT_TRUE(LoadTyping({"\xE5"
                                "b\xF8"}));
    }
}

TEST_F(WorksheetPasswordTest, ASavedFileHoldsOnlyTheHash) {
    SaveWithPassword("secret");
    const std::string bytes = Get("sheet.rec");
    for (const std::string& secret : {std::string("SECRET"), std::string("secret")}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos);
        // The inverted form is searched too, because it would give the password away as easily as
        // the plain text.
        EXPECT_EQ(bytes.find(Inverted(secret)), std::string::npos);
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(StoredHash().rfind("$argon2id$", 0), 0u);
}

TEST_F(WorksheetPasswordTest, AnUnversionedFileWithAnInvertedTextIsHashedAndSavedAsHash) {
    // File version 0 keeps the password in tag 1 with its bits flipped. The stored "abc" is in
    // small letters, yet "ABC" opens the file.
    Put("old.rec", Record(1113, 0) + Record(1115, 1) + Record(4, 2, Tag(1, Inverted("abc"))) + End());
    auto loaded = LoadTyping({"ABC"}, "old.rec", 0);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(PasswordHash::isValid(loaded->Password()));
    EXPECT_TRUE(loaded->Key().isSet()); // the next save of the frame seals the body
    ASSERT_TRUE(SaveWorksheet(*loaded, "new.rec"));
    EXPECT_EQ(StoredHash("new.rec"), TextBytes(loaded->Password()));
}

TEST_F(WorksheetPasswordTest, AHashThatIsNoHashFailsWithoutAPrompt) {
    SaveWithPassword("secret");
    const std::string hash = StoredHash();
    // The three values are a real hash one character short, a text with only the right prefix, and
    // a plain password. The right password is offered each time, so the failure comes from the
    // stored value, and the prompt count of 0 shows that it is found before asking.
    for (const std::string& damaged :
         {hash.substr(0, hash.size() - 1), std::string("$argon2id$abc"), std::string("secret")}) {
        SCOPED_TRACE(damaged);
        Put("damaged.rec", Record(1113, 0) + Record(1115, 1) + Record(4, 2, Tag(2, damaged)) + End());
        EXPECT_FALSE(LoadTyping({"secret"}, "damaged.rec"));
        EXPECT_EQ(m_prompts, 0u);
    }
}

TEST_F(WorksheetPasswordTest, AnEmptyTextRemovesThePassword) {
    auto worksheet = NewWorksheet();
    ASSERT_TRUE(worksheet->SetPassword("secret"));
    EXPECT_FALSE(worksheet->Password().isEmpty());
    ASSERT_TRUE(worksheet->SetPassword(""));
    EXPECT_TRUE(worksheet->Password().isEmpty());
    // With no password set, the question counts as passed.
    EXPECT_EQ(worksheet->AskPassword(), 1);
}

// Capitals are not a fixed distance away: 0xE9 drops by 0x20 to 0xC9, 0x9A by 0x10 to 0x8A, and
// 0xFF goes to 0x9F. 0xDF and 0xF7 stay as they are, so the length never changes in these cases.
TEST(PasswordHashTest, CapitalsComeFromTheFixedTable) {
    const struct {
        const char* text;
        const char* capitals;
    } cases[] = {
        {"stra\xDF"
         "e",
         "STRA\xDF"
         "E"},
        {"\xE9\xE0\xFC", "\xC9\xC0\xDC"},
        {"\xFF\x9A\xF7", "\x9F\x8A\xF7"},
        {"abc 123", "ABC 123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextBytes(PasswordHash::Capitals(c.text)), c.capitals);
}

// The wipe empties its own text and leaves a copy that shared the bytes as it was.
TEST(PasswordHashTest, AWipeEmptiesOnlyItsOwnText) {
    const String kept("secret");
    String secret(kept);
    PasswordHash::Wipe(secret);
    EXPECT_TRUE(secret.isEmpty());
    EXPECT_EQ(TextBytes(kept), "secret");
    String empty;
    PasswordHash::Wipe(empty);
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace
