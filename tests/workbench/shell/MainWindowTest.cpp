// The main frame: the open-worksheet list and its limit, default names, the close questions of a
// quit, the commands that address worksheets by their opening order, and the undo play-backs
// with the line hooks of the application.
#include "FrameFixture.h"

#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/Alarm.h"
#include "kit/base/Clock.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"

#include <string>

namespace {

// A test kind that records its close questions and can refuse them.
class QuestionedWorksheet : public TestWorksheet {
public:
    // The list belongs to the test and is shared by all its worksheets, so it shows the order of
    // the questions across them.
    QuestionedWorksheet(MainWindow* owner, std::vector<std::string>& asked, int accept)
        : TestWorksheet(owner), m_asked(asked), m_accept(accept) {}
    // The question is noted before the answer is given, so refused closes are in the list too. 0
    // refuses, 1 accepts.
    int QueryClose() override {
        m_asked.push_back(Title().Text());
        return m_accept;
    }

private:
    std::vector<std::string>& m_asked;
    int m_accept;
};

// A test kind that keeps a total of its lines' first cells through the line hooks, as the
// applications keep their balances.
class TotalWorksheet : public TestWorksheet {
public:
    using TestWorksheet::TestWorksheet;
    // Called when the line is already in the table, because its value is read from there.
    int LineAdded(SheetCells* window, int line) override {
        m_total += Value(window, line);
        ++m_hooks;
        return 1;
    }
    // Called while the line is still in the table. After the deletion the index would point to the
    // next line, and the wrong value would be taken off the total.
    int LineDeleting(SheetCells* window, int line) override {
        m_total -= Value(window, line);
        ++m_hooks;
        return 1;
    }
    // A line that does not exist or has no first cell counts as 0, so the hooks can be called on
    // it without harm to the total.
    static int Value(SheetCells* window, int line) {
        const Line* stored = window->GetTableData()->Lines().At(line);
        String text;
        return stored && stored->GetCell(1, text) ? text.ToInt() : 0;
    }
    int m_total = 0;
    // Counts the calls as well, because a hook that runs for a missing line adds 0 and would not
    // show in the total.
    int m_hooks = 0;
};

// A test kind that takes the warning messages command for itself.
class CommandWorksheet : public TestWorksheet {
public:
    using TestWorksheet::TestWorksheet;
    // Only this command is reported as taken; for any other the 0 leaves the work to the frame.
    int MenuCommand(const MenuCommandEvt& event) override { return event.GetItemID() == kCmdWarnings; }
};

class MainWindowTest : public FrameTest {
protected:
    // The worksheet becomes the owner with the move, so the pointer to return is taken first.
    SheetWindow* AddWindow(Worksheet& worksheet) {
        std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
        SheetWindow* added = window.get();
        worksheet.AddSheetWindow(std::move(window));
        return added;
    }
    static Line NumberLine(int value) {
        Line line;
        // SetCell gives 0 on success; a value it refuses fails the test here and not later in a
        // total.
        EXPECT_EQ(line.SetCell(1, String(std::to_string(value).c_str()), FieldFormat()), 0);
        return line;
    }
    // Inserts the values as lines at position through the table and the hooks, as a command does.
    static void InsertLines(SheetWindow* window, int position, std::initializer_list<int> values) {
        int at = position;
        for (int value : values) {
            window->GetTableData()->InsertLine(at, NumberLine(value));
            window->LineAdded(at++);
        }
    }
};

TEST_F(MainWindowTest, FiveOpenWorksheetsRefuseOpenAndNewBeforeAnyDialog) {
    for (int i = 0; i < 5; ++i)
        AddWorksheet();
    // The warning is switched off before each attempt, so that the last check shows that the
    // refusal of New has switched it on again.
    m_frame->SetWarningOn(0);

    EXPECT_EQ(m_frame->OpenWorksheet(), nullptr);
    EXPECT_TRUE(LastMessageHas(kStrTooManyWorksheets));
    m_frame->SetWarningOn(0);
    m_frame->NewWorksheet();

    // The limit is tested before the file dialog, so the user does not choose a file in vain. Each
    // refusal leaves one message, two in all.
    EXPECT_TRUE(Seen(ModalRequest::OpenFile).empty());
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_TRUE(LastMessageHas(kStrTooManyWorksheets));
    EXPECT_EQ(m_frame->WorksheetCount(), 5);
    EXPECT_EQ(m_frame->isWarningOn(), 1);
}

TEST_F(MainWindowTest, WorksheetsKeepOpeningOrderAndAreCountedFromTheOldest) {
    TestWorksheet* first = AddWorksheet("First");
    TestWorksheet* second = AddWorksheet("Second");
    // Adding a worksheet that is already in the list changes neither the count nor the order.
    m_frame->AddWorksheet(first);
    EXPECT_EQ(m_frame->WorksheetCount(), 2);
    EXPECT_EQ(m_frame->OpenWorksheetAt(0), first);
    EXPECT_EQ(m_frame->OpenWorksheetAt(1), second);
    EXPECT_EQ(m_frame->OpenWorksheetAt(2), nullptr);

    SheetWindow* window = AddWindow(*second);
    window->Hide();
    // The commands count from 0, so + 2 means the third worksheet. With two open it must do
    // nothing, in particular not fall back on the last one.
    m_frame->Command(kCmdFirstWorksheet + 2);
    EXPECT_EQ(window->isVisible(), 0);
    TestWorksheet* third = AddWorksheet("Third");
    SheetWindow* thirdWindow = AddWindow(*third);
    thirdWindow->Hide();
    // The same command now has a third worksheet to address and shows its window.
    m_frame->Command(kCmdFirstWorksheet + 2);
    EXPECT_EQ(thirdWindow->isVisible(), 1);
}

TEST_F(MainWindowTest, DefaultNamesCountOnAfterACloseAndNewWorksheetsAreUnmodified) {
    Worksheet* a = m_frame->NewWorksheetOfKind(990, 990, 100);
    ASSERT_NE(a, nullptr);
    // The number after "Arch" is read and not assumed, as the test only needs the names to count
    // on from wherever they start.
    const int start = String(std::string(a->FileName().Text()).substr(4).c_str()).ToInt();
    EXPECT_EQ(std::string(a->FileName().Text()), "Arch" + std::to_string(start));
    EXPECT_EQ(a->isModified(), 0);
    EXPECT_EQ(m_frame->CloseWorksheet(a), 1);
    Worksheet* b = m_frame->NewWorksheetOfKind(990, 990, 100);
    Worksheet* c = m_frame->NewWorksheetOfKind(990, 990, 100);
    // Closing a worksheet does not free its number: if the first was Arch3, the next two are Arch4
    // and Arch5.
    EXPECT_EQ(std::string(b->FileName().Text()), "Arch" + std::to_string(start + 1));
    EXPECT_EQ(std::string(c->FileName().Text()), "Arch" + std::to_string(start + 2));
    // No application has this group, so nothing is made and the result is null.
    EXPECT_EQ(m_frame->NewWorksheetOfKind(991, 990, 100), nullptr);
}

TEST_F(MainWindowTest, CloseQuestionsGoNewestFirstAndStopAtTheFirstRefusal) {
    std::vector<std::string> asked;
    for (auto [title, accept] : {std::pair{"Oldest", 1}, {"Middle", 0}, {"Newest", 1}}) {
        auto* worksheet = new QuestionedWorksheet(m_frame.get(), asked, accept);
        worksheet->SetTitle(title);
        m_frame->AddWorksheet(worksheet);
    }
    m_frame->Show();

    kit::test::SystemClose(*m_frame);
    // Middle refuses, so Oldest is never asked although it would accept.
    EXPECT_EQ(asked, (std::vector<std::string>{"Newest", "Middle"}));
    // Newest had agreed, yet it is still open: no worksheet is closed until all have been asked.
    EXPECT_EQ(m_frame->WorksheetCount(), 3);
    EXPECT_EQ(m_frame->isVisible(), 1);

    asked.clear();
    // Index 1 is Middle, counted from the oldest. Closing it alone puts the same question, and the
    // refusal gives 0 and keeps it in the list.
    EXPECT_EQ(m_frame->CloseWorksheet(m_frame->OpenWorksheetAt(1)), 0);
    EXPECT_EQ(m_frame->WorksheetCount(), 3);
}

TEST_F(MainWindowTest, UndoOfAnInsertionRemovesExactlyTheInsertedLines) {
    auto* sheet = new TotalWorksheet(m_frame.get());
    m_frame->AddWorksheet(sheet);
    SheetWindow* window = AddWindow(*sheet);
    InsertLines(window, 0, {100, 200});
    const int before = sheet->m_total;

    // The record is pushed before the lines go in and no line is saved with it, as undoing an
    // insertion only has to delete.
    m_frame->GetUndoHistory().Push(UndoInsertedKind, window, CellPos(1, 0), 1, 3);
    InsertLines(window, 1, {1, 2, 3, 4});
    m_frame->Command(kCmdUndo);

    EXPECT_EQ(window->GetTableData()->LineCount(), 2);
    EXPECT_EQ(sheet->m_total, before);
    EXPECT_EQ(TotalWorksheet::Value(window, 1), 200);
    EXPECT_EQ(m_frame->GetUndoHistory().CanUndo(), 0);
}

TEST_F(MainWindowTest, UndoOfDeletedLinesPutsThemBackInOrder) {
    auto* sheet = new TotalWorksheet(m_frame.get());
    m_frame->AddWorksheet(sheet);
    SheetWindow* window = AddWindow(*sheet);
    InsertLines(window, 0, {1, 2, 3, 4});
    const int before = sheet->m_total;

    UndoHistory& history = m_frame->GetUndoHistory();
    history.Push(UndoDeletedKind, window, CellPos(1, 0), 1, 2);
    // For each line the order matters: save it, run the hook while it is still there, then delete
    // it. The index stays 1 because the next line moves up, while the record gets the original
    // place, 1 and then 2. Of 1, 2, 3, 4 this leaves 1 and 4.
    for (int i = 0; i < 2; ++i) {
        history.SaveLine(*window->GetTableData()->Lines().At(1), 1 + i);
        window->LineDeleting(1);
        window->GetTableData()->Lines().Delete(1);
    }
    m_frame->Undo();

    ASSERT_EQ(window->GetTableData()->LineCount(), 4);
    // The order is checked line by line, because the total of 10 would be the same with 2 and 3
    // exchanged.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TotalWorksheet::Value(window, i), i + 1);
    EXPECT_EQ(sheet->m_total, before);
}

TEST_F(MainWindowTest, UndoOfModifiedLinesInAShortenedTableRunsNoHookForMissingLines) {
    auto* sheet = new TotalWorksheet(m_frame.get());
    m_frame->AddWorksheet(sheet);
    SheetWindow* window = AddWindow(*sheet);
    InsertLines(window, 0, {1, 2, 3});
    UndoHistory& history = m_frame->GetUndoHistory();
    history.Push(UndoModifiedKind, window, CellPos(0, 0), 0, 2);
    history.SaveLine(NumberLine(10), 0);
    history.SaveLine(NumberLine(30), 2);
    window->LineDeleting(2);
    window->GetTableData()->Lines().Delete(2);
    // Building and shortening the table ran hooks as well; from here on only those of the undo
    // count.
    sheet->m_hooks = 0;

    m_frame->Undo();

    EXPECT_EQ(window->GetTableData()->LineCount(), 2);
    EXPECT_EQ(TotalWorksheet::Value(window, 0), 10);
    // After the deletion the total is 1 + 2 = 3. Undo takes off the 1 and adds the 10, which gives
    // 12 with two hook calls. The saved 30 is dropped: it is neither appended nor counted.
    EXPECT_EQ(sheet->m_total, 12);
    EXPECT_EQ(sheet->m_hooks, 2);
}

TEST_F(MainWindowTest, UndoOfACopiedLinesRecordOnlyDropsItAndClosingAWindowDropsItsRecords) {
    TestWorksheet* sheet = AddWorksheet();
    SheetWindow* window = AddWindow(*sheet);
    UndoHistory& history = m_frame->GetUndoHistory();
    history.Push(UndoDeletedKind, window, CellPos(0, 0), 0, 1);
    history.SaveLine(NumberLine(5), 0);
    history.Push(UndoCopiedKind, window, CellPos(0, 0), 0, 1);
    // The copied lines were pushed last, but they are no step to undo, so the newest kind is still
    // the deletion.
    EXPECT_EQ(history.NewestKind(), UndoDeletedKind);
    EXPECT_EQ(history.isPasteSourceOf(window), 1);

    m_frame->CloseWorksheet(sheet);
    // Both records refer to the closed window and must go with it, the paste source too.
    EXPECT_EQ(history.CanUndo(), 0);
    EXPECT_EQ(history.PasteLines(), nullptr);
    // With an empty history Undo must simply return.
    m_frame->Undo();
}

TEST_F(MainWindowTest, SaveReminderAsksAtMostOncePerMinuteAndOnlyForModifiedWorksheets) {
    std::uint64_t now = 10 * 60000;
    // The clock reads the local variable, so the test moves time by setting now. The source has to
    // be taken away again at the end, before that variable is gone.
    kit::SetMillisecondSourceForTests([&] { return now; });
    AppSettings settings = m_frame->GetSettings();
    settings.SetAutosaveEnabled(1);
    settings.SetAutosaveMinutes(5);
    m_frame->ApplySettings(settings);
    TestWorksheet* modified = AddWorksheet("Modified");
    modified->SetModified(1);
    TestWorksheet* unmodified = AddWorksheet("Unmodified");
    const auto questions = [&] { return Seen(ModalRequest::MessageBox).size(); };

    struct Step {
        std::uint64_t minute;
        size_t questionsSoFar;
    };
    // Each step runs the reminder twice in its minute; the second look must ask nothing.
    const std::vector<Step> steps = {{14, 0}, {15, 1}, {16, 1}, {20, 2}, {71582, 3}, {71585, 3}, {71588, 4}};
    // Counting starts at minute 10 with 5 minutes between questions, so 14 is too early and 15
    // asks. No answer is queued, which means No, and a No starts a new wait: 16 is quiet, 20 asks
    // again. Minute 71582 lies just below 2^32 milliseconds and the last two above it. A 32-bit
    // count would start again near 0 there; the right count is quiet after 3 minutes and asks
    // after 6.
    for (const Step& step : steps) {
        now = step.minute * 60000 + 30000;
        EXPECT_EQ(m_frame->CheckAutosave(), 0) << step.minute;
        EXPECT_EQ(m_frame->CheckAutosave(), 0) << step.minute;
        EXPECT_EQ(questions(), step.questionsSoFar) << step.minute;
    }
    // The time of a worksheet without changes moves along with the clock, so once it is modified
    // it gets the full wait and is not asked about at once.
    EXPECT_EQ(unmodified->LastSaveTime(), 71588);
    // The search is case-sensitive, so the title "Unmodified" would not match.
    EXPECT_NE(Seen(ModalRequest::MessageBox)[0].find("Modified"), std::string::npos);
    kit::SetMillisecondSourceForTests(nullptr);
}

TEST_F(MainWindowTest, SaveReminderWaitsWhileTheFrameIsDisabledByAPrintJob) {
    std::uint64_t now = 10 * 60000;
    kit::SetMillisecondSourceForTests([&] { return now; });
    AppSettings settings = m_frame->GetSettings();
    settings.SetAutosaveEnabled(1);
    settings.SetAutosaveMinutes(5);
    m_frame->ApplySettings(settings);
    AddWorksheet("Modified")->SetModified(1);

    // Minute 16 is past the due time of 15, so only the disabled frame can keep the question back.
    now = 16 * 60000;
    m_frame->Disable();
    EXPECT_EQ(m_frame->CheckAutosave(), 0);
    EXPECT_TRUE(Seen(ModalRequest::MessageBox).empty());
    m_frame->Enable();
    // The look while disabled must not use up the turn: the question comes in the same minute, as
    // soon as the frame is enabled.
    m_frame->CheckAutosave();
    EXPECT_EQ(Seen(ModalRequest::MessageBox).size(), 1u);
    kit::SetMillisecondSourceForTests(nullptr);
}

TEST_F(MainWindowTest, ActiveWorksheetFollowsItsWindowAndStaysWhileTheWindowIsHidden) {
    TestWorksheet* book = AddWorksheet("Book");
    book->SetFileName("Arch9");
    SheetWindow* window = AddWindow(*book);
    m_frame->Show();
    window->ShowSheet(ShowNormal);
    m_frame->SetActiveSheetWindow(window);
    EXPECT_EQ(m_frame->GetCaption(), "Book [Arch9]");

    window->HideSheet();
    // The hidden window is no longer the active sheet, but its worksheet stays active, so that
    // Save and Close below still have something to work on.
    EXPECT_EQ(m_frame->ActiveSheet(), nullptr);
    EXPECT_EQ(m_frame->ActiveWorksheet(), book);
    // Arch9 is only a default name, so the save asks for a file and gets this one.
    m_fileNames = {SystemPath("book.ac2")};
    m_frame->Command(kCmdSave);
    EXPECT_EQ(Listing(), ".book.ac2.lock book.ac2"); // the saved worksheet holds its file

    m_frame->Command(kCmdClose);
    EXPECT_EQ(m_frame->WorksheetCount(), 0);
    EXPECT_EQ(m_frame->ActiveWorksheet(), nullptr);
    // With no active worksheet the caption falls back to the program's name alone.
    EXPECT_EQ(m_frame->GetCaption(), "Lumera");
}

TEST_F(MainWindowTest, TheActiveWorksheetMayTakeAFrameCommandForItself) {
    auto* sheet = new CommandWorksheet(m_frame.get());
    m_frame->AddWorksheet(sheet);
    SheetWindow* window = AddWindow(*sheet);
    m_frame->Show();
    window->ShowSheet(ShowNormal);
    m_frame->SetActiveSheetWindow(window);
    m_frame->Command(kCmdWarnings);
    // The worksheet took the command, so the frame did not switch its warning, which is on from
    // the start.
    EXPECT_EQ(m_frame->isWarningOn(), 1);
    // Without an active window the same command reaches the frame, which switches the warning off.
    m_frame->SetActiveSheetWindow(nullptr);
    m_frame->Command(kCmdWarnings);
    EXPECT_EQ(m_frame->isWarningOn(), 0);
}

TEST_F(MainWindowTest, OnlyTheSystemMenusCloseCountsAsASystemCloseAndSoundsTheWarning) {
    kit::ResetAlarmCount();
    // The other event is tried first, while the count is still 0, so an alarm it sounded would
    // show.
    EXPECT_EQ(isSystemCloseEvent(Event(EvMove)), 0);
    EXPECT_EQ(kit::AlarmCount(), 0);
    EXPECT_EQ(isSystemCloseEvent(Event(EvSystemClose)), 1);
    EXPECT_EQ(kit::AlarmCount(), 1);
}

TEST_F(MainWindowTest, ArrangeKeepsTheMessagesStripAtTheBottomOfTheCanvas) {
    m_frame->ChangeSize(Dimension(800, 600));
    m_frame->Show();
    MessagesWindow* messages = m_frame->GetMessagesWindow();
    messages->Show();
    m_frame->ArrangeWindows(1);
    EXPECT_EQ(messages->isVisible(), 1);
    // Position and size are in the canvas's own coordinates, so the lower edge of the strip must
    // equal the canvas height.
    EXPECT_EQ(messages->GetPosition().y + messages->GetSize().Height(), m_frame->CanvasRect().Height());
    EXPECT_EQ(messages->GetSize().Width(), m_frame->CanvasRect().Width());
}

} // namespace
