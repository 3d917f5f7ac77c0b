// The frame's own dialogs: the worksheets overview with its commands and window marks, and the
// choice of a new worksheet with the template list.
#include "FrameFixture.h"

#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/ApplicationCatalogue.h"
#include "shell/dialogs/NewWorksheetDialog.h"
#include "shell/dialogs/WorksheetsDialog.h"

#include <memory>

namespace {

// These tests build a dialog directly and work its controls by number; the tests that send a frame
// command instead get their dialog through the modal handler's m_onDialog.
class FrameDialogsTest : public FrameTest {
protected:
    // The raw pointer is taken before the move, because the worksheet owns the window afterwards.
    // It may be used only as long as the worksheet keeps that window.
    SheetWindow* AddWindow(Worksheet& worksheet, const char* title) {
        std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
        SheetWindow* added = window.get();
        window->SetTitle(title);
        worksheet.AddSheetWindow(std::move(window));
        return added;
    }
    // The result a click leaves: -1 when the dialog did not end.
    static int ResultOfClick(WorksheetsDialog& dialog, int id) {
        // Planting -1 wipes the result of the previous click, so one dialog can serve a whole
        // table of buttons. Without it, a button that does nothing after an OK would still read as
        // ResultOk.
        dialog.EndDlg(-1);
        kit::test::DialogDriver(dialog).Click(id);
        return dialog.Result();
    }
    // The list is read afresh from the control at each call, so a test can call this after every
    // action to see the marks change.
    static std::vector<std::string> Lines(DialogWindow& dialog, int id) {
        kit::test::DialogDriver driver(dialog);
        std::vector<std::string> lines;
        for (int i = 0; i < driver.Count(id); ++i)
            lines.push_back(driver.Item(id, i));
        return lines;
    }
};

TEST_F(FrameDialogsTest, WorksheetButtonsEndTheDialogOnlyWithASelection) {
    struct Case {
        int button;
        int withoutSelection;
        int withSelection;
    };
    // Buttons 1, 15 and 21 end the dialog in both states. The other seven act on a worksheet or a
    // window, so without one they must leave the planted -1 in place.
    const std::vector<Case> cases = {
        {1, WorksheetsDialog::ResultOk, WorksheetsDialog::ResultOk},
        {15, WorksheetsDialog::ResultNew, WorksheetsDialog::ResultNew},
        {21, WorksheetsDialog::ResultOpen, WorksheetsDialog::ResultOpen},
        {16, -1, WorksheetsDialog::ResultSave},
        {17, -1, WorksheetsDialog::ResultSaveAs},
        {18, -1, WorksheetsDialog::ResultShowAll},
        {19, -1, WorksheetsDialog::ResultHideAll},
        {20, -1, WorksheetsDialog::ResultClose},
        {32, -1, WorksheetsDialog::ResultShowWindow},
        {33, -1, WorksheetsDialog::ResultHideWindow},
    };
    {
        // The block ends this dialog's life before the worksheet is added, so it is only ever used
        // on a frame with an empty list.
        WorksheetsDialog empty(m_frame.get());
        for (const Case& c : cases)
            EXPECT_EQ(ResultOfClick(empty, c.button), c.withoutSelection) << c.button;
        EXPECT_EQ(empty.ChosenWorksheet(), nullptr);
    }
    TestWorksheet* book = AddWorksheet("Book");
    SheetWindow* window = AddWindow(*book, "Accounts");
    // Nothing is selected by the test here: the dialog itself must start with the only worksheet
    // and its window selected, or the buttons from 16 on would give -1.
    WorksheetsDialog dialog(m_frame.get());
    for (const Case& c : cases)
        EXPECT_EQ(ResultOfClick(dialog, c.button), c.withSelection) << c.button;
    EXPECT_EQ(dialog.ChosenWorksheet(), book);
    EXPECT_EQ(dialog.ChosenWindow(), window);
}

TEST_F(FrameDialogsTest, DoubleClicksShowAWorksheetsWindowsAndToggleOne) {
    // This worksheet takes row 0, so that Book is row 1 and the checks below cannot pass on the
    // row that is selected at the start.
    AddWorksheet("First");
    TestWorksheet* book = AddWorksheet("Book");
    book->SetHeader1("Year 2026");
    AddWindow(*book, "Accounts")->Hide();
    AddWindow(*book, "Journal")->Hide();
    WorksheetsDialog dialog(m_frame.get());
    kit::test::DialogDriver driver(dialog);

    driver.Select(10, 1);
    // The first character of a window's line is its mark: a blank for a hidden window, a star for
    // a visible one.
    EXPECT_EQ(Lines(dialog, 30), (std::vector<std::string>{" Accounts", " Journal"}));
    EXPECT_EQ(driver.Text(12), "Year 2026");
    // A double click on a worksheet shows all its windows: both were hidden, both get the star. A
    // double click on a window, further down, changes that window alone, so Journal goes back to a
    // blank while Accounts keeps its star.
    driver.Activate(10, 1);
    EXPECT_EQ(Lines(dialog, 30), (std::vector<std::string>{"*Accounts", "*Journal"}));
    // The marks have changed, but the selection must stay on the row the user clicked.
    EXPECT_EQ(driver.Current(10), 1);
    driver.Activate(30, 1);
    EXPECT_EQ(Lines(dialog, 30), (std::vector<std::string>{"*Accounts", " Journal"}));
    EXPECT_EQ(driver.Current(30), 1);
}

TEST_F(FrameDialogsTest, WorksheetsCommandRunsTheChosenCommandAndOpensTheDialogAgain) {
    TestWorksheet* book = AddWorksheet("Book");
    book->SetFileName("Arch7");
    book->SetModified(1);
    int runs = 0;
    // The handler is called once for each run of the dialog. The first run clicks 16 (save) and
    // the second clicks 1 (OK), which ends the round; a command button each time would bring the
    // dialog back again.
    m_onDialog = [&](DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        EXPECT_EQ(driver.Current(10), 0);
        driver.Click(++runs == 1 ? 16 : 1);
    };
    // The worksheet has only a default name, so the save asks for a file. One queued name is
    // enough, as only the first run saves.
    m_fileNames = {SystemPath("book.ac2")};

    m_frame->Command(kCmdWorksheets);

    EXPECT_EQ(runs, 2);
    EXPECT_EQ(book->isModified(), 0);
    EXPECT_EQ(Listing(), ".book.ac2.lock book.ac2"); // the saved worksheet holds its file
}

// The kind is taken from the application catalogue rather than written as numbers, so the template
// lines made here match an entry the dialog really offers.
class NewWorksheetDialogTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        const ApplicationCatalogue catalogue = BuildApplicationCatalogue();
        // Index 1 must agree with the row that Open selects in the groups list, and entry 0 with
        // the application that is selected by default in that group.
        m_group = catalogue.groups[1].group;
        m_type = catalogue.groups[1].entries[0].type;
        m_version = catalogue.groups[1].entries[0].version;
    }
    // The start of a template line; version, title and file name follow. Group 2 and type 3 would
    // give "2,3,".
    std::string Kind() const { return std::to_string(m_group) + "," + std::to_string(m_type) + ","; }
    // A dialog on the template list with the second group selected.
    std::unique_ptr<NewWorksheetDialog> Open(const std::string& list) {
        // The list must be on disk before the dialog is made, because the dialog is given only its
        // path.
        Put("example.cfg", list);
        auto dialog = std::make_unique<NewWorksheetDialog>(m_frame.get(), PathOf("example.cfg"));
        kit::test::DialogDriver(*dialog).Select(10, 1);
        return dialog;
    }
    std::vector<std::string> Examples(NewWorksheetDialog& dialog) {
        kit::test::DialogDriver driver(dialog);
        std::vector<std::string> lines;
        for (int i = 0; i < driver.Count(12); ++i)
            lines.push_back(driver.Item(12, i));
        return lines;
    }
    int m_group = 0;
    int m_type = 0;
    int m_version = 0;
};

