// Every command dialog against its template: each control its class binds is in the template,
// and "~?" or F1 shows the dialog's help panel while the dialog stays open.
#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "kit/base/Resources.h"
#include "kit/gui/ServiceTestSeams.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/BasicDataDialog.h"
#include "sheetview/dialogs/CellValueDialog.h"
#include "sheetview/dialogs/CreationDataDialog.h"
#include "sheetview/searchsort/ExtractionDialog.h"
#include "sheetview/fields/FieldViewsDialog.h"
#include "sheetview/fields/FieldsDialog.h"
#include "sheetview/dialogs/FormatValueDialog.h"
#include "sheetview/dialogs/ImportExportDialog.h"
#include "sheetview/printing/PageLayoutDialog.h"
#include "sheetview/dialogs/PasswordDialog.h"
#include "sheetview/dialogs/RangeValueDialog.h"
#include "sheetview/searchsort/SearchDialog.h"
#include "sheetview/dialogs/SetupDialog.h"
#include "sheetview/searchsort/SortDialog.h"
#include "tests/core/ServicesFixture.h"
#include "tests/workbench/sheetview/DialogRun.h"
#include "worksheet/Worksheet.h"

#include <memory>
#include <vector>

namespace {

using kit::test::DialogDriver;
using MakeDialog = std::function<std::unique_ptr<AppDialog>()>;

// Each row ties a dialog class to its template, the control ids it binds and its help panel,
// together with a function that builds it. One test compares the ids with the template and builds
// no dialog; the other builds and runs each dialog to press F1 and the help button. A new command
// dialog is covered by both once it has a row in Cases.
struct DialogCase {
    const char* name;
    int templateId;
    // This list is kept by hand, so a control newly bound in a dialog class has to be added here
    // as well, or its absence from the template goes unnoticed.
    std::vector<int> boundIds;
    int helpPanel;
    MakeDialog make;
};

// The dialogs that work on fields get two, with ids 1 and 2, so that their lists are not empty.
ColumnList TwoColumns() {
    ColumnList columns;
    columns.InsertColumn(Column("Name", 1, FieldFormat(FieldFormat::Text), 400), -1);
    columns.InsertColumn(Column("Town", 2, FieldFormat(FieldFormat::Text), 400), -1);
    return columns;
}

// The arguments are copied into the returned function, so it can be called after the temporaries
// given to Make are gone. Each call builds a new dialog without a parent window.
template <class Dialog, class... Args> MakeDialog Make(Args... args) {
    return [=] { return std::unique_ptr<AppDialog>(std::make_unique<Dialog>(nullptr, args...)); };
}

// Import and export are one class, and the mode is set after construction. Make can only
// construct, so export needs a function of its own.
std::unique_ptr<AppDialog> ExportDialog() {
    auto dialog = std::make_unique<ImportExportDialog>(nullptr, ExchangeSettings());
    dialog->SetExportMode();
    return dialog;
}

// The worksheet ends with this function, before the dialog is run, so the dialog has to take all
// it shows in its constructor.
std::unique_ptr<AppDialog> CreationData() {
    const Worksheet worksheet(nullptr);
    return std::make_unique<CreationDataDialog>(nullptr, worksheet);
}

// Id 3 is the help button in every row. The three value dialogs share this list because they share
// one template.
const std::vector<int> kValueIds = {10, 11, 12, 1, 2, 3};
const std::vector<int> kExchangeIds = {11, 13, 15, 16, 14, 1, 2, 3};
// There is no id 1 here, unlike in the other lists.
const std::vector<int> kSearchIds = {16, 17, 14, 15, 18, 19, 20, 10, 11, 12, 2, 3};

// Rows may share a template and still differ in help: import and export show different panels from
// the same controls, and so do search and replace.
std::vector<DialogCase> Cases() {
    return {
        {"value", kDlgValue, kValueIds, kHelpValue, Make<ValueDialog>(String("Value"))},
        {"range", kDlgValue, kValueIds, kHelpValue, Make<RangeValueDialog>(String("Lines"), 1.0L)},
        {"format", kDlgValue, kValueIds, kHelpValue, Make<FormatValueDialog>(String("Date"))},
        {"password",
         kDlgPassword,
         {10, 11, 1, 2, 3},
         kHelpPassword,
         Make<PasswordDialog>(String("Password"))},
        {"cell value", kDlgCellValue, {11, 1, 2, 3}, kHelpCellValue, Make<CellValueDialog>(String("text"))},
        {"basic data", kDlgBasicData, {12, 14, 1, 2, 3}, kHelpBasicData, Make<BasicDataDialog>()},
        {"import", kDlgImportExport, kExchangeIds, kHelpImport, Make<ImportExportDialog>(ExchangeSettings())},
        {"export", kDlgImportExport, kExchangeIds, kHelpExport, ExportDialog},
        {"page layout",
         kDlgPageLayout,
         {11, 13, 14, 16, 18, 20, 30, 31, 32, 34, 35, 36, 38, 39, 40, 41, 42, 44, 1, 2, 3},
         kHelpPageLayout,
         Make<PageLayoutDialog>(PageLayout())},
        {"creation data", kDlgCreationData, {12, 13, 14, 15, 16, 17, 1, 3}, kHelpCreationData, CreationData},
        {"fields",
         kDlgFields,
         {10, 11, 12, 13, 16, 14, 15, 17, 1, 2, 3},
         kHelpFields,
         Make<FieldsDialog>(TwoColumns(), PageLayout(), 0)},
        {"views",
         kDlgFieldViews,
         {10, 15, 13, 11, 12, 14, 1, 2, 3},
         kHelpViews,
         Make<FieldViewsDialog>(ColumnSetList(), PageLayout())},
        {"basic setup",
         kDlgSetup,
         {12, 10, 11, 13, 14, 15, 1, 2, 3},
         kHelpSetup,
         Make<SetupDialog>(AppSettings())},
        {"search", kDlgSearch, kSearchIds, kHelpSearch, Make<SearchDialog>(SearchRequest(1, String("x"), 0))},
        {"replace", kDlgSearch, kSearchIds, kHelpReplace,
         Make<SearchDialog>(SearchRequest(1, String("x"), 1))},
        {"sort",
         kDlgSort,
         {14, 15, 16, 17, 18, 19, 20, 21, 22, 1, 2, 3},
         kHelpSort,
         Make<SortDialog>(TwoColumns(), 0)},
        {"extraction",
         kDlgExtraction,
         {10, 11, 12, 13, 1, 2, 3},
         kHelpExtraction,
         Make<ExtractionDialog>(TwoColumns())},
    };
}

int TemplateHas(int templateId, int controlId) {
    const DialogResource* resource = ResourceRegistry::Instance().Dialogs().Find(templateId);
    // A missing template counts as having no control, so each id bound to it is reported instead
    // of the test stopping.
    if (!resource) return 0;
    for (const DialogControl& control : resource->controls)
        if (control.id == controlId) return 1;
    return 0;
}

class CommandDialogsTest : public CalendarTest {};

TEST_F(CommandDialogsTest, EveryBoundControlIsInTheTemplate) {
    for (const DialogCase& c : Cases()) {
        for (int id : c.boundIds)
            EXPECT_TRUE(TemplateHas(c.templateId, id)) << c.name << ": control " << id;
    }
}

TEST_F(CommandDialogsTest, TheHelpButtonShowsTheDialogsPanelAndLeavesItOpen) {
    // One runner serves all the cases, as each Run installs a handler for the dialog it is given.
    DialogRun run;
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AppDialog> dialog = c.make();
        kit::test::HelpView help;
        // No dialog is expected to end with -1, so this value would remain if the script had not
        // run. A result of 0 after the help button means that the dialog has not been closed.
        int resultAfterHelp = -1;
        run.Run(*dialog, [&](DialogDriver& d) {
            // F1 and the button are two ways to the same panel, and each is checked on its own.
            kit::test::PressKey(*dialog, VkF1);
            EXPECT_EQ(kit::test::ShownHelp("Lumhelp.hlp").panel, c.helpPanel) << "F1";
            EXPECT_TRUE(d.Click(3));
            // The view is copied now because the presses below change what the help window shows.
            help = kit::test::ShownHelp("Lumhelp.hlp");
            resultAfterHelp = dialog->Result();
            // Taking the help id away from a dialog in use shows that the button reads it at each
            // press: the next one brings panel 0.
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
