// Dialogs from templates: binding by id, plain check boxes and radio buttons, the dialog keys and
// the default button, the template's fixed size, dialogs of a disabled window, text at the
// boundary and modal runs answered by a test.
#include "kit/base/Alarm.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/ComboBox.h"
#include "kit/gui/Edit.h"
#include "kit/gui/ListBox.h"
#include "kit/gui/MessBox.h"
#include "kit/gui/MultiLineEdit.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/RadioButton.h"
#include "kit/gui/StaticText.h"
#include "kit/gui/TestSeams.h"
#include "tests/gui/GuiTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using guitest::RecordingDialog;
using kit::test::DialogDriver;
using kit::test::ModalRequest;

class DialogTest : public ::testing::Test {
protected:
    // The handler is global to the kit and the one set by Run refers to the fixture and to Run's
    // argument, so it must not outlive the test.
    void TearDown() override { kit::test::SetModalHandler(nullptr); }

    // Runs the dialog modally with a handler that drives it.
    void Run(const std::function<void(DialogDriver&)>& drive) {
        // Show calls this handler in place of a modal loop, so the captured references are still
        // alive. A failing ASSERT leaves only the lambda: the run then ends undriven and the test
        // goes on after Show.
        kit::test::SetModalHandler([&](ModalRequest& request) {
            ASSERT_EQ(request.GetKind(), ModalRequest::DialogRun);
            ASSERT_EQ(request.Dialog(), &dialog);
            DialogDriver driver(*request.Dialog());
            drive(driver);
        });
        dialog.Show();
    }

    // The buffer limits this to texts of at most 63 bytes and the NUL.
    std::string Text(const TextControl& control) {
        char buffer[64];
        control.GetText(buffer, sizeof buffer);
        return buffer;
    }

    RecordingDialog dialog{nullptr, 9001, 1};
    // Declared after the dialog because members are built in that order and the driver is
    // constructed from it.
    DialogDriver driver{dialog};
};

TEST_F(DialogTest, AnIdTheTemplateLacksBindsAnInertControl) {
    PushButton cancel(&dialog, 2);
    PushButton help(&dialog, 3);
    EXPECT_TRUE(cancel.isInert());
    EXPECT_FALSE(help.isInert());
    // Calls on an inert control have to be harmless and without effect: it stays invisible even
    // after Show, yet keeps the id it was asked for.
    cancel.SetText("~Cancel");
    cancel.Show();
    cancel.Disable();
    EXPECT_FALSE(cancel.isVisible());
    EXPECT_EQ(cancel.GetId(), 2);
    // Esc still reports control 2, as the bound (inert) object.
    Control* reported = nullptr;
    // Comparing the pointer shows that the event carries the program's own PushButton, not merely
    // the id 2.
    dialog.onClick = [&](const ControlEvt& e) { reported = e.GetControl(); };
    kit::test::PressKey(dialog, VkEsc);
    EXPECT_EQ(reported, &cancel);
}

TEST_F(DialogTest, RadioButtonsAndCheckBoxesStayAsTheProgramSetsThem) {
    RadioButton one(&dialog, 12);
    RadioButton two(&dialog, 13);
    CheckBox box(&dialog, 14);
    // Only the first radio button is set. The clicks on 13 and 14 are reported but switch nothing,
    // because ButtonClick merely records ids other than 1 and 2.
    one.SetCheck(1);
    EXPECT_TRUE(driver.Click(13));
    EXPECT_TRUE(driver.Click(14));
    EXPECT_TRUE(one.GetCheck());
    EXPECT_FALSE(two.GetCheck());
    EXPECT_FALSE(box.GetCheck());
    EXPECT_EQ(dialog.record.clicks, (std::vector<int>{13, 14}));
    two.SetCheck(1); // the dialog switches them itself
    EXPECT_TRUE(one.GetCheck());
    EXPECT_TRUE(two.GetCheck());
}

TEST_F(DialogTest, EscClicksControlTwoAndEnterTheDefaultButton) {
    kit::test::PressKey(dialog, VkEsc);
    kit::test::PressKey(dialog, VkEnter);
    kit::test::PressKey(dialog, VkNumEnter);
    // Esc gives 2, and the main and the numeric Enter key each give 1.
    EXPECT_EQ(dialog.record.clicks, (std::vector<int>{2, 1, 1}));
}

