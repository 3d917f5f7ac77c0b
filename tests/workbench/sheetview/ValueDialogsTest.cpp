// The one-value prompts: initial texts, the limits of the range prompt, the format check, the
// password prompt and the sizable cell value dialog.
#include "core/table/FieldFormat.h"
#include "kit/base/Alarm.h"
#include "kit/base/StringTable.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/CellValueDialog.h"
#include "sheetview/dialogs/FormatValueDialog.h"
#include "sheetview/dialogs/PasswordDialog.h"
#include "sheetview/dialogs/RangeValueDialog.h"
#include "tests/core/ServicesFixture.h"
#include "tests/workbench/sheetview/DialogRun.h"

namespace {

using kit::test::DialogDriver;
using kit::test::ModalRequest;

class ValueDialogsTest : public CalendarTest {
protected:
    // GoogleTest builds a new fixture for each test, so boxes recorded here by one test cannot
    // disturb the box checks of another.
    DialogRun run;
};

TEST_F(ValueDialogsTest, AnInitialNumberIsShownWholeAndZeroAsAnEmptyEntry) {
    // Fractions round to the nearest whole number and halves go away from zero: 12.6 shows 13
    // where truncation would give 12, and -2.5 shows -3 where rounding to even would give -2. Zero
    // stands for "no value yet" and leaves the entry empty.
    const struct {
        long double number;
        const char* shown;
    } cases[] = {{12.6L, "13"}, {0, ""}, {-2.5L, "-3"}, {40, "40"}};
    for (const auto& c : cases) {
        ValueDialog dialog(nullptr, "Lines", c.number);
        std::string shown;
        run.Run(dialog, [&](DialogDriver& d) { shown = d.Text(11); });
        EXPECT_EQ(shown, c.shown) << static_cast<double>(c.number);
    }
}

TEST_F(ValueDialogsTest, OkGivesTheTypedValueAndCancelGivesZero) {
    ValueDialog dialog(nullptr, "Go to line", String("7"));
    std::string prompt;
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          prompt = d.Text(10);
                          // A plain value prompt hides control 12, the line in which the range
                          // prompt shows its limits.
                          EXPECT_FALSE(d.isVisible(12));
                          // Typing replaces the initial "7"; if it were appended, the value below
                          // would read "712.5".
                          d.Type(11, "12.5");
                          d.Click(1);
                      }),
              1);
    EXPECT_EQ(prompt, "Go to line");
    EXPECT_EQ(TextBytes(dialog.Value()), "12.5");
    // 12.5 has an exact binary form, so comparing for equality needs no tolerance.
    EXPECT_EQ(dialog.NumberValue(), 12.5L);
    ValueDialog other(nullptr, "");
    EXPECT_EQ(run.Run(other, [](DialogDriver& d) { d.Click(2); }), 0);
}

// The expected outcome of pressing OK on a text: 1 when the prompt accepts it and closes, 0 when
// it refuses and is still open as the driver's steps end.
struct RangeCase {
    const char* typed;
    int accepted;
};

// Types each text and presses OK; a refused text must leave the dialog open with the text.
void ExpectRange(DialogRun& run, RangeValueDialog& dialog, std::initializer_list<RangeCase> cases) {
    for (const RangeCase& c : cases) {
        // The alarm count is global to the kit, so it is cleared per case; otherwise one alarm
        // would also fail the cases after it.
        kit::ResetAlarmCount();
        std::string kept;
        // The same dialog object is run again for each case, so its limits have to survive a run,
        // whether that ended in acceptance or refusal.
        const int result = run.Run(dialog, [&](DialogDriver& d) {
            d.Type(11, c.typed);
            d.Click(1);
            // Read after the click, so a refusal that cleared or corrected the entry would show up
            // here.
            kept = d.Text(11);
        });
        EXPECT_EQ(result, c.accepted) << c.typed;
        EXPECT_EQ(kept, c.typed);
        EXPECT_EQ(kit::AlarmCount(), 0) << c.typed;
    }
    // Together with the alarm count this pins down a silent refusal: neither a sound nor a message
    // box.
    EXPECT_TRUE(run.boxes.empty());
}

TEST_F(ValueDialogsTest, ANumericRangeAcceptsItsLimitsAndRefusesBeyondThemSilently) {
    RangeValueDialog dialog(nullptr, "Lines", 0.0L);
    dialog.SetNumeric(1);
    dialog.SetLimits(String("-1"), String("37"));
    std::string line;
    run.Run(dialog, [&](DialogDriver& d) {
        EXPECT_TRUE(d.isVisible(12));
        line = d.Text(12);
    });
    EXPECT_EQ(line, "Min :-1  Max :37");
    // Both limits belong to the range: -1 and 37 pass, -2 and 38 do not. The empty text and "abc"
    // pass as well in this range, which includes 0.
    ExpectRange(run, dialog, {{"-1", 1}, {"0", 1}, {"37", 1}, {"-2", 0}, {"38", 0}, {"", 1}, {"abc", 1}});
}

