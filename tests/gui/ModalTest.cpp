// Modal runs: message, information and file boxes answered by a test's handler, a real modal
// loop, and the idle callback, which waits for the end of a modal run and then runs once.
#include "kit/gui/FileDialog.h"
#include "kit/gui/MessBox.h"
#include "kit/gui/TestSeams.h"
#include "kit/gui/private/BoxCaption.h"
#include "tests/gui/GuiTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using kit::test::ModalRequest;

class ModalTest : public ::testing::Test {
protected:
    void TearDown() override { kit::test::SetModalHandler(nullptr); }

    // Installs a handler that keeps the request and answers with a result (or not at all).
    void AnswerWith(int result) {
        kit::test::SetModalHandler([this, result](ModalRequest& request) {
            seen.push_back(request);
            if (result) request.SetResult(result);
        });
    }

    std::vector<ModalRequest> seen;
};

TEST_F(ModalTest, TheHandlerAnswersAMessageBoxWithTheDesktopsNumbers) {
    AnswerWith(MessBoxResultYes);
    EXPECT_EQ(kit::MessBox(nullptr, "Lumera", "Rewrite?", MessBoxYesNo | MessBoxIconError), 6);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].GetKind(), ModalRequest::MessageBox);
    EXPECT_EQ(seen[0].Caption(), "Lumera");
    EXPECT_EQ(seen[0].Text(), "Rewrite?");
    EXPECT_EQ(seen[0].Style(), 0x44);
}

TEST_F(ModalTest, AnUnansweredBoxGivesItsEscapeAnswer) {
    AnswerWith(0);
    EXPECT_EQ(kit::MessBox(nullptr, "", "", MessBoxYesNo), MessBoxResultNo);
    EXPECT_EQ(kit::MessBox(nullptr, "", "", MessBoxYesNoCancel | MessBoxIconQuestion), MessBoxResultCancel);
    EXPECT_EQ(kit::MessBox(nullptr, "", "", MessBoxOk), MessBoxResultOk);
    kit::InfoBox(nullptr, "Lumera", "System field: cannot delete");
    EXPECT_EQ(seen.back().GetKind(), ModalRequest::InformationBox);
}

TEST_F(ModalTest, FileDialogsTakeTheirNameFromTheHandler) {
    kit::test::SetModalHandler([this](ModalRequest& request) {
        seen.push_back(request);
        if (request.GetKind() == ModalRequest::OpenFile) request.SetFileName("/data/r\xE9sum\xE9.ac2");
    });
    OpenDialog open(nullptr, "*.ac2");
    EXPECT_TRUE(open.Show());
    EXPECT_EQ(open.FileName(), "/data/r\xE9sum\xE9.ac2");
    SaveAsDialog save(nullptr, "Arch1", "*.txt");
    EXPECT_FALSE(save.Show()); // cancelled
    EXPECT_EQ(save.FileName(), "");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Filter(), "*.ac2");
    EXPECT_EQ(seen[1].GetKind(), ModalRequest::SaveFile);
    EXPECT_EQ(seen[1].Text(), "Arch1");
}

// A box with a short text still leaves its caption the room of the title bar's icon and buttons.
TEST_F(ModalTest, AShortInformationBoxIsWideEnoughForItsCaption) {
    int width = 0;
    QTimer::singleShot(0, [&width] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        width = box->width();
        box->done(0);
    });
    kit::InfoBox(nullptr, "Lumera", "Ok");
    EXPECT_GE(width, kit::CaptionRoom(QStringLiteral("Lumera")));
    EXPECT_GT(kit::CaptionRoom(QStringLiteral("Lumera Message")), kit::CaptionRoom(QStringLiteral("Lumera")));
}

TEST_F(ModalTest, TheIdleCallbackRunsOnceAModalLoopHasEnded) {
    guitest::RecordingDialog dialog(nullptr, 9001, 1);
    int idleDuringRun = -1;
    QTimer::singleShot(60, [&] {
        idleDuringRun = guitest::IdleCount();
        dialog.EndDlg(7);
    });
    guitest::ResetIdleCount();
    dialog.Show(); // a real modal loop, ended by the timer
    EXPECT_EQ(dialog.Result(), 7);
    EXPECT_EQ(idleDuringRun, 0);
    for (int waited = 0; guitest::IdleCount() == 0 && waited < 500; waited += 20)
        kit::test::ProcessEvents(20);
    EXPECT_GT(guitest::IdleCount(), 0);
}

} // namespace
