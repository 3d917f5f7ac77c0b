// The label printing run and its dialogs: 4049 on a copy with its sub-dialogs 4048, 4051 and
// 4052, the checks before anything is printed, 4050's counts, and a whole run as a user makes it.
#include "LabelFixture.h"

#include "directories/DocumentStoreWorksheet.h"
#include "directories/labels/LabelFieldsDialog.h"
#include "directories/labels/LabelPrintDialog.h"
#include "directories/labels/LabelSessionDialog.h"
#include "directories/labels/LabelSetupDialog.h"
#include "directories/labels/PrintableAreaDialog.h"
#include "kit/base/Alarm.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"

#include <functional>

namespace {

using D = DocumentStoreWorksheet;
using Driver = kit::test::DialogDriver;

// Runs the label command as the menu sends it and plays the user in the dialogs that open on the
// way. Each dialog lands in Drive, which picks the handler a test has set for that kind and
// otherwise cancels. The print dialog comes first and can open the setup, fields and area dialogs
// from inside its own handler; once it is confirmed and the checks pass, the session dialog
// decides whether pages are printed. Tests then compare the layout kept in the store, the messages
// and the recorded pages.
class LabelRunTest : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        // The base SetUp runs first; from here on a test only has to set handlers, as opened
        // dialogs are passed to Drive.
        m_onDialog = [this](DialogWindow& dialog) { Drive(dialog); };
    }
    // Runs the handler given for the dialog's kind; a dialog without one is cancelled.
    void Drive(DialogWindow& dialog) {
        Driver driver(dialog);
        // The handler is taken by reference and looked up when the dialog opens, so a test can
        // replace it between two commands. Button 2 cancels.
        const auto run = [&](std::function<void(Driver&)>& handler) {
            if (handler)
                handler(driver);
            else
                driver.Click(2);
        };
        if (dynamic_cast<LabelPrintDialog*>(&dialog)) return run(onPrint);
        if (dynamic_cast<LabelSetupDialog*>(&dialog)) return run(onSetup);
        if (dynamic_cast<LabelFieldsDialog*>(&dialog)) return run(onFields);
        if (dynamic_cast<PrintableAreaDialog*>(&dialog)) return run(onArea);
        if (dynamic_cast<LabelSessionDialog*>(&dialog)) return run(onSession);
        // A dialog of some other kind is cancelled too, so that an unexpected one cannot hold up
        // the run.
        driver.Click(2);
    }
    // A document store whose lines hold the document numbers.
    DocumentStoreWorksheet* Store(std::vector<const char*> numbers) {
        auto* store = dynamic_cast<DocumentStoreWorksheet*>(NewDirectory(120));
        for (std::size_t i = 0; i < numbers.size(); ++i)
            PutLine(store, static_cast<int>(i), {{D::DocNumberField, numbers[i]}});
        // Filling in the lines is not to count as a change: a later isModified must tell of the
        // label command alone.
        store->SetModified(0);
        return store;
    }
    // Fills in the column and row of the first label and the number of copies, then confirms with
    // button 1.
    static void PrintWith(Driver& d, const char* across, const char* down, const char* copies) {
        d.Type(15, across);
        d.Type(10, down);
        d.Type(20, copies);
        d.Click(1);
    }
    // Gives 1 when the labels were printed and 0 when the run was cancelled or stopped by a check.
    int Labels(DirectoryWorksheet* directory) {
        return directory->MenuCommand(MenuCommandEvt(kCmdLabels1, 0));
    }

    // A handler stays set for later commands until it is replaced. Many capture a test's local
    // variables by reference, so they must not run after the test body has ended.
    std::function<void(Driver&)> onPrint, onSetup, onFields, onArea, onSession;
};