TEST_F(NewWorksheetDialogTest, TemplateListLinesOfTheSelectedKind) {
    // Each line tries one thing: a comma inside quotes, with a CR LF ending; an empty line; a
    // foreign kind; a version of 999; and a file name with blanks around it on a last line without
    // a line end. The empty line and the foreign kind are left out, so three examples remain.
    auto dialog =
        Open(Kind() + "1,\"Private, and family\",private.ac2\r\n" + "\n" + "7,7,1,Other kind,other.ac2\n" +
             Kind() + "999,Any version,any.ac2\n" + Kind() + "1,With a blank, my folder/with blank.ac2 ");
    const std::string empty = kit::ResourceString(kStrNewEmpty);
    EXPECT_EQ(Examples(*dialog),
              (std::vector<std::string>{empty, "Private, and family", "Any version", "With a blank"}));

    kit::test::DialogDriver driver(*dialog);
    // Row 0 is the entry for an empty worksheet, so row 3 is the third example, "With a blank".
    driver.Select(12, 3);
    driver.Click(1);
    EXPECT_EQ(dialog->Result(), 1);
    // The dialog hands the name on with its blanks. That such a name still finds its file is
    // checked below, where the New command loads a template.
    EXPECT_EQ(std::string(dialog->ChosenFile().Text()), " my folder/with blank.ac2 ");
    EXPECT_EQ(dialog->Group(), m_group);
    EXPECT_EQ(dialog->Type(), m_type);
    EXPECT_EQ(dialog->Version(), m_version);
}

