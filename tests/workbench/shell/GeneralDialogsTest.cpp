// The shell's general dialogs driven as the user would: help from "~?", how the dialog base ends
// a dialog on OK and Cancel, the message dialog's results, the rounding dialog with national separators, the
// banner and the information box.
#include "../../core/ServicesFixture.h"
#include "../sheetview/DialogRun.h"

#include "kit/gui/AppWindow.h"
#include "kit/gui/ServiceTestSeams.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/dialogs/MessageDialog.h"
#include "shell/dialogs/RoundUpDialog.h"
#include "shell/windows/InfoBanner.h"

#include <vector>

namespace {

using kit::test::DialogDriver;

// Each test makes its dialogs with m_parent as owner. m_run runs one, passes a driver to the given
// function for the clicks, and returns the dialog's result.
class GeneralDialogsTest : public ServicesTest {
protected:
    AppWindow m_parent;
    DialogRun m_run;
};

// A dialog on the value prompt's template whose OK gets a fixed answer; it counts the questions
// and notes, click by click, whether the base took the button (1) or left it to the dialog (0).
class AnsweringDialog : public AppDialog {
public:
    // The answer is fixed for the dialog's life: 1 accepts an OK, 0 refuses it and keeps the
    // dialog open.
    AnsweringDialog(Window* parent, int answer) : AppDialog(parent, kDlgValue, 1), m_answer(answer) {}