TEST_F(LabelRunTest, CancelChangesNothingAndPrintMarksModifiedEvenWhenTheSessionIsCancelled) {
    DocumentStoreWorksheet* store = Store({"1"});
    const LabelLayout before = store->Layout1();
    // No handler is set yet, so the print dialog is cancelled, and the stored layout has to equal
    // the copy taken before.
    EXPECT_EQ(Labels(store), 0);
    EXPECT_TRUE(store->Layout1() == before);
    EXPECT_EQ(store->isModified(), 0);

    std::vector<std::string> shown;
    onPrint = [&](Driver& d) {
        // Each opening overwrites the list, so the comparison at the end sees the second opening:
        // it shows 1 again although the layout still holds 4 copies.
        shown = {d.Text(15), d.Text(10), d.Text(20)};
        PrintWith(d, "2", "3", "4");
    };
    EXPECT_EQ(Labels(store), 0) << "4050 cancelled";
    // Confirming the print dialog is what stores the layout; cancelling the session dialog
    // afterwards does not take it back.
    EXPECT_EQ(store->isModified(), 1);
    EXPECT_EQ(store->Layout1().Value(Copies), 4);
    EXPECT_EQ(store->Layout1().Value(FirstLabelAcross), 2);
    EXPECT_EQ(Record().pages.size(), 0u);
    EXPECT_EQ(Labels(store), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "1", "1"})) << "reopened it shows 1 again";
}