// Chosen with the keys only: Enter in the groups list is OK, in the applications list too.
TEST_F(NewWorksheetDialogTest, EnterInEitherListTakesTheSelection) {
    for (const int list : {10, 11}) {
        // A new dialog for each list, since Enter has ended the one before.
        auto dialog = Open("");
        kit::test::DialogDriver(*dialog).Focus(list);
        kit::test::PressKey(*dialog, VkEnter);
        EXPECT_EQ(dialog->Result(), 1) << list;
        EXPECT_EQ(dialog->Group(), m_group) << list;
        EXPECT_EQ(dialog->Type(), m_type) << list;
    }
}

TEST_F(NewWorksheetDialogTest, AtMostFiftyExamplesAndNewEmptyWithoutAList) {
    std::string list;
    for (int i = 1; i <= 55; ++i)
        list += Kind() + "1,Example " + std::to_string(i) + ",e" + std::to_string(i) + ".ac2\n";
    auto dialog = Open(list);
    const std::vector<std::string> examples = Examples(*dialog);
    // Of 55 matching lines the first 50 are kept, and the entry for an empty worksheet makes 51.
    ASSERT_EQ(examples.size(), 51u);
    EXPECT_EQ(examples.back(), "Example 50");

    std::filesystem::remove(SystemPath("example.cfg"));
    // No group is selected by the test this time, so the type checked at the end must come from
    // the dialog's own starting selection.
    NewWorksheetDialog without(m_frame.get(), PathOf("example.cfg"));
    EXPECT_EQ(Examples(without), std::vector<std::string>{kit::ResourceString(kStrNewEmpty)});
    kit::test::DialogDriver(without).Click(1);
    EXPECT_EQ(without.Result(), 1);
    EXPECT_TRUE(without.ChosenFile().isEmpty());
    EXPECT_NE(without.Type(), 0);
}

TEST_F(NewWorksheetDialogTest, ChosenTemplateLoadsUnderTheNextDefaultNameOnlyOnce) {
    // The program directory is the test directory: the template is found there by its name.
    m_frame.reset();
    // The frame goes first and comes back last, so that no frame exists while the services are
    // exchanged.
    m_services.reset();
    BaseServices::AllowSetUpForTests();
    m_services = std::make_unique<BaseServices>(SystemPath("lumacc3").c_str());
    m_frame = std::make_unique<TestFrame>();
    TestWorksheet* source = AddWorksheet("Template");
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("with blank.ac2"), source), 1);
    m_frame->RemoveWorksheet(source);
    Put("example.cfg", Kind() + "1,Sample,  with blank.ac2 \n");
    m_onDialog = [&](DialogWindow& dialog) {
        // Any other dialog that the command may run is cancelled, so the test cannot hang in it.
        if (!dynamic_cast<NewWorksheetDialog*>(&dialog)) return dialog.EndDlg(0);
        kit::test::DialogDriver driver(dialog);
        driver.Select(10, 1);
        // Row 1 is Sample, after the entry for an empty worksheet. The double click alone takes
        // it; OK is not clicked.
        driver.Activate(12, 1);
    };

    m_frame->Command(kCmdNew);
    ASSERT_EQ(m_frame->WorksheetCount(), 1);
    Worksheet* loaded = m_frame->OpenWorksheetAt(0);
    EXPECT_EQ(std::string(loaded->Title().Text()), "Template");
    // The title comes from the template but the file name does not, so the new worksheet is not
    // tied to the template's file.
    EXPECT_EQ(std::string(loaded->FileName().Text()).substr(0, 4), "Arch");

    // The same choice again gives a second worksheet beside the first: each New adds exactly one.
    m_frame->Command(kCmdNew);
    EXPECT_EQ(m_frame->WorksheetCount(), 2);
}

} // namespace
