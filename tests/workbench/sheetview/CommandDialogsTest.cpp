// Every command dialog against its template: each control its class binds is in the template,
// and "~?" shows the dialog's help panel while the dialog stays open.
#include "kit/base/Resources.h"
#include "kit/gui/ServiceTestSeams.h"
#include "sheetview/BasicDataDialog.h"
#include "sheetview/CellValueDialog.h"
#include "sheetview/FormatValueDialog.h"
#include "sheetview/PasswordDialog.h"
#include "sheetview/RangeValueDialog.h"
#include "tests/core/ServicesFixture.h"
#include "tests/workbench/sheetview/DialogRun.h"

#include <memory>
#include <vector>

namespace {

using kit::test::DialogDriver;

struct DialogCase {
    const char* name;
    int templateId;
    std::vector<int> boundIds;
    int helpPanel;
    std::function<std::unique_ptr<AppDialog>()> make;
};

class CommandDialogsTest : public CalendarTest {
protected:
    std::vector<DialogCase> Cases() {
        return {
            {"value",
             4023,
             {10, 11, 12, 1, 2, 3},
             2040,
             [] { return std::make_unique<ValueDialog>(nullptr, String("Value")); }},
            {"range",
             4023,
             {10, 11, 12, 1, 2, 3},
             2040,
             [] { return std::make_unique<RangeValueDialog>(nullptr, String("Lines"), 1.0L); }},
            {"format",
             4023,
             {10, 11, 12, 1, 2, 3},
             2040,
             [] { return std::make_unique<FormatValueDialog>(nullptr, String("Date")); }},
            {"password",
             1226,
             {10, 11, 1, 2, 3},
             2041,
             [] { return std::make_unique<PasswordDialog>(nullptr, String("Password")); }},
            {"cell value",
             4044,
             {11, 1, 2, 3},
             2130,
             [] { return std::make_unique<CellValueDialog>(nullptr, String("text")); }},
            {"basic data",
             4024,
             {12, 14, 1, 2, 3},
             2111,
             [] { return std::make_unique<BasicDataDialog>(nullptr); }},
        };
    }
};

int TemplateHas(int templateId, int controlId) {
    const DialogResource* resource = ResourceRegistry::Instance().Dialogs().Find(templateId);
    if (!resource) return 0;
    for (const DialogControl& control : resource->controls)
        if (control.id == controlId) return 1;
    return 0;
}

TEST_F(CommandDialogsTest, EveryBoundControlIsInTheTemplate) {
    for (const DialogCase& c : Cases()) {
        for (int id : c.boundIds)
            EXPECT_TRUE(TemplateHas(c.templateId, id)) << c.name << ": control " << id;
    }
}

TEST_F(CommandDialogsTest, TheHelpButtonShowsTheDialogsPanelAndLeavesItOpen) {
    DialogRun run;
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AppDialog> dialog = c.make();
        kit::test::HelpView help;
        int resultAfterHelp = -1;
        run.Run(*dialog, [&](DialogDriver& d) {
            EXPECT_TRUE(d.Click(3));
            help = kit::test::ShownHelp("Lumhelp.hlp");
            resultAfterHelp = dialog->Result();
            dialog->SetHelpId(0);
            d.Click(3);
            EXPECT_EQ(kit::test::ShownHelp("Lumhelp.hlp").panel, 0) << "help id 0 shows the index";
        });
        EXPECT_TRUE(help.visible);
        EXPECT_EQ(help.panel, c.helpPanel);
        EXPECT_EQ(resultAfterHelp, 0);
    }
}

} // namespace
