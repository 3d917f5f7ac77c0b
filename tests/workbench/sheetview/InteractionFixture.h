#pragma once
// A grid window to work in, as the user does: keys through the accelerator table, typed
// characters, mouse events and commands by id, on a frame that records the commands reaching it
// before it carries them out. Fixed text metrics (characters 7 pixels wide, texts 10 high: the editor
// strip and the heading row are 12 high, a one-row line 15).
#include "core/table/ColumnSetList.h"
#include "core/table/TableData.h"
#include "kit/base/Alarm.h"
#include "kit/gui/TestSeams.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/GridScroller.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/windows/MessagesWindow.h"
#include "tests/workbench/support/TestWorksheet.h"
#include "worksheet/SheetMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class RecordingFrame : public MainWindow {
public:
    std::vector<int> commands;

protected:
    long MenuCommand(const MenuCommandEvt& event) override {
        commands.push_back(event.GetItemID());
        return MainWindow::MenuCommand(event);
    }
};

// Records the hooks the window calls with their lines.
class RecordingWorksheet : public TestWorksheet {
public:
    using TestWorksheet::TestWorksheet;
    std::vector<CellPos> doubleClicks;
    std::vector<int> deleting;
    std::vector<int> added;

    std::vector<std::string> edited;
    void CellEdited(SheetCells*, int, int, const String& text) override { edited.emplace_back(text.View()); }
    void CellDoubleClicked(SheetCells*, int line, int columnId) override {
        doubleClicks.emplace_back(line, columnId);
    }
    int LineDeleting(SheetCells*, int line) override {
        deleting.push_back(line);
        return 1;
    }
    struct Action {
        int line;
        int columnId;
        std::string text;
        bool operator==(const Action&) const = default;
    };
    std::vector<Action> actions;
    // The answer of CellAction: 1 handles the text.
    int handlesActions = 0;
    int CellAction(SheetCells*, int line, int columnId, String& text) override {
        actions.push_back({line, columnId, std::string(text.View())});
        return handlesActions;
    }
    int LineAdded(SheetCells*, int line) override {
        added.push_back(line);
        return 1;
    }
    // 1 brings every stored cell to the window's image at once, as a busy window repainting during
    // a long command does.
    int paintsEachStore = 0;
    int CellStored(SheetCells* window, int line, int columnId) override {
        if (paintsEachStore) Worksheet::GridWindowOf(window)->Update();
        return TestWorksheet::CellStored(window, line, columnId);
    }
};

class InputWindow : public SheetWindow {
public:
    using SheetWindow::SheetWindow;
    long Command(int id) { return MenuCommand(MenuCommandEvt(id, 1)); }
    long InitOwnMenu() { return MenuInit(MenuInitEvt(Menus() ? Menus()->MenuBar() : nullptr)); }
    long SendVertScroll(ScrollType type, int position) {
        return VertScroll(ScrollEvt(EvVertScroll, kVertScrollBarId, type, position));
    }
    void Deactivate() { DeActivate(Event(EvDeActivate)); }
};

struct InputColumn {
    int id;
    int width;
    int type = FieldFormat::Text;
    int maxLength = 0;
};

class InteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::test::UseFixedTextMetrics(7, 10);
        m_frame = std::make_unique<RecordingFrame>();
        m_frame->ChangeSize(Dimension(900, 700));
        m_frame->Show();
        m_frame->SetWarningOn(0);
        m_worksheet = std::make_unique<RecordingWorksheet>(m_frame.get());
        // No test waits on a dialog it did not expect.
        kit::test::SetModalHandler([](kit::test::ModalRequest& request) {
            if (request.GetKind() == kit::test::ModalRequest::DialogRun)
                kit::test::DialogDriver(*request.Dialog()).Click(2);
        });
    }
    void TearDown() override {
        kit::test::SetModalHandler({});
        m_windows.clear();
        m_worksheet.reset();
        m_frame.reset();
        kit::test::UseFontTextMetrics();
    }

    // A shown window with a canvas of the given size, its columns and lines (cells empty), the
    // cursor on (0, 0) and the window engaged.
    InputWindow& MakeWindow(const std::vector<InputColumn>& columns, int lines,
                            Dimension canvas = {400, 300}) {
        m_windows.push_back(std::make_unique<InputWindow>(m_worksheet.get(), nullptr));
        InputWindow& window = *m_windows.back();
        SetColumns(window, columns);
        for (int i = 0; i < lines; ++i)
            window.GetTableData()->AppendLine();
        window.Show();
        const Dimension outer = window.GetSize();
        const Rectangle inner = window.CanvasRect();
        window.ChangeSize(
            Dimension(canvas.width + outer.width - inner.width, canvas.height + outer.height - inner.height));
        window.Scroller().UpdateVerticalRange();
        window.Scroller().UpdateHorizontalRange();
        window.RePaint();
        window.Update();
        window.GoToCell(0, 0);
        window.Command(kCmdCopyReserved); // engages the window and does nothing else
        return window;
    }
    static void SetColumns(InputWindow& window, const std::vector<InputColumn>& columns) {
        ColumnList set(String("View"));
        set.SetId(1);
        for (const InputColumn& definition : columns) {
            const std::string name = "C" + std::to_string(definition.id);
            FieldFormat format(definition.type);
            format.SetMaxLength(definition.maxLength);
            set.InsertColumn(Column(name.c_str(), definition.id, format, 0), -1);
        }
        ColumnSetList sets;
        sets.Put(set);
        sets.Select(1);
        TableData& table = *window.GetTableData();
        table.SetColumnSets(sets);
        for (int p = 0; p < static_cast<int>(columns.size()); ++p) {
            Column column;
            table.GetDisplayColumnAt(p, column);
            column.SetPixelWidth(columns[p].width);
            table.SetDisplayColumnAt(p, column);
        }
    }
    static void Put(InputWindow& window, int line, int columnId, const char* text) {
        String value(text);
        ASSERT_EQ(window.GetTableData()->Lines().At(line)->SetCell(columnId, value, FieldFormat()), 0);
    }
    static std::string Cell(const InputWindow& window, int line, int columnId) {
        String text;
        window.GetCell(line, columnId, text);
        return Str(text);
    }
    static std::string Str(const String& text) { return std::string(text.View()); }
    static void Type(InputWindow& window, const char* text) {
        for (const char* c = text; *c; ++c)
            kit::test::TypeCharacter(window, static_cast<unsigned char>(*c));
    }
    // The number typed into every value dialog that opens, then OK (or Cancel for an empty text).
    void AnswerDialogs(std::string answer) {
        m_dialogs = 0;
        kit::test::SetModalHandler([this, answer](kit::test::ModalRequest& request) {
            if (request.GetKind() != kit::test::ModalRequest::DialogRun) return;
            ++m_dialogs;
            kit::test::DialogDriver driver(*request.Dialog());
            m_offered = driver.Text(kValueEntryId);
            m_limits = driver.Text(kLimitsLineId);
            if (answer.empty()) {
                driver.Click(2);
                return;
            }
            driver.Type(kValueEntryId, answer.c_str());
            driver.Click(1);
            // A refused value keeps the dialog open: it is cancelled then.
            if (request.Dialog()->Result() == 0) driver.Click(2);
        });
    }
    int UndoSteps() { return m_frame->GetUndoHistory().StepCount(); }
    int MessageCount() const { return m_frame->GetMessagesWindow()->Count(); }
    // The text of the newest message, empty when there is none.
    std::string LastMessage() const {
        const MessagesWindow* messages = m_frame->GetMessagesWindow();
        return messages->Count() ? Str(messages->MessageAt(messages->Count() - 1).Text()) : "";
    }

    static constexpr int kValueEntryId = 11;
    static constexpr int kLimitsLineId = 12;
    int m_dialogs = 0;
    std::string m_offered;
    std::string m_limits; // the limits line of the last value dialog
    std::unique_ptr<RecordingFrame> m_frame;
    std::unique_ptr<RecordingWorksheet> m_worksheet;
    std::vector<std::unique_ptr<InputWindow>> m_windows;
};
