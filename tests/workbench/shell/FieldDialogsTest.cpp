// The display columns and basic field data dialogs driven as the user would: the national date
// letters of a date format, the protected box of a fixed protection, the numbers read from the
// entries, a new field's name and the disabled values of a system field.
#include "../../core/ServicesFixture.h"
#include "../sheetview/DialogRun.h"

#include "kit/base/StringTable.h"
#include "kit/gui/AppWindow.h"
#include "resources/strings/PanelStrings.h"
#include "resources/strings/StringIds.h"
#include "shell/dialogs/ColumnDisplayDialog.h"
#include "shell/dialogs/FieldDataDialog.h"

#include <climits>

namespace {

using kit::test::DialogDriver;

// The initials of these words, J, M and T, take the place of y, m and d in the format the dialog
// shows.
const kit::StringEntry kNationalLetters[] = {
    {kStrYearLetter, "Jahr"}, {kStrMonthLetter, "Monat"}, {kStrDayLetter, "Tag"}};

class FieldDialogsTest : public ServicesTest {
protected:
    void TearDown() override {
        RegisterPanelStrings(); // the program's own date letters again
        ServicesTest::TearDown();
    }
    // The format is held in the stored letters d, m and y, whatever the national ones are. The
    // width of 250 is in hundredths of a centimetre.
    static Column DateColumn() {
        Column column("booked", 3, FieldFormat(FieldFormat::Date), 250);
        column.SetFormat(String("dd.mm.yyyy"));
        return column;
    }

