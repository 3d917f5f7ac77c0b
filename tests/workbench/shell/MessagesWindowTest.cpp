// The messages window and the frame's message reporting: the composed lines, the hundred kept,
// the alarm, going to a message's cell, messages of windows that are gone, the message dialog
// and the report of the recursion guard.
#include "FrameFixture.h"

#include "core/table/ColumnList.h"
#include "core/table/TableData.h"
#include "kit/base/Alarm.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/MessagesWindow.h"

namespace {

using kit::test::DialogDriver;

// Every test starts with warnings off, so a report only adds its line and sounds the alarm. With
// warnings on it would also open the message dialog, so the tests about the dialog set m_onDialog
// to answer it.
class MessagesTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_messages = m_frame->GetMessagesWindow();
        ASSERT_NE(m_messages, nullptr);
        m_frame->SetWarningOn(0);
    }

    // A window titled title in a new worksheet, with three text columns and six lines.
    SheetWindow* AddWindow(const char* title, int tableId = 1) {
        // The first call creates the worksheet and later calls reuse it, so windows added in one
        // test share a worksheet and need different table ids.
        Worksheet* worksheet = m_worksheet ? m_worksheet : (m_worksheet = AddWorksheet());
        std::unique_ptr<SheetWindow> window = worksheet->NewSheetWindow();
        // Taken before the move below hands ownership to the worksheet. The returned pointer is
        // good only until that worksheet deletes the window or is removed.
        SheetWindow* added = window.get();
        window->SetTableId(tableId);
        window->SetTitle(title);
        ColumnList set;
        set.SetId(1);
        // Ids run from 1 while display positions run from 0, so column id 3 is the one a message
        // calls C3 through position 2.
        for (int id = 1; id <= 3; ++id)
            set.InsertColumn(Column("c", id, FieldFormat(FieldFormat::Text), 200), -1);
        added->GetTableData()->PutColumnSet(set);
        added->SelectColumnSet(1);
        for (int line = 0; line < 6; ++line)
            added->AppendLine();
        worksheet->AddSheetWindow(std::move(window));
        return added;
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (int i = 0; i < m_messages->List().GetCount(); ++i)
            lines.push_back(m_messages->List().GetString(i));
        return lines;
    }

    MessagesWindow* m_messages = nullptr;
    Worksheet* m_worksheet = nullptr;
};

TEST_F(MessagesTest, ALineNamesTheWindowAndTheCellItConcerns) {
    SheetWindow* accounts = AddWindow("Accounts");
    SheetWindow* t = AddWindow("T", 2);
    // CellPos holds line and column counted from 0, and the message counts from 1: (4, 2) becomes
    // L5C3. A part that is -1 is left out, so (-1, 5) gives C6 alone, and the brackets vanish when
    // there is neither window nor cell.
    m_frame->ReportMessage(accounts, String("X"), CellPos(4, 2));
    m_frame->ReportMessage(t, String("X"), CellPos(-1, 5));
    m_frame->ReportMessage(nullptr, String("X"), CellPos(4, 2));
    m_frame->ReportMessage(t, String("X"), CellPos(-1, -1));
    m_frame->ReportMessage(nullptr, String("X"), CellPos(-1, -1));
    // The extra string is put in quotes before the message. When it is empty, as in the next call,
    // the quotes go too.
    m_frame->ReportMessage(t, String("12x"), String("X"), CellPos(0, 0));
    m_frame->ReportMessage(nullptr, String(""), kStrInfiniteRecursion, CellPos());
    m_frame->ReportMessage(nullptr, kStrInfiniteRecursion, CellPos(0, -1));
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"[Accounts : L5C3] X", "[T : C6] X", "L5C3 X", "[T] X", "X",
                                        "[T : L1C1] \"12x\" X", "Infinite recursion: cannot continue",
                                        "L1 Infinite recursion: cannot continue"}));
    EXPECT_STREQ(m_messages->LastMessage().Text(), "L1 Infinite recursion: cannot continue");
}

TEST_F(MessagesTest, TheHundredNewestAreKeptAndEveryPostSoundsTheAlarm) {
    kit::ResetAlarmCount();
    // One post more than is kept: "1" falls out and "2" moves to index 0, both in the list box and
    // in the stored messages, whose indexes must stay in step for a double click to find its
    // message.
    for (int i = 1; i <= 101; ++i)
        m_frame->ReportMessage(nullptr, String(std::to_string(i).c_str()), CellPos());
    EXPECT_EQ(kit::AlarmCount(), 101);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "2");
    EXPECT_EQ(lines.back(), "101");
    // The newest line is the selected one, here index 99 of 100.
    EXPECT_EQ(m_messages->List().GetCurrentIndex(), 99);
    EXPECT_EQ(m_messages->Count(), 100);
    EXPECT_STREQ(m_messages->MessageAt(0).Text().Text(), "2");
}

