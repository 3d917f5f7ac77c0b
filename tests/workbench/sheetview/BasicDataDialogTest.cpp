// The basic data dialog's read-back protocol, as the applications' dialogs rely on it, and the
// creation data dialog.
#include "sheetview/dialogs/BasicDataDialog.h"
#include "kit/base/Alarm.h"
#include "kit/base/Resources.h"
#include "kit/gui/ServiceTestSeams.h"
#include "resources/help/HelpIds.h"
#include "tests/core/ServicesFixture.h"
#include "tests/workbench/sheetview/DialogRun.h"

namespace {

using kit::test::DialogDriver;

// Each test gives run a function that plays the user on the open dialog, addressing the controls
// by number: 12 and 14 are the header fields, 1 is OK, 2 is Cancel and 11 the introduction button.
// Run gives 1 when OK closed the dialog and 0 after Cancel; the headers are read from the dialog
// object afterwards.
class BasicDataDialogTest : public CalendarTest {
protected:
    DialogRun run;
};

// An application's dialog that accepts its headers only when header 1 is not empty.
class StrictBasicDataDialog : public BasicDataDialog {
public:
    using BasicDataDialog::BasicDataDialog;
    // Counts the attempts, refused ones included.
    int readBacks = 0;

protected:
    // The base must read first: it brings the typed text into the headers, and Header1 would
    // otherwise still show the old one. Returning 0 keeps the dialog open.
    int ReadBack() override {
        BasicDataDialog::ReadBack();
        ++readBacks;
        return Header1().isEmpty() ? 0 : 1;
    }
};

// The fields are emptied on purpose: the plain dialog accepts empty headers, and they must replace
// the ones set before.
TEST_F(BasicDataDialogTest, OkTakesBothHeadersAsTypedAndCancelLeavesThem) {
    BasicDataDialog dialog(nullptr);
    dialog.SetHeader1(String("Miller Ltd"));
    dialog.SetHeader2(String("2026"));
    // Filled while the dialog is open and compared after it has closed.
    std::string shown1, shown2;
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          shown1 = d.Text(12);
                          shown2 = d.Text(14);
                          d.Type(12, "");
                          d.Type(14, "");
                          d.Click(1);
                      }),
              1);
    EXPECT_EQ(shown1, "Miller Ltd");
    EXPECT_EQ(shown2, "2026");
    EXPECT_TRUE(dialog.Header1().isEmpty());
    EXPECT_TRUE(dialog.Header2().isEmpty());

    // A dialog of its own, so that nothing of the accepted run can pass for the kept header.
    BasicDataDialog cancelled(nullptr);
    cancelled.SetHeader1(String("kept"));
    EXPECT_EQ(run.Run(cancelled,
                      [](DialogDriver& d) {
                          d.Type(12, "changed");
                          d.Click(2);
                      }),
              0);
    EXPECT_EQ(TextBytes(cancelled.Header1()), "kept");
}

// Header 1 starts empty, so the first two OKs are refused with an alarm each. The third, after
// typing, is accepted without one: three read-backs, two alarms.
TEST_F(BasicDataDialogTest, ARefusingReadBackSoundsOneAlarmPerOkAndNeverCloses) {
    StrictBasicDataDialog dialog(nullptr);
    // The count is shared by the whole program, so alarms of earlier tests must be cleared first.
    kit::ResetAlarmCount();
    // Starts at -1, a value the test does not expect, so that a skipped assignment cannot look
    // like the 0 of an open dialog.
    int resultBeforeAccept = -1;
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          d.Click(1);
                          d.Click(1);
                          resultBeforeAccept = dialog.Result();
                          EXPECT_EQ(kit::AlarmCount(), 2);
                          d.Type(12, "Header");
                          d.Click(1);
                      }),
              1);
    EXPECT_EQ(resultBeforeAccept, 0);
    EXPECT_EQ(dialog.readBacks, 3);
    EXPECT_EQ(kit::AlarmCount(), 2);
    EXPECT_EQ(TextBytes(dialog.Header1()), "Header");
}

// An application's basic data template: the two headers, the buttons and an introduction button.
constexpr DialogControl kApplicationControls[] = {
    {12, EntryFieldControl, "", StyleNone, {4, 4, 100, 12}},
    {14, EntryFieldControl, "", StyleNone, {4, 20, 100, 12}},
    {11, PushButtonControl, "~Quick introduction", StyleNone, {4, 36, 100, 14}},
    {1, PushButtonControl, "~OK", StyleDefault, {4, 54, 40, 14}},
    {2, PushButtonControl, "~Cancel", StyleNone, {48, 54, 40, 14}},
    {3, PushButtonControl, "~?", StyleNone, {92, 54, 20, 14}},
};
// 9710 ties three places together: this entry, the id given to the dialog's constructor, and the
// removal from the registry.
constexpr DialogResource kApplicationDialog[] = {
    {9710, "Basic data", DialogFrame, {120, 72}, kApplicationControls}};

TEST_F(BasicDataDialogTest, TheIntroductionButtonShowsItsPanelWithoutClosing) {
    // Has to come before the dialog that names the template is run.
    ResourceRegistry::Instance().Dialogs().Add(kApplicationDialog);
    BasicDataDialog dialog(nullptr, 9710);
    dialog.SetIntroductionHelpId(kHelpMessage);
    int panel = -1, resultAfterIntroduction = -1;
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          EXPECT_TRUE(d.Click(11));
                          panel = kit::test::ShownHelp("Lumhelp.hlp").panel;
                          // Read before OK is clicked: 0 shows that the introduction left the
                          // dialog open.
                          resultAfterIntroduction = dialog.Result();
                          d.Click(1);
                      }),
              1);
    // The registry outlives the test, so the template is taken out again to leave none of it to
    // later tests.
    ResourceRegistry::Instance().Dialogs().Remove(9710);
    EXPECT_EQ(panel, kHelpMessage);
    EXPECT_EQ(resultAfterIntroduction, 0);

    // Template 4024 has no introduction button: binding it is harmless.
    BasicDataDialog plain(nullptr);
    plain.SetIntroductionHelpId(kHelpMessage);
    EXPECT_EQ(run.Run(plain,
                      [](DialogDriver& d) {
                          // Click gives false for a control the template does not have; the OK
                          // after it must still close the dialog with 1.
                          EXPECT_FALSE(d.Click(11));
                          d.Click(1);
                      }),
              1);
}

} // namespace
