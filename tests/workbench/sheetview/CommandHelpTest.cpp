// The "~?" button of the prompts the grid window's commands open with a help panel of their own
// shows that panel's page, so that no command offers a help button that does nothing.
#include "kit/gui/ServiceTestSeams.h"
#include "resources/help/HelpIds.h"
#include "resources/menus/CommandIds.h"
#include "tests/workbench/sheetview/InteractionFixture.h"

namespace {

class CommandHelpTest : public InteractionTest {};

struct HelpCase {
    int command;
    const char* name;
    int panel;
};

TEST_F(CommandHelpTest, TheHelpButtonOfEachCommandPromptShowsItsPage) {
    const HelpCase cases[] = {
        {kCmdGoTo, "go to line", kHelpGoToLine},
        {kCmdInsertLines, "insert lines", kHelpInsertLines},
        {kCmdAddLines, "add lines", kHelpInsertLines},
        {kCmdDeleteLines, "delete lines", kHelpDeleteLines},
        {kCmdCopyLines, "copy lines", kHelpCopyLines},
        {kCmdProtectLines, "protect lines", kHelpProtectLines},
        {kCmdUnprotectLines, "unprotect lines", kHelpProtectLines},
    };
    for (const HelpCase& c : cases) {
        InputWindow& window = MakeWindow({{1, 60}}, 3);
        window.GoToCell(1, 0);
        kit::test::HelpView shown;
        int prompts = 0;
        kit::test::SetModalHandler([&](kit::test::ModalRequest& request) {
            if (request.GetKind() != kit::test::ModalRequest::DialogRun) return;
            ++prompts;
            kit::test::DialogDriver driver(*request.Dialog());
            driver.Click(3);
            shown = kit::test::ShownHelp("Lumhelp.hlp");
            driver.Click(2);
        });
        window.Command(c.command);
        EXPECT_EQ(prompts, 1) << c.name;
        EXPECT_TRUE(shown.visible) << c.name;
        EXPECT_EQ(shown.panel, c.panel) << c.name;
        kit::test::SetModalHandler({});
    }
}

} // namespace