TEST_F(MessagesTest, ADoubleClickGoesToTheMessagesCell) {
    SheetWindow* window = AddWindow("Accounts");
    // Hidden first, so that its being visible later shows that going to the cell also brings the
    // window up.
    window->HideSheet();
    m_frame->ReportMessage(window, String("X"), CellPos(4, 2));
    m_frame->ReportMessage(window, String("Y"), CellPos(-1, 1));
    m_messages->Show();
    DialogDriver driver(*m_messages);
    ASSERT_EQ(driver.Activate(MessagesWindow::kListBoxId, 0), 1);
    EXPECT_EQ(window->CursorPos(), CellPos(4, 2));
    EXPECT_EQ(window->isVisible(), 1);
    // Parks the cursor on a cell neither message names, so any move made for the second message
    // would show.
    window->GoToCell(1, 0);
    ASSERT_EQ(driver.Activate(MessagesWindow::kListBoxId, 1), 1);
    EXPECT_EQ(window->CursorPos(), CellPos(1, 0)); // a message without a line moves nothing
}

TEST_F(MessagesTest, AMessageOfADestroyedWindowOnlySoundsTheAlarm) {
    SheetWindow* old = AddWindow("Old", 7);
    m_frame->ReportMessage(old, String("X"), CellPos(3, 1));
    m_frame->ReportMessage(nullptr, String("Y"), CellPos());
    m_worksheet->DeleteSheetWindow(7);
    // A message that knew its window by address alone could move this one's cursor to (3, 1).
    // Starting at (0, 0) makes that visible.
    SheetWindow* other = AddWindow("New", 8); // may well take the old window's memory
    other->GoToCell(0, 0);
    // The two reports above sounded the alarm themselves, so the count starts again here.
    kit::ResetAlarmCount();
    m_messages->GoToMessage(0);
    EXPECT_EQ(kit::AlarmCount(), 1);
    EXPECT_EQ(other->CursorPos(), CellPos(0, 0));
    // The line keeps the title it was composed with and stays after the failed jump; only Rebuild
    // drops it.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Old : L4C2] X", "Y"}));
    m_messages->Rebuild();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Y"}));
    m_messages->GoToMessage(0); // no window: the alarm only
    // An index outside the list is ignored silently: of the two alarms counted, one came before
    // Rebuild and one from index 0.
    m_messages->GoToMessage(-1);
    EXPECT_EQ(kit::AlarmCount(), 2);
}

