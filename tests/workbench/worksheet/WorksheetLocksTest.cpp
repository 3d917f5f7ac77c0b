// Locking lines after the date check, and changing the password.
#include "WorksheetServicesFixture.h"

#include "core/text/Calendar.h"
#include "kit/gui/MessBox.h"
#include "sheetview/dialogs/PasswordDialog.h"
#include "sheetview/dialogs/RangeValueDialog.h"
#include "sheetview/undo/UndoHistory.h"
#include "worksheet/PasswordHash.h"

namespace {

using kit::test::DialogDriver;
using kit::test::ModalRequest;

// Fixed dates, year first, that lie well before and well after the system date, so the outcome of
// the date check does not depend on the day the tests run.
const char* const kPast = "20000101";
const char* const kFuture = "29991231";

// Table builds the lines, Lock prepares lines that are already locked, and LockThreeFromLine3 then
// runs the real LockLines with its dialog and warning answered.
class LockLinesTest : public WorksheetServicesTest {
protected:
    // Ten lines registered in the past; then the changes of the case.
    SheetWindow* Table(Worksheet& worksheet) {
        SheetWindow* window =
            AddTable(worksheet, 10, "Journal", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
        for (int i = 0; i < window->LineCount(); ++i)
            Put(*window->Lines().At(i), DateId, kPast);
        return window;
    }
    // Sets the protection and both stamps directly on the line, without LockLines. The fixed time
    // 101010000 lets a test tell an old stamp from a newly written one.
    static void Lock(SheetWindow* window, int line, const char* lockDate) {
        Line& locked = *window->Lines().At(line);
        locked.SetProtection(Line::Locked);
        Put(locked, LockDateId, lockDate);
        Put(locked, LockTimeId, "101010000");
    }
    // Locks lines 3 to 5: the cursor on line 3, the count 3 typed, Yes to the warning.
    int LockThreeFromLine3(Worksheet& worksheet, SheetWindow* window, int answer = MessBoxResultYes) {
        window->GoToCell(3, 0);
        // The handler stays installed after this method returns, so it holds its own copy of the
        // answer.
        OnModal([this, answer](ModalRequest& request) {
            if (request.GetKind() == ModalRequest::MessageBox) {
                m_warnings.push_back(request.Text());
                request.SetResult(answer);
                return;
            }
            // Any other dialog gets no input here; only the one asking for the number of lines is
            // filled in.
            if (!dynamic_cast<RangeValueDialog*>(request.Dialog())) return;
            DialogDriver driver(*request.Dialog());
            driver.Type(11, "3");
            driver.Click(1);
        });
        return worksheet.LockLines(window, DateId, LockDateId, LockTimeId);
    }
    // A snapshot of the protection of every line by index, 0 for a free line and 2 for a locked
    // one, so that one comparison covers the whole table.
    static std::vector<int> Protections(SheetWindow* window) {
        std::vector<int> states;
        for (int i = 0; i < window->LineCount(); ++i)
            states.push_back(window->Lines().At(i)->Protection());
        return states;
    }

    std::vector<std::string> m_warnings;
};

TEST_F(LockLinesTest, TheDateCheckStopsAtTheFirstOffendingLine) {
    const struct {
        const char* name;
        int line;
        int locked;
        int dateColumn;
        std::string message; // empty: the lines are locked
    } cases[] = {
        {"a later date outside the range", 8, 0, DateId, ""},
        {"a later date inside the range", 4, 0, DateId,
         "Impossible proceed with locking: registration date more recent "
         "than system one"},
        {"a locked line registered later", 9, 1, DateId,
         "Impossible proceed with locking: line has been locked with registration date more recent than "
         "system one"},
        {"a locked line locked later", 1, 1, LockDateId,
         "Impossible proceed with locking: line has been locked with locking date more recent than system "
         "one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The undo history belongs to the frame, which all cases share; without this, lines saved
        // by an earlier case would make CanUndo true in a later one.
        m_frame->GetUndoHistory().Clear();
        auto worksheet = NewTotalsWorksheet();
        SheetWindow* window = Table(*worksheet);
        if (c.locked) Lock(window, c.line, kPast);
        Line& line = *window->Lines().At(c.line);
        (void)line.ClearCell(c.dateColumn);
        Put(line, c.dateColumn, kFuture);
        // Taken after the setup, because two of the cases start with a line that is already
        // locked.
        const std::vector<int> before = Protections(window);
        // Cleared last, so that a flag set afterwards can only come from the locking.
        window->SetModified(0);

        const int locked = LockThreeFromLine3(*worksheet, window);
        const auto messages = TakeMessages();
        if (c.message.empty()) {
            EXPECT_EQ(locked, 1);
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(Protections(window), (std::vector<int>{0, 0, 0, 2, 2, 2, 0, 0, 0, 0}));
            EXPECT_EQ(Cell(window, 4, LockDateId), TextBytes(TodayText()));
            EXPECT_FALSE(Cell(window, 4, LockTimeId).empty());
            EXPECT_TRUE(m_frame->GetUndoHistory().CanUndo());
            continue;
        }
        // A refused locking must leave no trace: one message placed at the offending line, and no
        // change to protections, stamps, modified flag or undo history.
        EXPECT_EQ(locked, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].text.find(c.message), std::string::npos);
        EXPECT_EQ(messages[0].line, c.line);
        EXPECT_EQ(Protections(window), before);
        EXPECT_EQ(Cell(window, 4, LockDateId), "");
        EXPECT_FALSE(window->isModified());
        EXPECT_FALSE(m_frame->GetUndoHistory().CanUndo());
        EXPECT_TRUE(worksheet->seenColumns.empty());
    }
}

TEST_F(LockLinesTest, LockedLinesKeepTheirStampsAndOnlyChangedLinesAreSavedForUndo) {
    auto worksheet = NewTotalsWorksheet();
    SheetWindow* window = Table(*worksheet);
    Lock(window, 4, "20100101");
    ASSERT_EQ(LockThreeFromLine3(*worksheet, window), 1);
    EXPECT_EQ(m_warnings,
              (std::vector<std::string>{"Warning - lines cannot be unlocked. Do you want to continue?"}));
    EXPECT_EQ(Cell(window, 4, LockDateId), "20100101");
    EXPECT_EQ(Cell(window, 4, LockTimeId), "101010000");
    EXPECT_EQ(Cell(window, 5, LockDateId), TextBytes(TodayText()));
    const LineList* saved = m_frame->GetUndoHistory().NewestLines();
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->Count(), 2);
    EXPECT_EQ(saved->At(0)->Position(), 3);
    EXPECT_EQ(saved->At(1)->Position(), 5);
    EXPECT_EQ(saved->At(1)->Protection(), Line::Free);
    EXPECT_TRUE(worksheet->seenColumns.empty()); // the stamps pass no hook
}

TEST_F(LockLinesTest, NoToTheWarningLocksNothing) {
    auto worksheet = NewWorksheet();
    SheetWindow* window = Table(*worksheet);
    EXPECT_EQ(LockThreeFromLine3(*worksheet, window, MessBoxResultNo), 0);
    EXPECT_EQ(Protections(window), std::vector<int>(10, 0));
    // Without a window there is nothing to lock, and the call answers 0.
    EXPECT_EQ(worksheet->LockLines(nullptr, DateId, LockDateId, LockTimeId), 0);
}

class PasswordChangeTest : public WorksheetServicesTest {
protected:
    // Answers the password prompts in turn (null: Cancel); counts them.
    void Typing(std::vector<const char*> entries) {
        // Each call starts again at the first entry, so one test can run several series of
        // prompts.
        m_prompts = 0;
        // The entries are copied into the handler, which is used long after this method's
        // parameter is gone.
        OnModal([this, entries](ModalRequest& request) {
            auto* dialog = dynamic_cast<PasswordDialog*>(request.Dialog());
            if (!dialog) return;
            DialogDriver driver(*dialog);
            // A prompt beyond the end of the list is cancelled like a null entry but still
            // counted, so an unexpected prompt ends and shows in m_prompts.
            const char* typed = m_prompts < entries.size() ? entries[m_prompts] : nullptr;
            ++m_prompts;
            if (!typed) {
                driver.Click(2);
                return;
            }
            driver.Type(11, typed);
            driver.Click(1);
        });
    }
    unsigned m_prompts = 0;
};

// With a password set, the first entry answers the question for the current one and the next two
// are the new password; with none set, both entries are the new password. Case is ignored
// throughout: "OLD" opens "old", and "abc" agrees with "ABC".
TEST_F(PasswordChangeTest, TheNewPasswordIsStoredOnlyWhenBothEntriesAgree) {
    const struct {
        const char* name;
        const char* current;
        std::vector<const char*> entries;
        int changed;
        const char* matches; // the password afterwards
        int invalidMessages;
    } cases[] = {
        {"a cancelled current password", "old", {nullptr}, 0, "OLD", 0},
        {"different entries", "", {"abc", "abd"}, 0, nullptr, 1},
        {"a cancelled second entry", "", {"abc", nullptr}, 0, nullptr, 0},
        {"entries that differ in case", "old", {"OLD", "abc", "ABC"}, 1, "abc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto worksheet = NewWorksheet();
        ASSERT_TRUE(worksheet->SetPassword(c.current));
        Typing(c.entries);
        EXPECT_EQ(worksheet->ChangePassword(), c.changed);
        EXPECT_EQ(worksheet->isModified(), c.changed);
        // The stored form is compared with the capitals of the expected password, so "abc" in the
        // table also stands for an entry in capitals. Null means that no password may be stored.
        if (c.matches)
            EXPECT_TRUE(PasswordHash::Matches(worksheet->Password(), PasswordHash::Capitals(c.matches)));
        else
            EXPECT_TRUE(worksheet->Password().isEmpty());
        // Counts the matching messages, each comparison adding 0 or 1. Only entries that disagree
        // are reported; a cancelled prompt is not.
        int invalid = 0;
        for (const auto& posted : TakeMessages())
            invalid += posted.text.find("Invalid password") != std::string::npos;
        EXPECT_EQ(invalid, c.invalidMessages);
    }
}

TEST_F(PasswordChangeTest, TwoEmptyEntriesRemoveThePassword) {
    auto worksheet = NewWorksheet();
    ASSERT_TRUE(worksheet->SetPassword("secret"));
    // The first entry is the current password; the two empty ones are the new password and its
    // repetition.
    Typing({"secret", "", ""});
    ASSERT_EQ(worksheet->ChangePassword(), 1);
    ASSERT_TRUE(SaveWorksheet(*worksheet));
    // Resets the count and would cancel any prompt. A worksheet that loads with the count still 0
    // shows that the saved file no longer asks for a password.
    Typing({});
    EXPECT_NE(LoadWorksheet(), nullptr);
    EXPECT_EQ(m_prompts, 0u);
}

} // namespace