TEST_F(ValueDialogsTest, ATextRangeComparesInTheNationalOrder) {
    RangeValueDialog dialog(nullptr, "Code");
    // Without SetNumeric the limits compare as texts. The empty lower limit refuses nothing, "M"
    // itself is still allowed, and "Mb" is refused because it sorts after its own prefix "M".
    dialog.SetLimits(String(""), String("M"));
    ExpectRange(run, dialog, {{"Mb", 0}, {"L", 1}, {"M", 1}, {"", 1}});
    RangeValueDialog open(nullptr, "Code");
    // An empty upper limit means no limit. Taken as a text it would sort before "zzz" and refuse
    // it.
    open.SetLimits(String(""), String(""));
    ExpectRange(run, open, {{"", 1}, {"zzz", 1}});
}

TEST_F(ValueDialogsTest, ANumericLimitOfZeroIsNoLimit) {
    // A zero limit is left out of the line. The two blanks belong to the Min part, so they remain
    // at the end of "Min :2  " when no Max follows. The limits are shown as whole numbers, rounded
    // like an initial value: -3.4 gives -3 and 99.5 gives 100.
    const struct {
        long double lower, upper;
        const char* line;
    } cases[] = {{0, 5, "Max :5"}, {2, 0, "Min :2  "}, {0, 0, ""}, {-3.4L, 99.5L, "Min :-3  Max :100"}};
    for (const auto& c : cases) {
        RangeValueDialog dialog(nullptr, "Lines", 1.0L);
        dialog.SetNumeric(1);
        dialog.SetLimits(c.lower, c.upper);
        std::string line;
        run.Run(dialog, [&](DialogDriver& d) { line = d.Text(12); });
        EXPECT_EQ(line, c.line);
    }
    RangeValueDialog dialog(nullptr, "Lines", 1.0L);
    dialog.SetNumeric(1);
    // The lower 0 sets no bound, so -100 passes, while 6 still fails against the upper 5.
    dialog.SetLimits(0.0L, 5.0L);
    ExpectRange(run, dialog, {{"-100", 1}, {"6", 0}});
}

TEST_F(ValueDialogsTest, AFormatPromptStoresANationalDateAndExplainsABadOne) {
    // The profile is fixed to month first with slashes, so that "3/5/2026" means 5 March; under a
    // day-first profile the stored value would be different.
    SetProfile("iDate", "0");
    SetProfile("sDate", "/");
    FormatValueDialog dialog(nullptr, "Date");
    dialog.SetFormat(FieldFormat(FieldFormat::Date));
    EXPECT_EQ(run.Run(dialog,
                      [](DialogDriver& d) {
                          d.Type(11, "3/5/2026");
                          d.Click(1);
                      }),
              1);
    // The stored form is year, month and day in digits, independent of the national order used for
    // typing.
    EXPECT_EQ(TextBytes(dialog.StoredValue()), "20260305");
    EXPECT_TRUE(run.boxes.empty());

    FormatValueDialog bad(nullptr, "Date");
    bad.SetFormat(FieldFormat(FieldFormat::Date));
    std::string kept;
    EXPECT_EQ(run.Run(bad,
                      [&](DialogDriver& d) {
                          // April has 30 days, so this text has the right shape but names no real
                          // date.
                          d.Type(11, "4/31/2026");
                          d.Click(1);
                          kept = d.Text(11);
                          // The refused OK left the dialog open, so it is still there to be
                          // cancelled.
                          d.Click(2);
                      }),
              0);
    EXPECT_EQ(kept, "4/31/2026");
    // An assertion that stops the test, since the lines below index the first box.
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].GetKind(), ModalRequest::InformationBox);
    EXPECT_EQ(run.boxes[0].Caption(), "Lumera");
    EXPECT_EQ(run.boxes[0].Text(), kit::ResourceString(FieldFormat::ErrorTextId(ErrorInvalidDate)));
    EXPECT_TRUE(bad.StoredValue().isEmpty());
}

TEST_F(ValueDialogsTest, AFormatPromptKeepsTheFormatsLimits) {
    FieldFormat number(FieldFormat::Number);
    // The limit has to be compared as a number: as texts "9" sorts after "10", and the valid entry
    // would be refused too.
    number.SetUpperLimit(String("10"));
    FormatValueDialog dialog(nullptr, "Copies");
    dialog.SetFormat(number);
    // Both attempts happen in one run. The 11 raises the single box and keeps the prompt open; the
    // 9 then closes it with 1.
    EXPECT_EQ(run.Run(dialog,
                      [](DialogDriver& d) {
                          d.Type(11, "11");
                          d.Click(1);
                          d.Type(11, "9");
                          d.Click(1);
                      }),
              1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].Text(), kit::ResourceString(FieldFormat::ErrorTextId(ErrorAboveUpperLimit)));
    EXPECT_EQ(TextBytes(dialog.StoredValue()), "9");
}