TEST_F(DialogTest, TheDefaultButtonIsDrawnAsSuchAndMovesWhereTheProgramPutsIt) {
    EXPECT_TRUE(driver.isDefault(1));
    EXPECT_FALSE(driver.isDefault(3));
    PushButton help(&dialog, 3);
    help.SetDefault(1);
    EXPECT_FALSE(driver.isDefault(1));
    EXPECT_TRUE(driver.isDefault(3));
    kit::test::PressKey(dialog, VkEnter);
    // Taking the default away does not hand it back to button 1, so the second Enter finds no
    // target and the record holds just the one click on 3.
    help.SetDefault(0);
    EXPECT_FALSE(driver.isDefault(3));
    kit::test::PressKey(dialog, VkEnter); // no default: Enter clicks nothing
    EXPECT_EQ(dialog.record.clicks, std::vector<int>{3});
}

TEST_F(DialogTest, ADialogKeepsItsTemplatesSizeUnlessItHasASizingBorderAndCannotBeMinimised) {
    EXPECT_FALSE(kit::test::CanUserResize(dialog));
    EXPECT_FALSE(kit::test::OffersMinimiseOrMaximise(dialog));
    dialog.ChangeSize(Dimension(400, 300)); // the program still sizes it
    EXPECT_EQ(dialog.GetSize(), Dimension(400, 300));
    // Asked again because a size set by the program must not unlock sizing by the user.
    EXPECT_FALSE(kit::test::CanUserResize(dialog));
    RecordingDialog sizable(nullptr, 9003, 0);
    EXPECT_TRUE(kit::test::CanUserResize(sizable));
}

// A print job disables the frame; its progress dialog's Cancel button must still work.
TEST_F(DialogTest, TheDialogsAndBoxesOfADisabledWindowStayUsable) {
    guitest::RecordingWindow frame;
    frame.Show();
    // Three cases are told apart: a dialog open before the frame is disabled, one opened
    // afterwards, and one the program disabled itself. The last must stay disabled even when the
    // frame is enabled again.
    RecordingDialog before(&frame, 9001, 0);
    RecordingDialog disabledByProgram(&frame, 9001, 0);
    before.Show();
    disabledByProgram.Disable();
    frame.Disable();
    RecordingDialog after(&frame, 9001, 0);
    after.Show();
    EXPECT_FALSE(frame.isEnabled());
    EXPECT_TRUE(DialogDriver(before).Click(1));
    EXPECT_TRUE(DialogDriver(after).Click(1));
    EXPECT_FALSE(DialogDriver(disabledByProgram).Click(1));
    int boxEnabled = -1;
    // Queued beforehand because MessBox blocks until the box is closed; without the close the test
    // would hang. A result of -1 means the timer never ran, 0 that no box was found or that it was
    // disabled.
    QTimer::singleShot(0, [&boxEnabled] {
        QWidget* box = QApplication::activeModalWidget();
        boxEnabled = box && box->isEnabled();
        if (box) box->close();
    });
    kit::MessBox(&frame, "Lumera", "Printing", MessBoxOk); // a real box, closed by the timer
    EXPECT_EQ(boxEnabled, 1);
    frame.Enable();
    EXPECT_FALSE(DialogDriver(disabledByProgram).Click(1));
}

// Pressed as the desktop delivers it, through the shortcut map.
TEST(DialogMnemonicTest, AGroupBoxMnemonicFocusesTheControlThatFollowsIt) {
    RecordingDialog groups(nullptr, 9004, 0);
    ComboBox first(&groups, 21);
    ComboBox second(&groups, 22);
    groups.Show();
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == "Groups") window = top;
    ASSERT_NE(window, nullptr);
    // Qt matches a window's shortcuts only while that window is active.
    QApplication::setActiveWindow(window);
    // Each key press starts from the other combo box, so a mnemonic that does nothing cannot pass.
    first.SetFocus();
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(second.hasFocus());
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(first.hasFocus());
}

