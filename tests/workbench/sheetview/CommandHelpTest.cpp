// The "~?" button of the prompts the grid window's commands open with a help panel of their own
// shows that panel's page, so that no command offers a help button that does nothing.
#include "kit/gui/ServiceTestSeams.h"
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
        {3193, "go to line", 2070},      {3175, "insert lines", 2043}, {3176, "add lines", 2043},
        {3180, "delete lines", 2045},    {3179, "copy lines", 2051},   {3181, "protect lines", 2046},
        {3182, "unprotect lines", 2046},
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
