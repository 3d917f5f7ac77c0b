#pragma once
// A fixture for the main frame: base services, a private directory (also the configuration
// folder, so the frame's settings stay there), a frame and the plain test kind. The modal handler
// records every box and dialog and answers them from the test's queues: message boxes with the
// next queued answer (No when none is left), file dialogs with the next queued name (cancelled
// when none is left), dialog runs with the test's dialog handler (cancel when there is none).
#include "../../core/RecordFixture.h"

#include "kit/base/StringTable.h"
#include "kit/gui/TestSeams.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/windows/MessagesWindow.h"
#include "tests/workbench/support/TestWorksheet.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The frame with its event handlers open to the tests.
class TestFrame : public MainWindow {
public:
    using MainWindow::MenuCommand;
    using MainWindow::MenuInit;
    long Command(int id) { return MenuCommand(MenuCommandEvt(id, 0)); }
};

class FrameTest : public RecordTest {
protected:
    using ModalRequest = kit::test::ModalRequest;

    struct SeenRequest {
        ModalRequest::Kind kind;
        std::string text;
    };

    void SetUp() override {
        RecordTest::SetUp();
        setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
        RegisterTestWorksheetKind();
        kit::test::SetModalHandler([this](ModalRequest& request) { Answer(request); });
        m_frame = std::make_unique<TestFrame>();
    }
    void TearDown() override {
        m_frame.reset();
        kit::test::SetModalHandler(nullptr);
        RecordTest::TearDown();
    }

    void Answer(ModalRequest& request) {
        m_seen.push_back({request.GetKind(), request.Text()});
        switch (request.GetKind()) {
        case ModalRequest::MessageBox:
            request.SetResult(m_answers.empty() ? kMessBoxNo : Next(m_answers));
            break;
        case ModalRequest::OpenFile:
        case ModalRequest::SaveFile:
        case ModalRequest::ChooseFolder:
            request.SetFileName(m_fileNames.empty() ? std::string() : Next(m_fileNames));
            break;
        case ModalRequest::DialogRun:
            if (m_onDialog)
                m_onDialog(*request.Dialog());
            else
                request.Dialog()->EndDlg(0);
            break;
        default:
            break;
        }
    }
    template <class T> static T Next(std::deque<T>& queue) {
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    static constexpr int kMessBoxNo = 7;
    static constexpr int kMessBoxYes = 6;

    // The requests of a kind, by their texts.
    std::vector<std::string> Seen(ModalRequest::Kind kind) const {
        std::vector<std::string> texts;
        for (const SeenRequest& seen : m_seen)
            if (seen.kind == kind) texts.push_back(seen.text);
        return texts;
    }

    // The lines of the messages window, oldest first.
    std::vector<std::string> Messages() const {
        std::vector<std::string> lines;
        const MessagesWindow* window = m_frame->GetMessagesWindow();
        for (int i = 0; window && i < window->Count(); ++i)
            lines.push_back(window->MessageAt(i).Text().Text());
        return lines;
    }
    // 1 when the last message holds the text of the string.
    int LastMessageHas(int textId) const {
        const std::vector<std::string> lines = Messages();
        return !lines.empty() && lines.back().find(kit::ResourceString(textId)) != std::string::npos;
    }
    void ClearMessages() { m_frame->ClearMessages(); }

    // A new worksheet of the test kind in the frame's list, with one window and a title.
    TestWorksheet* AddWorksheet(const char* title = "Book") {
        auto* worksheet = new TestWorksheet(m_frame.get());
        worksheet->SetTitle(title);
        m_frame->AddWorksheet(worksheet);
        return worksheet;
    }

    // A worksheet that make creates as the New command does shows its window of the table at the
    // frame's place for a window without a stored one, inside the canvas and at least half of it
    // wide and high. Moved and sized as a user leaves it, saved and opened again, the window comes
    // back there. The reopened worksheet is removed.
    void ExpectNewPlaceAndLeftPlaceKept(const std::function<Worksheet*()>& make, int tableId) {
        const Rectangle canvas = m_frame->CanvasRect();
        const Rectangle place = m_frame->NewWindowPlace();
        Worksheet* worksheet = make();
        ASSERT_NE(worksheet, nullptr);
        SheetWindow* window = worksheet->FindGridWindow(tableId);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->WindowRect(), place);
        EXPECT_EQ(place.Intersection(canvas), place);
        EXPECT_GE(place.Width(), canvas.Width() / 2);
        EXPECT_GE(place.Height(), canvas.Height() / 2);

        const Rectangle left(place.Left() + 40, place.Top() + 30, place.Width() / 2, place.Height() / 2);
        window->ChangePosition(left.TopLeft());
        window->ChangeSize(left.Size());
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("placed.ac2"), worksheet), 1);
        m_frame->RemoveWorksheet(worksheet);
        Worksheet* reopened = m_frame->LoadWorksheet(PathOf("placed.ac2"));
        ASSERT_NE(reopened, nullptr);
        ASSERT_NE(reopened->FindGridWindow(tableId), nullptr);
        EXPECT_EQ(reopened->FindGridWindow(tableId)->WindowRect(), left);
        m_frame->RemoveWorksheet(reopened);
    }

    std::unique_ptr<TestFrame> m_frame;
    std::deque<int> m_answers;
    std::deque<std::string> m_fileNames;
    std::function<void(DialogWindow&)> m_onDialog;
    std::vector<SeenRequest> m_seen;
};
