// The user-interface side of the worksheet base: the table window menus, the view commands and
// the close question.
#include "WorksheetFixture.h"

#include "kit/gui/Event.h"
#include "kit/gui/Menu.h"
#include "kit/gui/MessBox.h"
#include "resources/menus/CommandIds.h"
#include "worksheet/SheetMenus.h"

#include <filesystem>

namespace {

TEST_F(WorksheetTest, MenuItemsShowTheKeysOfTheGridAccelerators) {
    auto worksheet = NewWorksheet();
    std::unique_ptr<SheetMenus> menus = worksheet->CreateMenus();
    ASSERT_TRUE(menus && menus->MenuBar());
    const Menu& bar = *menus->MenuBar();
    EXPECT_EQ(bar.AutoUpdate(), 5);
    EXPECT_EQ(kit::test::MenuItemText(bar, kCmdSearch), "&Search...\tShift+F3");
    EXPECT_EQ(kit::test::MenuItemText(bar, kCmdPrint), "&Print...\tCtrl+Shift+F12");
    EXPECT_EQ(kit::test::MenuItemText(bar, kCmdGoToSourceLine), "Go to &basic line\tShift+F5");
    // No accelerator gives the quit command: the item keeps the hint of its text.
    EXPECT_EQ(kit::test::MenuItemText(bar, kCmdQuit), "&Quit\tAlt + F4");
}

TEST_F(WorksheetTest, KeyHintsReachItemsAppendedLater) {
    auto worksheet = NewWorksheet();
    std::unique_ptr<SheetMenus> menus = worksheet->CreateMenus();
    Menu own;
    own.AppendItem(kCmdFirstView, "View ~1\bF9");
    menus->MenuBar()->AppendItem(&own, "~Own");
    EXPECT_EQ(kit::test::MenuItemText(*menus->MenuBar(), kCmdFirstView), "View &1\tCtrl+1");
}

TEST_F(WorksheetTest, ViewEightShowsTheSelectionsWindowOnlyWhenThereIsOne) {
    auto worksheet = NewWorksheet();
    AddWindow(*worksheet, 1, "A");
    const MenuCommandEvt ctrl8(kCmdFirstView + 7, 1);
    EXPECT_EQ(worksheet->MenuCommand(ctrl8), 0);
    SheetWindow* selections = AddWindow(*worksheet, Worksheet::kSelectionsTableId, "Selections");
    selections->HideSheet();
    EXPECT_EQ(worksheet->MenuCommand(ctrl8), 1);
    EXPECT_TRUE(selections->isVisible());
    // Views without a table and other commands are left to the frame.
    EXPECT_EQ(worksheet->MenuCommand(MenuCommandEvt(kCmdFirstView + 2, 1)), 0);
    EXPECT_EQ(worksheet->MenuCommand(MenuCommandEvt(kCmdGroupTotals, 0)), 0);
}

// The close question: the box's answer, the file the save-as dialog gives and the result.
TEST_F(WorksheetTest, CloseQuestionSavesOnlyWhenAskedAndKeepsTheWorksheetOnAFailedSave) {
    const struct {
        const char* name;
        int modified;
        const char* fileName; // the worksheet's file (empty: a new worksheet)
        int answer;
        const char* saveAs; // what the save-as dialog gives (empty: cancelled)
        int result;
        bool written;
    } cases[] = {
        {"unchanged", 0, "", 0, "", 1, false},
        {"cancel", 1, "kept.ac2", MessBoxResultCancel, "", 0, false},
        {"no", 1, "kept.ac2", MessBoxResultNo, "", 1, false},
        {"yes with a file", 1, "kept.ac2", MessBoxResultYes, "", 1, true},
        {"yes on a new worksheet, save-as cancelled", 1, "", MessBoxResultYes, "", 0, false},
        {"yes with a failing save", 1, "missing/dir/kept.ac2", MessBoxResultYes, "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto worksheet = NewWorksheet();
        worksheet->SetTitle("T");
        if (*c.fileName) worksheet->SetFileName(PathOf(c.fileName));
        worksheet->SetModified(c.modified);
        m_requests.clear();
        std::string question;
        OnModal([&](kit::test::ModalRequest& request) {
            if (request.GetKind() == kit::test::ModalRequest::MessageBox && question.empty()) {
                question = request.Caption() + "|" + request.Text();
                request.SetResult(c.answer);
            }
            if (request.GetKind() == kit::test::ModalRequest::SaveFile) request.SetFileName(c.saveAs);
        });
        std::filesystem::remove(SystemPath("kept.ac2"));
        EXPECT_EQ(worksheet->QueryClose(), c.result);
        EXPECT_EQ(std::filesystem::exists(SystemPath("kept.ac2")), c.written);
        if (!c.modified) {
            EXPECT_TRUE(m_requests.empty());
            continue;
        }
        EXPECT_EQ(question, "Changes not saved|Save?:  " + TextBytes(worksheet->Caption()));
    }
}

} // namespace