TEST_F(LabelRunTest, TheSetupDialogKeepsOneSizeAndReadsEveryEntryBack) {
    DocumentStoreWorksheet* store = Store({"1"});
    std::vector<int> checked;
    onSetup = [&](Driver& d) {
        // Choosing one size has to clear the others, which is why the boxes 85 and 80 are read
        // along with 90.
        d.Click(90);
        checked = {d.isChecked(85), d.isChecked(90), d.isChecked(80)};
        // Lengths are typed in centimetres and kept in hundredths: 1.5 becomes 150. Text that is
        // no number is read as 0, as the bottom margin shows.
        d.Type(10, "1.5");
        d.Type(30, "4");
        d.Type(55, "garbage");
        d.Click(70);
        d.Click(1);
    };
    onPrint = [](Driver& d) {
        // Button 110 opens the setup dialog, so onSetup runs to its end within this click. Its
        // entries go into the print dialog's copy and are lost when button 2 cancels that.
        d.Click(110);
        d.Click(2);
    };
    EXPECT_EQ(Labels(store), 0);
    EXPECT_EQ(checked, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(store->Layout1().Value(LabelsAcross), 3) << "4049 cancelled: nothing taken";

    // The same setup entries are made again, but now the print dialog is confirmed and they reach
    // the store.
    onPrint = [](Driver& d) {
        d.Click(110);
        d.Click(1);
    };
    EXPECT_EQ(Labels(store), 0);
    const LabelLayout& layout = store->Layout1();
    EXPECT_EQ(layout.Value(CharSize12), 1);
    EXPECT_EQ(layout.Value(AutomaticCharSize), 0);
    EXPECT_EQ(layout.Value(PageLeftMargin), 150);
    EXPECT_EQ(layout.Value(LabelsAcross), 4);
    EXPECT_EQ(layout.Value(LabelBottomMargin), 0);
    EXPECT_EQ(layout.Value(CentreHorizontally), 0);
}

TEST_F(LabelRunTest, TheFieldsDialogEditsTheListAndShowsTheLabel) {
    DocumentStoreWorksheet* store = Store({"1"});
    store->Layout1().ClearFields();
    std::vector<std::string> view;
    int alarms = -1;
    onFields = [&](Driver& d) {
        // The buttons are pressed first without a selection, and the label view has to stay empty.
        d.Click(40);
        d.Click(60);
        d.Click(70);
        EXPECT_EQ(d.Count(20), 0) << "nothing selected, nothing added";
        // Button 60 adds the selected field and button 70 the selected separator, while activating
        // an entry adds it directly. The five additions make two rows, because the return ends the
        // first.
        d.Select(10, 0);
        d.Click(60);
        d.Select(30, 0);
        d.Click(70);
        d.Activate(10, 1);
        d.Select(30, 1);
        d.Click(70);
        d.Activate(10, 2);
        for (int i = 0; i < d.Count(20); ++i)
            view.push_back(d.Item(20, i));
        EXPECT_EQ(d.Current(20), -1);
        // Five entries are in the list already, so this fills it up to exactly the limit.
        for (int i = 5; i < LabelLayout::kMaxFields; ++i)
            d.Activate(30, 0);
        // The count is reset here so that it holds only the alarm of the one entry too many, which
        // has to be refused.
        kit::ResetAlarmCount();
        d.Activate(30, 0);
        alarms = kit::AlarmCount();
        d.Click(1);
    };
    onPrint = [](Driver& d) {
        d.Click(120);
        d.Click(1);
    };
    EXPECT_EQ(Labels(store), 0);
    EXPECT_EQ(view, (std::vector<std::string>{"DOC_NR<space>CLIENT_NAME<return>", "DOC_NAME"}));
    EXPECT_EQ(alarms, 1);
    EXPECT_EQ(store->Layout1().FieldCount(), LabelLayout::kMaxFields);
    EXPECT_EQ(store->Layout1().FieldCodes().front(), D::DocNumberField);
}

TEST_F(LabelRunTest, TheChecksStopTheRunBeforeAnythingIsPrinted) {
    const struct {
        const char* copies;
        bool clearFields;
        bool emptyLines;
        int message;
    } cases[] = {
        {"0", false, false, kStrLabelCopiesWrong},
        {"x", false, false, kStrLabelCopiesWrong},
        {"1", true, false, kStrNoLabelFields},
        {"1", false, true, kStrNoLabelToPrint},
    };
    int sessions = 0;
    // Counts how often the session dialog opens; a run stopped by a check must never get that far.
    onSession = [&](Driver& d) {
        ++sessions;
        d.Click(2);
    };
    // Copies that are not a number end in the same message as 0 copies. Two lines without any text
    // pass the settings check but give no label, which has a message of its own.
    for (const auto& c : cases) {
        DocumentStoreWorksheet* store =
            Store(c.emptyLines ? std::vector<const char*>{"", ""} : std::vector<const char*>{"1"});
        if (c.clearFields) store->Layout1().ClearFields();
        ClearMessages();
        onPrint = [&](Driver& d) { PrintWith(d, "1", "1", c.copies); };
        EXPECT_EQ(Labels(store), 0);
        EXPECT_TRUE(LastMessageHas(c.message)) << c.message;
        EXPECT_EQ(Messages().size(), 1u);
        // Each case gets a new store, so cleared fields do not carry over into the next one.
        m_frame->CloseWorksheet(store);
    }
    EXPECT_EQ(sessions, 0);
    EXPECT_EQ(Record().pages.size(), 0u);
}

TEST_F(LabelRunTest, TheSessionDialogShowsTheJobsSizesAndCounts) {
    std::vector<const char*> numbers(10, "N");
    DocumentStoreWorksheet* store = Store(numbers);
    std::vector<std::string> shown;
    onPrint = [](Driver& d) { PrintWith(d, "1", "1", "3"); };
    onSession = [&](Driver& d) {
        // The sheet of 21.00 by 29.70 is divided by 3 across and 8 down: 7.00 and 3.71 after
        // rounding. Ten lines in 3 copies are 30 labels, and at 24 a sheet they need 2 pages.
        for (const int id : {10, 20, 30, 40, 50, 60})
            shown.push_back(d.Text(id));
        d.Click(2);
    };
    EXPECT_EQ(Labels(store), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"21.00 cm", "29.70 cm", "7.00 cm", "3.71 cm", "2", "30"}));
    // The session was cancelled, yet the width worked out for it stays in the stored layout.
    EXPECT_EQ(store->Layout1().Value(DeviceLabelWidth), 700) << "the layout keeps the computed sizes";
}

TEST_F(LabelRunTest, AnInvalidDeviceShowsOneErrorBox) {
    DocumentStoreWorksheet* store = Store({"1"});
    m_frame->SetPrintingDevice(nullptr);
    // The fixture's own pointer is cleared as well, so that it agrees with the frame that there is
    // no device.
    m_device = nullptr;
    onPrint = [](Driver& d) { d.Click(1); };
    EXPECT_EQ(Labels(store), 0);
    EXPECT_EQ(Seen(ModalRequest::MessageBox).size(), 1u);
    onPrint = [](Driver& d) {
        d.Click(130);
        d.Click(2);
    };
    onArea = [](Driver& d) {
        d.Click(60);
        d.Click(2);
    };
    EXPECT_EQ(Labels(store), 0);
    // The boxes add up over both runs: one from the label run and one from the guide page button
    // of the area dialog.
    EXPECT_EQ(Seen(ModalRequest::MessageBox).size(), 2u);
}