TEST_F(ValueDialogsTest, ThePasswordPromptAcceptsEveryTextAndHandsOutItsOwnCopy) {
    for (const char* typed : {"", "s3cret word"}) {
        PasswordDialog dialog(nullptr, "Password");
        EXPECT_EQ(run.Run(dialog,
                          [&](DialogDriver& d) {
                              d.Type(11, typed);
                              d.Click(1);
                          }),
                  1);
        // Two calls without a change in between must give equal contents in separate buffers, so
        // that a caller who overwrites its copy leaves the others intact. The buffers are compared
        // for the non-empty text alone.
        const String first = dialog.Text();
        const String second = dialog.Text();
        EXPECT_EQ(TextBytes(first), typed);
        if (*typed) {
            EXPECT_NE(first.Text(), second.Text()) << "the copies share a buffer";
        }
    }
    PasswordDialog cancelled(nullptr, "");
    EXPECT_EQ(run.Run(cancelled,
                      [](DialogDriver& d) {
                          d.Type(11, "abc");
                          d.Click(2);
                      }),
              0);
    EXPECT_TRUE(run.boxes.empty());
}

TEST_F(ValueDialogsTest, ACopyOfThePasswordOutlivesTheDialog) {
    String kept;
    {
        PasswordDialog dialog(nullptr, "Password");
        run.Run(dialog, [](DialogDriver& d) {
            d.Type(11, "open sesame");
            d.Click(1);
        });
        kept = dialog.Text();
    }
    EXPECT_EQ(TextBytes(kept), "open sesame");
}

// Where a control lies in the dialog's canvas.
Rectangle PlaceOf(Window& dialog, int id) {
    // The probe reaches an existing control by its id. It also serves for the entry, since nothing
    // but position and size is asked of it.
    PushButton probe(&dialog, id);
    return Rectangle(probe.GetPosition(), probe.GetSize());
}

TEST_F(ValueDialogsTest, EnlargingTheCellValueDialogGrowsTheEntryAndKeepsTheButtonsAtTheBottomLeft) {
    CellValueDialog dialog(nullptr, String("first line"));
    std::string shown;
    Rectangle entryBefore, entryAfter, canvasBefore, canvasAfter;
    Rectangle buttonsBefore[3], buttonsAfter[3];
    const int buttons[3] = {1, 2, 3};
    run.Run(dialog, [&](DialogDriver& d) {
        shown = d.Text(11);
        canvasBefore = dialog.CanvasRect();
        entryBefore = PlaceOf(dialog, 11);
        for (int i = 0; i < 3; ++i)
            buttonsBefore[i] = PlaceOf(dialog, buttons[i]);
        const Dimension size = dialog.GetSize();
        dialog.ChangeSize(Dimension(size.Width() + 120, size.Height() + 80));
        // Lets the pending resize events run, so that the controls are measured in their new
        // places.
        kit::test::ProcessEvents(0);
        canvasAfter = dialog.CanvasRect();
        entryAfter = PlaceOf(dialog, 11);
        for (int i = 0; i < 3; ++i)
            buttonsAfter[i] = PlaceOf(dialog, buttons[i]);
        d.Click(1);
    });
    EXPECT_EQ(shown, "first line");
    EXPECT_EQ(TextBytes(dialog.Text()), "first line");
    // Without a real gain in height the checks below would hold even if no control had been laid
    // out again.
    ASSERT_GT(canvasAfter.Height(), canvasBefore.Height());
    EXPECT_EQ(entryBefore.Left(), 0);
    EXPECT_EQ(entryBefore.Width(), canvasBefore.Width());
    EXPECT_EQ(entryAfter.Left(), 0);
    EXPECT_EQ(entryAfter.Top(), entryBefore.Top());
    EXPECT_EQ(entryAfter.Width(), canvasAfter.Width());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(buttons[i]);
        EXPECT_EQ(buttonsAfter[i].Left(), buttonsBefore[i].Left());
        // The distance from button top to canvas bottom is compared, because the top itself moves
        // down as the canvas grows.
        EXPECT_EQ(canvasAfter.Bottom() - buttonsAfter[i].Top(),
                  canvasBefore.Bottom() - buttonsBefore[i].Top());
    }
    // The gap between the entry and the buttons stays as it was.
    EXPECT_EQ(buttonsAfter[0].Top() - entryAfter.Bottom(), buttonsBefore[0].Top() - entryBefore.Bottom());
}

TEST_F(ValueDialogsTest, TheCellValueDialogCutsToItsLimitAndCancelGivesZero) {
    CellValueDialog dialog(nullptr, String(""));
    dialog.SetTextLimit(5);
    EXPECT_EQ(run.Run(dialog,
                      [](DialogDriver& d) {
                          d.Type(11, "abcdefgh");
                          d.Click(1);
                      }),
              1);
    // Typing beyond the limit is cut rather than refused: of eight letters the first five remain
    // and OK still gives 1.
    EXPECT_EQ(TextBytes(dialog.Text()), "abcde");
    CellValueDialog cancelled(nullptr, String("x"));
    EXPECT_EQ(run.Run(cancelled, [](DialogDriver& d) { d.Click(2); }), 0);
    // Cancel hands out an empty text, not the initial "x".
    EXPECT_TRUE(cancelled.Text().isEmpty());
}

} // namespace