// As the desktop's word-breaking texts, which grow downwards from their first row.
TEST(DialogWrapTest, AWordWrappingTextStartsAtTheTopOfItsControl) {
    RecordingDialog wrapping(nullptr, 9005, 0);
    wrapping.Show();
    QLabel* label = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == "Wrapping") label = top->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    const QImage image = label->grab().toImage();
    int firstInked = -1;
    // Finds the topmost row with a pixel darker than mid-grey. The break leaves only the inner
    // loop; the outer one stops because firstInked is no longer negative.
    for (int y = 0; y < image.height() && firstInked < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                firstInked = y;
                break;
            }
    ASSERT_GE(firstInked, 0);
    // In a label 40 rows high the ink must begin in rows 0 to 9; a single line centred vertically
    // would begin lower.
    EXPECT_LT(firstInked, image.height() / 4);
}

TEST_F(DialogTest, EnterInAListBoxReportsTheListNotTheDefaultButton) {
    ListBox list(&dialog, 15);
    list.AddString("a");
    list.SetFocus();
    kit::test::PressKey(dialog, VkEnter);
    // The handler answers 1 by default, which marks the event as handled, so no click on button 1
    // follows.
    EXPECT_EQ(dialog.record.events, (std::vector<EventKind>{EvListBoxClk}));
    EXPECT_EQ(dialog.record.clicks, (std::vector<int>{15}));
}

// A list line without a meaning of its own (the handler leaves the event) is chosen with the
// default button; a focused push button is pressed itself.
TEST_F(DialogTest, EnterPressesTheFocusedButtonOrElseTheDefaultOneFromAnEntryOrAList) {
    Edit entry(&dialog, 11);
    PushButton help(&dialog, 3);
    ListBox list(&dialog, 15);
    list.AddString("a");
    help.SetFocus();
    kit::test::PressKey(dialog, VkEnter);
    entry.SetFocus();
    kit::test::PressKey(dialog, VkEnter);
    // With 0 the list's Enter is recorded as 15 and then passed on to the default button, which
    // adds the final 1 to the expected clicks.
    dialog.listClkResult = 0;
    list.SetFocus();
    kit::test::PressKey(dialog, VkEnter);
    EXPECT_EQ(dialog.record.clicks, (std::vector<int>{3, 1, 15, 1}));
}

TEST(DialogNotesTest, EnterInAMultiLineEntryStartsANewLine) {
    RecordingDialog notes(nullptr, 9006, 1);
    MultiLineEdit text(&notes, 41);
    text.SetText("a");
    text.SetFocus();
    kit::test::PressKey(notes, VkEnter);
    EXPECT_TRUE(notes.record.clicks.empty());
    char buffer[16];
    text.GetText(buffer, sizeof buffer);
    // Only a difference is checked, so the test depends neither on the caret's position nor on how
    // a line break is stored.
    EXPECT_NE(std::string(buffer), "a");
}

// Typing replaces a preset value, as in the desktop's dialogs: the entry that has the focus when
// the dialog opens holds its text selected, and so does one that Tab reaches.
TEST_F(DialogTest, TypingReplacesAnEntrysPresetWhenTheDialogOpensAndWhenTabReachesIt) {
    Edit entry(&dialog, 11);
    PushButton help(&dialog, 3);
    entry.SetText("1");
    entry.SetFocus();
    Run([&](DialogDriver& d) {
        // Lets the events queued by the opening run first, so that the typed key meets the
        // selected preset. Without the selection "1" would become "13" or "31".
        kit::test::ProcessEvents(20);
        kit::test::TypeCharacter(dialog, '3');
        EXPECT_EQ(d.Text(11), "3");
        // The focus has to leave the entry before Tab can reach it again.
        help.SetFocus();
        kit::test::PressKey(dialog, VkTab);
        kit::test::TypeCharacter(dialog, '4');
        EXPECT_EQ(d.Text(11), "4");
        d.Click(1);
    });
    EXPECT_EQ(dialog.Result(), 1);
}