TEST_F(LabelRunTest, TheAreaDialogPrintsTheGuidePageAndTakesTheLimits) {
    DocumentStoreWorksheet* store = Store({"1"});
    onArea = [](Driver& d) {
        EXPECT_EQ(d.Text(10), "0.50 cm");
        // The guide page is printed at once from inside the dialog, so it appears although the
        // print dialog is cancelled afterwards.
        d.Click(60);
        d.Type(20, "0.3");
        d.Click(1);
    };
    onPrint = [](Driver& d) {
        d.Click(130);
        d.Click(2);
    };
    EXPECT_EQ(Labels(store), 0);
    ASSERT_EQ(Record().pages.size(), 1u);
    EXPECT_EQ(Record().pages[0].Texts(), std::vector<std::string>{"Top"});
    // Printing has to leave the main window enabled again, or the user could not go on working.
    EXPECT_TRUE(m_frame->isEnabled());
    // Only a confirmed print dialog passes the limits on to the store. The 0.3 typed in the area
    // dialog arrives as 30.
    onPrint = [](Driver& d) {
        d.Click(130);
        d.Click(1);
    };
    EXPECT_EQ(Labels(store), 0);
    EXPECT_EQ(store->Layout1().Value(LimitLeft), 30);
}

TEST_F(LabelRunTest, ARunFromTheSelectionsWindowPrintsTheSelectedLinesOnly) {
    DocumentStoreWorksheet* store = Store({"7", "8", "9"});
    PutLine(store, 1, {{D::CodeField, "K"}});
    // Selecting opens the selections table and makes it the active sheet, and the command takes
    // its lines from the active sheet.
    store->SelectByValue(store->MainSheet(), D::CodeField, String("K"));
    ASSERT_EQ(m_frame->ActiveSheet(), store->FindSheetWindow(Worksheet::kSelectionsTableId));
    onPrint = [](Driver& d) { d.Click(1); };
    onSession = [](Driver& d) { d.Click(1); };
    ASSERT_EQ(Labels(store), 1);
    ASSERT_EQ(Record().pages.size(), 1u);
    // The blank after the 8 is the separator before the empty client name. The empty document name
    // gives no row.
    EXPECT_EQ(Record().pages[0].Texts(), std::vector<std::string>{"8 "});
}

// A document store of three lines, labels 3 x 8 from the second label of the third row, two
// copies: six labels in place on one sheet.
TEST_F(LabelRunTest, AWholeRunPrintsTheLabelsInPlace) {
    DocumentStoreWorksheet* store = Store({"7", "8", "9"});
    // This adds to the line and keeps its number, so the first label has two rows and the other
    // two have one each.
    PutLine(store, 0, {{D::ClientNameField, "Smith"}, {D::DocNameField, "Lease"}});
    onPrint = [](Driver& d) { PrintWith(d, "2", "3", "2"); };
    onSession = [](Driver& d) { d.Click(1); };
    ASSERT_EQ(Labels(store), 1);
    ASSERT_EQ(Record().pages.size(), 1u);
    EXPECT_EQ(Record().pages[0].Texts(),
              (std::vector<std::string>{"Lease", "7 Smith", "8 ", "9 ", "Lease", "7 Smith", "8 ", "9 "}));
    // Seven places are skipped and six labels fill places 8 to 13. Place 13 is the first of row 5,
    // whose range down the page is 1434 to 1805.
    const std::vector<kit::test::PrintedItem>& items = Record().pages[0].items;
    // The first label in column 2 of row 3, the last (9, second copy) in column 1 of row 5.
    EXPECT_GE(items.front().from.X(), 700);
    EXPECT_LT(items.front().from.X(), 1400);
    EXPECT_GE(items.front().from.Y(), 2 * 371 - 50);
    EXPECT_LT(items.back().from.X(), 700);
    EXPECT_GE(items.back().from.Y(), 4 * 371 - 50);
    EXPECT_LT(items.back().from.Y(), 5 * 371 - 50);
    EXPECT_TRUE(m_frame->isEnabled());
}

} // namespace