TEST_F(MessagesTest, ClosingAWorksheetDropsItsMessagesAtOnce) {
    SheetWindow* window = AddWindow("Book");
    m_frame->ReportMessage(window, String("X"), CellPos(0, 0));
    m_frame->ReportMessage(nullptr, String("Y"), CellPos());
    // Unlike the deletion of a single window, this needs no Rebuild before the lines go. Messages
    // without a window stay.
    ASSERT_EQ(m_frame->RemoveWorksheet(m_worksheet), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Y"}));
    m_frame->ClearMessages();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(MessagesTest, TheSystemCloseHidesTheWindowWithoutAlarm) {
    m_frame->ReportMessage(nullptr, String("Y"), CellPos());
    m_messages->Show();
    kit::ResetAlarmCount();
    kit::test::SystemClose(*m_messages);
    EXPECT_EQ(m_messages->isVisible(), 0);
    EXPECT_EQ(kit::AlarmCount(), 0);
    m_messages->Show();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Y"}));
}

// A window placed for a bigger frame (in an earlier session, say) used to show below the
// canvas, out of sight, when the user asked for it.
TEST_F(MessagesTest, WindowMessagesBringsTheWindowInsideTheFrame) {
    m_frame->Show();
    m_frame->ChangeSize(Dimension(600, 400));
    for (const int shown : {0, 1}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        // The place lies below a frame 400 high and the width exceeds its 600, so both position
        // and size have to be corrected, whether the window was hidden or already shown.
        m_messages->ChangePosition(Point(20, 900));
        m_messages->ChangeSize(Dimension(1000, 74));
        if (shown)
            m_messages->Show();
        else
            m_messages->Hide();
        m_frame->Command(kCmdMessagesWindow);
        const Dimension canvas = m_frame->CanvasRect().Size();
        const Point at = m_messages->GetPosition();
        const Dimension size = m_messages->GetSize();
        EXPECT_EQ(m_messages->isVisible(), 1);
        // The width is cut to the canvas, the height of 74 is kept and the window rests on the
        // bottom edge: in a canvas 360 high its top would be at 286.
        EXPECT_EQ(Rectangle(at, size), Rectangle(0, canvas.height - 74, canvas.width, 74));
    }
}

TEST_F(MessagesTest, ItsMenuIsTheFramesWithTheWarningSwitchAndRecentFiles) {
    Put("Books.ac2", "x");
    AppSettings settings = m_frame->GetSettings();
    settings.AddRecentFile(PathOf("Books.ac2"));
    m_frame->ApplySettings(settings);
    m_frame->SetWarningOn(1);
    m_messages->Show();
    Menu* menu = m_messages->GetMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(kit::test::OpenMenu(*m_messages, 0), 1);
    EXPECT_TRUE(menu->hasItem(kCmdFirstRecentFile));
    ASSERT_EQ(kit::test::OpenMenu(*m_messages, 1), 1);
    EXPECT_EQ(menu->isItemChecked(kCmdWarnings), 1);
}

TEST_F(MessagesTest, TheMessageDialogShowsWhileWarningsAreOnAndDoNotWarnEndsThem) {
    SheetWindow* window = AddWindow("Book");
    std::vector<Window*> parents;
    std::vector<std::string> texts;
    m_onDialog = [&](DialogWindow& dialog) {
        DialogDriver driver(dialog);
        parents.push_back(dialog.GetParent());
        texts.push_back(driver.Text(10));
        // The text is stored before the click, so the size is 1 during the first dialog, which is
        // closed with button 1. The second gets button 11, which turns the warnings off.
        driver.Click(texts.size() == 1 ? 1 : 11);
    };
    m_frame->ReportMessage(window, String("X"), CellPos(0, 0)); // warnings off: no dialog
    m_frame->SetWarningOn(1);
    m_frame->ReportMessage(window, String("Y"), CellPos(0, 0));
    EXPECT_EQ(m_frame->isWarningOn(), 1);
    m_frame->ReportMessage(nullptr, String("Z"), CellPos());
    EXPECT_EQ(m_frame->isWarningOn(), 0);
    m_frame->ReportMessage(nullptr, String("W"), CellPos());
    EXPECT_EQ(texts, (std::vector<std::string>{"[Book : L1C1] Y", "Z"}));
    // The dialog belongs to the message's window, or to the frame when the message has none.
    EXPECT_EQ(parents, (std::vector<Window*>{window, m_frame.get()}));
}

TEST_F(MessagesTest, ARefusedHookIsReportedOnceAtItsCellWhenTheOutermostHookLeaves) {
    SheetWindow* window = AddWindow("Book");
    int dialogs = 0;
    m_onDialog = [&](DialogWindow& dialog) {
        ++dialogs;
        dialog.EndDlg(0);
    };
    ASSERT_EQ(m_frame->Enter(window, 1, 3, 0), 1);
    ASSERT_EQ(m_frame->Enter(window, 2, 3, 0), 1);
    ASSERT_EQ(m_frame->Enter(window, 3, 3, 0), 1);
    EXPECT_EQ(m_frame->Enter(window, 2, 3, 0), 0);
    // Leave returns 0 throughout a chain that had a refusal, and the report waits for the last
    // one.
    EXPECT_EQ(m_frame->Leave(), 0);
    EXPECT_EQ(m_frame->Leave(), 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(m_frame->Leave(), 0);
    // Column id 3 stands at display position 2.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Book : L3C3] Infinite recursion: cannot continue"}));
    // SetUp turned the warnings off, so it is the recursion report that switched them on, and its
    // dialog appeared regardless.
    EXPECT_EQ(m_frame->isWarningOn(), 1);
    EXPECT_EQ(dialogs, 1);
    // The refusal is forgotten once the chain has ended: the same cell can be entered again, Leave
    // returns 1 and no second line is added.
    ASSERT_EQ(m_frame->Enter(window, 2, 3, 0), 1);
    EXPECT_EQ(m_frame->Leave(), 1);
    EXPECT_EQ(Lines().size(), 1u);
}

} // namespace