TEST_F(DialogTest, TheUsersChangesReportEventsAndTheProgramsDoNot) {
    Edit entry(&dialog, 11);
    ListBox list(&dialog, 15);
    entry.SetText("set");
    list.AddString("first");
    list.AddString("second");
    list.SetCurrentIndex(1);
    EXPECT_TRUE(dialog.record.events.empty());
    driver.Type(11, "typed"); // a change for each key
    // Six changes for five letters: the old text "set" is replaced, and its removal counts as one.
    EXPECT_EQ(dialog.record.events, std::vector<EventKind>(6, EvEditChange));
    dialog.record.events.clear();
    driver.Select(15, 0);
    driver.Activate(15, 1);
    EXPECT_EQ(dialog.record.events, (std::vector<EventKind>{EvListBoxSel, EvListBoxSel, EvListBoxClk}));
    EXPECT_EQ(Text(entry), "typed");
    EXPECT_EQ(list.GetCurrentIndex(), 1);
}

TEST_F(DialogTest, TextsPassThroughTheInternalCodePage) {
    Edit entry(&dialog, 11);
    StaticText hidden(&dialog, 17);
    ComboBox combo(&dialog, 16);
    entry.SetText("5 \x80 caf\xE9");
    EXPECT_EQ(driver.Text(11), "5 \x80 caf\xE9");
    driver.Type(11, "\xE9t\xE9");
    EXPECT_EQ(Text(entry), "\xE9t\xE9");
    // The length counts bytes of the internal page; the same word takes five in UTF-8.
    EXPECT_EQ(entry.TextLength(), 3u);
    combo.AddString("\xC4pfel");
    EXPECT_EQ(combo.GetString(0), "\xC4pfel");
    hidden.SetText("Min :  ~x");
    EXPECT_EQ(Text(hidden), "Min :  ~x");
    EXPECT_FALSE(driver.isVisible(17));
}

TEST_F(DialogTest, ControlsArePlacedInDialogUnits) {
    // The metrics matter only while the dialog is built and are restored at once for the other
    // tests. The entry's left edge at 96 pixels is 48 units, and the canvas of 320 by 220 pixels
    // is 160 by 110 units.
    kit::test::UseFixedTextMetrics(8, 16); // a unit is 2 pixels across and 2 down
    RecordingDialog placed(nullptr, 9001, 1);
    kit::test::UseFontTextMetrics();
    Edit entry(&placed, 11);
    EXPECT_EQ(entry.WindowRect(), Rectangle(96, 8, 160, 24));
    EXPECT_EQ(placed.CanvasRect(), Rectangle(0, 0, 320, 220));
}

TEST_F(DialogTest, TheModalHandlerAnswersADialogInsteadOfALoop) {
    Edit entry(&dialog, 11);
    // Starts at -1 so that a handler that never ran is not taken for a count of 0. The idle timer
    // is silent during a modal run and counts again after it.
    int idleDuringRun = -1;
    Run([&](DialogDriver& d) {
        guitest::ResetIdleCount();
        kit::test::RunIdleTimer();
        idleDuringRun = guitest::IdleCount();
        d.Type(11, "answer");
        d.Click(1);
    });
    EXPECT_EQ(dialog.Result(), 1);
    EXPECT_EQ(Text(entry), "answer");
    EXPECT_EQ(idleDuringRun, 0);
    EXPECT_FALSE(dialog.isVisible());
    kit::test::RunIdleTimer();
    EXPECT_EQ(guitest::IdleCount(), 1);
}

TEST_F(DialogTest, ADialogThatStaysOpenReportsResultZeroWhenTheRunEnds) {
    // A set onClick replaces the recorder's own ending, so EndDlg is not called for button 1.
    dialog.onClick = [](const ControlEvt&) {}; // ignores every button
    Run([](DialogDriver& d) { d.Click(1); });
    EXPECT_EQ(dialog.Result(), 0);
    EXPECT_EQ(dialog.record.clicks, (std::vector<int>{1}));
}

TEST_F(DialogTest, AMissingTemplateGivesAnEmptyDialog) {
    RecordingDialog missing(nullptr, 4711, 0);
    EXPECT_FALSE(missing.isValid());
    PushButton ok(&missing, 1);
    // Without a template even control 1 binds inert, and a click on it reports failure instead of
    // crashing.
    EXPECT_TRUE(ok.isInert());
    DialogDriver d(missing);
    EXPECT_FALSE(d.Click(1));
}

} // namespace