    AppWindow m_parent;
    DialogRun m_run;
};

TEST_F(FieldDialogsTest, DateFormatShowsTheNationalLettersAndComesBackStored) {
    // The program's own letters come first, because the registered national ones stay in force
    // until TearDown.
    for (const bool national : {false, true}) {
        if (national) kit::RegisterStrings(kNationalLetters);
        ColumnDisplayDialog dialog(&m_parent, DateColumn());
        std::string shown;
        EXPECT_EQ(m_run.Run(dialog,
                            [&](DialogDriver& d) {
                                shown = d.Text(17);
                                d.Click(1);
                            }),
                  1);
        EXPECT_EQ(shown, national ? "TT.MM.JJJJ" : "dd.mm.yyyy");
        // The dialog has to translate back on OK: "TT.MM.JJJJ" on screen still returns
        // "dd.mm.yyyy", so national letters never reach the column.
        EXPECT_EQ(TextBytes(dialog.GetColumn().Format()), "dd.mm.yyyy");
    }
}

TEST_F(FieldDialogsTest, DisplayDialogReadsItsControlsButNotTheName) {
    Column column = DateColumn();
    // A fixed protection disables box 23, so the user cannot lift it; the column read back is
    // still protected.
    column.SetProtectionFixed(1);
    ColumnDisplayDialog dialog(&m_parent, column);
    int protectedEnabled = -1;
    m_run.Run(dialog, [&](DialogDriver& d) {
        protectedEnabled = d.isEnabled(23);
        // Typed to show that it has no effect: the name read back is still BOOKED, while the
        // heading typed into 13 is taken.
        d.Type(11, "OTHER");
        d.Type(13, "Booked on");
        d.Select(21, 2);
        d.Click(22);
        d.Click(24);
        d.Click(1);
    });
    EXPECT_EQ(protectedEnabled, 0);
    const Column read = dialog.GetColumn();
    EXPECT_EQ(TextBytes(read.Name()), "BOOKED");
    EXPECT_EQ(TextBytes(read.Heading()), "Booked on");
    EXPECT_EQ(read.Alignment(), 2);
    EXPECT_EQ(read.isLineBreak(), 1);
    EXPECT_EQ(read.isVisible(), 0);
    EXPECT_EQ(read.isProtected(), 1);
    // The width entry was not touched, so converting the width to text and back must not change
    // it.
    EXPECT_EQ(read.Width(), column.Width());
}

// A negative width laid the columns out to the left of their start; a huge one let the pixel
// widths of a view overflow.
TEST_F(FieldDialogsTest, DisplayDialogTakesOnlyWidthsFromZeroToAHundredCentimetres) {
    // Widths are typed in centimetres and stored in hundredths, so "2.5" becomes 250 and the upper
    // limit "100" becomes 10000.
    struct Case {
        const char* typed;
        int width; // -1: refused
    };
    // -0.01 and 100.01 lie just one stored unit outside the range, while 0 and 100 themselves are
    // allowed.
    const Case cases[] = {{"-5", -1}, {"-0.01", -1}, {"100.01", -1}, {"1e30", -1},
                          {"0", 0},   {"2.5", 250},  {"100", 10000}};
    for (const Case& c : cases) {
        ColumnDisplayDialog dialog(&m_parent, DateColumn());
        // A recorder for each case, so that the box count below belongs to this text alone.
        DialogRun run;
        const int result = run.Run(dialog, [&](DialogDriver& d) {
            d.Type(19, c.typed);
            d.Click(1);
            // A refused width leaves the dialog open without the result 1; Cancel then ends it,
            // which gives the 0 expected below.
            if (dialog.Result() != 1) d.Click(2);
        });
        if (c.width < 0) {
            EXPECT_EQ(result, 0) << c.typed;
            ASSERT_EQ(run.boxes.size(), 1u) << c.typed;
            EXPECT_EQ(run.boxes[0].Text(), "Column width: from 0 to 100 cm");
            continue;
        }
        EXPECT_EQ(result, 1) << c.typed;
        EXPECT_TRUE(run.boxes.empty()) << c.typed;
        EXPECT_EQ(dialog.GetColumn().Width(), c.width) << c.typed;
    }
}

TEST_F(FieldDialogsTest, LengthsAndDecimalsAreWholeNumbersWithinInt) {
    struct Case {
        const char* typed;
        int value;
    };
    // Fractions are cut towards zero, 12.9 to 12 and -7.8 to -7, unlike the rounding of the value
    // prompts. A text without a number counts as 0. Numbers beyond int stop at its limits, since a
    // plain conversion of such a value is undefined in C++.
    const Case cases[] = {{"12.9", 12},       {"", 0},     {"abc", 0}, {"1e30", INT_MAX},
                          {"-1e30", INT_MIN}, {"-7.8", -7}};
    for (const Case& c : cases) {
        FieldDataDialog dialog(&m_parent, Column("price", 2, FieldFormat(FieldFormat::Amount), 300), 0);
        m_run.Run(dialog, [&](DialogDriver& d) {
            // Both length entries get the same text, so one expected value checks the maximum and
            // the minimum.
            d.Type(15, c.typed);
            d.Type(17, c.typed);
            d.Click(1);
        });
        const FieldFormat format = dialog.GetColumn().GetFieldFormat();
        EXPECT_EQ(format.MaxLength(), c.value) << c.typed;
        EXPECT_EQ(format.MinLength(), c.value) << c.typed;
    }
    FieldDataDialog dialog(&m_parent, Column("price", 2, FieldFormat(FieldFormat::Amount), 300), 0);
    m_run.Run(dialog, [](DialogDriver& d) {
        // An emptied decimals entry reads as 0 as well.
        d.Type(23, "");
        d.Click(1);
    });
    EXPECT_EQ(dialog.GetColumn().GetFieldFormat().Decimals(), 0);
}

TEST_F(FieldDialogsTest, NewFieldTakesTheTypedNameAsHeadingAndDescription) {
    FieldDataDialog dialog(&m_parent, Column("", 130, FieldFormat(FieldFormat::Text), 300), 1);
    std::string types;
    m_run.Run(dialog, [&](DialogDriver& d) {
        // Joining the entries with a separator checks their number, order and wording at once.
        for (int i = 0; i < d.Count(12); ++i)
            types += d.Item(12, i) + "|";
        d.Type(11, "Price list");
        // The index counts from 0: Text, Number, Amount, Date, so 4 picks Time.
        d.Select(12, 4);
        d.Click(24);
        d.Click(1);
    });
    EXPECT_EQ(types, "Text|Number|Amount|Date|Time|True/ False|");
    const Column read = dialog.GetColumn();
    // The name is put into capitals with an underscore for the blank, whereas heading and
    // description keep the text as typed.
    EXPECT_EQ(TextBytes(read.Name()), "PRICE_LIST");
    EXPECT_EQ(TextBytes(read.Heading()), "Price list");
    EXPECT_EQ(TextBytes(read.Description()), "Price list");
    EXPECT_EQ(read.GetFieldFormat().Type(), FieldFormat::Time);
    EXPECT_EQ(read.GetFieldFormat().Capitals(), 1);
}

TEST_F(FieldDialogsTest, SystemFieldValuesAreDisabledUnlessNew) {
    Column system("code", 1, FieldFormat(FieldFormat::Text), 300);
    system.SetSystem(1);
    system.SetHeading(String("Code"));
    for (const int isNew : {0, 1}) {
        FieldDataDialog dialog(&m_parent, system, isNew);
        std::vector<int> enabled;
        m_run.Run(dialog, [&](DialogDriver& d) {
            for (const int id : {11, 12, 15, 17, 19, 21, 23, 24})
                enabled.push_back(d.isEnabled(id));
            d.Click(1);
        });
        // The first id is the name entry. It opens for a new field, while the other controls of a
        // system field stay disabled even then.
        EXPECT_EQ(enabled, std::vector<int>({isNew, 0, 0, 0, 0, 0, 0, 0})) << isNew;
        // The checks below need a field that already exists: OK must hand back its name, heading
        // and format unchanged although their controls are disabled.
        if (isNew) continue;
        const Column read = dialog.GetColumn();
        EXPECT_EQ(TextBytes(read.Name()), "CODE");
        EXPECT_EQ(TextBytes(read.Heading()), "Code");
        EXPECT_TRUE(read.GetFieldFormat() == system.GetFieldFormat());
    }
}

} // namespace