    int asked = 0;
    std::vector<int> taken;

protected:
    long ButtonClick(const ControlEvt& event) override {
        AppDialog::ButtonClick(event);
        // The function passed in runs only for OK, so asked stays 0 on Cancel and help. A refused
        // OK still counts as taken: the base has dealt with the button although the dialog goes
        // on.
        taken.push_back(EndOnOkOrCancel(event, [this] {
            ++asked;
            return m_answer;
        }));
        return 1;
    }

private:
    int m_answer;
};

TEST_F(GeneralDialogsTest, OkEndsWithOneOnlyWhenAcceptedAndCancelEndsWithZeroWithoutAsking) {
    struct Case {
        const char* name;
        int answer;
        std::vector<int> clicks;
        int asked;
        std::vector<int> taken;
        std::vector<int> resultAfter;
    };
    // Button 1 is OK, 2 is Cancel and 3 is help. In "refused OK, then Cancel" the question is put
    // once, both clicks are taken, and the result is 0 after each: first because nothing has ended
    // the dialog, then because Cancel did. In "help, then OK" the first click is left to the
    // dialog, hence the 0 in taken.
    const Case cases[] = {
        {"accepted OK", 1, {1}, 1, {1}, {1}},
        {"refused OK, then Cancel", 0, {1, 2}, 1, {1, 1}, {0, 0}},
        {"Cancel", 1, {2}, 0, {1}, {0}},
        {"help, then OK", 1, {3, 1}, 1, {0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, as its counters are never set back.
        AnsweringDialog dialog(&m_parent, c.answer);
        std::vector<int> resultAfter;
        // The result of the run must equal the result after the last click, so a case needs at
        // least one entry in resultAfter.
        EXPECT_EQ(m_run.Run(dialog,
                            [&](DialogDriver& d) {
                                for (int id : c.clicks) {
                                    d.Click(id);
                                    resultAfter.push_back(dialog.Result());
                                }
                            }),
                  c.resultAfter.back());
        EXPECT_EQ(dialog.asked, c.asked);
        EXPECT_EQ(dialog.taken, c.taken);
        EXPECT_EQ(resultAfter, c.resultAfter);
    }
}

TEST_F(GeneralDialogsTest, HelpShowsTheDialogsPanelAndTheDialogStaysOpen) {
    RoundUpDialog rounding(&m_parent, RoundUp());
    int stillOpen = 0;
    EXPECT_EQ(m_run.Run(rounding,
                        [&](DialogDriver& d) {
                            d.Click(3);
                            EXPECT_EQ(kit::test::ShownHelp("Lumhelp.hlp").panel, 0); // the index
                            // Visibility is noted while the dialog runs; after the Cancel below it
                            // would no longer tell whether help had closed the dialog.
                            stillOpen = d.isVisible(11);
                            d.Click(2);
                        }),
              0);
    EXPECT_EQ(stillOpen, 1);
    // The second dialog has a help panel of its own, which shows that the index above is what a
    // dialog without one gets.
    MessageDialog message(&m_parent, String("Text"));
    m_run.Run(message, [](DialogDriver& d) {
        d.Click(3);
        EXPECT_EQ(kit::test::ShownHelp("Lumhelp.hlp").panel, kHelpMessage);
        d.Click(1);
    });
}

TEST_F(GeneralDialogsTest, TheMessageDialogGivesTenOnlyForDoNotWarn) {
    struct Case {
        int button;
        int result;
    };
    // OK and Cancel both give 0 here, unlike in the dialogs where OK gives 1. A caller has to
    // compare with 10 and must not treat 0 as a cancel.
    for (const Case c : {Case{1, 0}, Case{11, 10}, Case{2, 0}}) {
        MessageDialog dialog(&m_parent, String("Disk full"));
        std::string shown;
        EXPECT_EQ(m_run.Run(dialog,
                            [&](DialogDriver& d) {
                                // The text is read during the run and compared after it, since the
                                // function only has the driver while the dialog is open.
                                shown = d.Text(10);
                                d.Click(c.button);
                            }),
                  c.result)
            << c.button;
        EXPECT_EQ(shown, "Disk full");
    }
}

TEST_F(GeneralDialogsTest, TheRoundingDialogUsesTheNationalDecimalSeparator) {
    // The separator is set before the dialog is made, so that the first text it shows already has
    // the comma.
    SetProfile("sDecimal", ",");
    RoundUp rounding;
    rounding.SetUnit(0.05L);
    rounding.SetMode(2);
    RoundUpDialog dialog(&m_parent, rounding);
    EXPECT_EQ(m_run.Run(dialog,
                        [](DialogDriver& d) {
                            EXPECT_EQ(d.Text(11), "0,05");
                            // The radio buttons stand for the mode: 14 is checked for mode 2, and
                            // choosing 12 gives mode 0 at the end.
                            EXPECT_EQ(d.isChecked(14), 1);
                            EXPECT_EQ(d.isChecked(12), 0);
                            d.Click(12); // the dialog switches its radio buttons itself
                            EXPECT_EQ(d.isChecked(12), 1);
                            EXPECT_EQ(d.isChecked(14), 0);
                            d.Type(11, "0,10");
                            d.Click(1);
                        }),
              1);
    // This is an exact comparison in long double. A value that had passed through double on the
    // way would differ from 0.1L wherever long double is the wider type.
    EXPECT_EQ(dialog.Rounding().Unit(), 0.1L);
    EXPECT_EQ(dialog.Rounding().Mode(), 0);
}

TEST_F(GeneralDialogsTest, CancelKeepsTheSettingAndANonNumberGivesUnitZero) {
    RoundUp rounding;
    rounding.SetUnit(0.5L);
    rounding.SetMode(1);
    RoundUpDialog cancelled(&m_parent, rounding);
    EXPECT_EQ(m_run.Run(cancelled,
                        [](DialogDriver& d) {
                            // The typed 7 must not reach Rounding(), which still gives 0.5 after
                            // the Cancel.
                            d.Type(11, "7");
                            d.Click(2);
                        }),
              0);
    EXPECT_EQ(cancelled.Rounding().Unit(), 0.5L);
    RoundUpDialog typed(&m_parent, rounding);
    EXPECT_EQ(m_run.Run(typed,
                        [](DialogDriver& d) {
                            // Text that is no number does not stop OK: the dialog ends with 1 and
                            // the unit is 0, while the mode stays 1. Code that uses the setting
                            // has to expect a unit of 0.
                            d.Type(11, "abc");
                            d.Click(1);
                        }),
              1);
    EXPECT_EQ(typed.Rounding().Unit(), 0.0L);
    EXPECT_EQ(typed.Rounding().Mode(), 1);
}

TEST_F(GeneralDialogsTest, TheBannerEndsOnAnyKeyAndDrawsItsPictureInTheLeftThird) {
    InfoBanner banner(&m_parent, 1);
    EXPECT_EQ(m_run.Run(banner,
                        [&](DialogDriver& d) {
                            // The banner hides its OK button, so a key is the way to end it; the
                            // result is 1, the same as for OK.
                            EXPECT_EQ(d.isVisible(1), 0);
                            kit::test::PressKey(banner, 'A');
                        }),
              1);
    // Both sides are whole pixels: a canvas 500 wide gives a picture 166 wide.
    EXPECT_EQ(banner.PicturePlace().Width(), banner.CanvasRect().Width() / 3);
    InfoDialog info(&m_parent);
    EXPECT_EQ(m_run.Run(info, [](DialogDriver& d) { d.Click(1); }), 1);
}

// The start-up banner is a frameless panel centred over its owner, and centred on the screen's
// free area over an owner that is maximised (its geometry may still be the restored one).
TEST_F(GeneralDialogsTest, TheBannerIsAFramelessPanelCentredOverItsOwner) {
    m_parent.ChangePosition(Point(100, 80));
    m_parent.ChangeSize(Dimension(600, 400));
    m_parent.Show();
    InfoBanner banner(&m_parent, 0);
    // Shown rather than run, so the test goes on at once and can measure the banner while it is on
    // the screen.
    banner.Show(ShowNormal);
    EXPECT_EQ(kit::test::HasWindowFrame(banner), 0);
    const Rectangle owner = kit::test::ScreenPlace(m_parent);
    const Rectangle place = kit::test::ScreenPlace(banner);
    // The halves are cut to whole pixels, so an odd width or height can move a centre by one;
    // hence the tolerance of 1.
    EXPECT_NEAR(place.Left() + place.Width() / 2, owner.Left() + owner.Width() / 2, 1);
    EXPECT_NEAR(place.Top() + place.Height() / 2, owner.Top() + owner.Height() / 2, 1);
    // The owner is checked too, to show that the missing frame belongs to the banner and is not
    // the answer for every window.
    EXPECT_EQ(kit::test::HasWindowFrame(m_parent), 1);
}

} // namespace
