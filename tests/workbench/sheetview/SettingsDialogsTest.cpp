// The dialogs that edit a copy of a settings record: import and export, page layout, basic
// setup.
#include "core/files/ExchangeFile.h"
#include "kit/base/Alarm.h"
#include "kit/gui/FileDialog.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/ImportExportDialog.h"
#include "sheetview/dialogs/SetupDialog.h"
#include "sheetview/printing/PageLayoutDialog.h"
#include "tests/core/ServicesFixture.h"
#include "tests/workbench/sheetview/DialogRun.h"

namespace {

using kit::test::DialogDriver;
using kit::test::ModalRequest;

// Common base of the dialog tests. A test builds a settings record, gives it to a dialog and lets
// run.Run drive that dialog through a callback, which reads and changes controls by their number.
// Once Run returns, the test compares the record the dialog hands back. Clicking control 1
// accepts, and Run returns 1 if the values pass; clicking control 2 cancels and gives 0. Boxes
// opened meanwhile are collected in run.boxes.
class SettingsDialogsTest : public CalendarTest {
protected:
    DialogRun run;
};

// charset and selected are 0/1 flags. The first test sets both to 1, so a dialog that dropped the
// value of a hidden box would hand back 0 and be noticed.
ExchangeSettings Exchange(const char* name, int format, int charset, int selected) {
    ExchangeSettings settings;
    settings.SetFileName(String(name));
    settings.SetFormat(format);
    settings.SetFileCharset(charset);
    settings.SetSelectedLinesOnly(selected);
    return settings;
}

// One dialog class serves both directions and starts as import; SetExportMode switches it. The box
// for selected lines (15) shows in export alone, the character-set box (16) in neither, yet both
// flags must survive the round trip.
TEST_F(SettingsDialogsTest, ImportAndExportShowTheirOwnCaptionBoxAndHelp) {
    const struct {
        int exportMode;
        const char* caption;
        int selectedBoxVisible;
    } modes[] = {{0, "Import data", 0}, {1, "Data export", 1}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.caption);
        ImportExportDialog dialog(nullptr, Exchange("lines.txt", 3, 1, 1));
        if (m.exportMode) dialog.SetExportMode();
        // -1 is neither hidden nor visible, so the checks below also fail if the callback did not
        // run.
        int selectedVisible = -1, charsetVisible = -1;
        std::string name, format;
        EXPECT_EQ(run.Run(dialog,
                          [&](DialogDriver& d) {
                              selectedVisible = d.isVisible(15);
                              charsetVisible = d.isVisible(16);
                              name = d.Text(11);
                              // Compares by the text of the current list entry, so the test does
                              // not depend on how list positions map to format numbers.
                              format = d.Item(13, d.Current(13));
                              d.Click(1);
                          }),
                  1);
        EXPECT_EQ(dialog.GetCaption(), m.caption);
        EXPECT_EQ(dialog.HelpId(), m.exportMode ? kHelpExport : kHelpImport);
        EXPECT_EQ(selectedVisible, m.selectedBoxVisible);
        EXPECT_EQ(charsetVisible, 0);
        EXPECT_EQ(name, "lines.txt");
        EXPECT_EQ(format, TextBytes(ExchangeFile::FormatName(3)));
        const ExchangeSettings back = dialog.Settings();
        EXPECT_EQ(back.Format(), 3);
        EXPECT_EQ(back.isFileCharset(), 1) << "the hidden character-set flag comes back as given";
        EXPECT_EQ(back.isSelectedLinesOnly(), 1);
    }
}

// Export mode is set because box 15 is visible there.
TEST_F(SettingsDialogsTest, TheImportDialogReadsBackWhatTheUserChose) {
    ImportExportDialog dialog(nullptr, Exchange("", 0, 0, 0));
    dialog.SetExportMode();
    int firstSelected = -1;
    run.Run(dialog, [&](DialogDriver& d) {
        firstSelected = d.Current(13);
        // The box starts at 0, so three clicks give 1, 0, 1. The odd number proves that the clicks
        // toggle it rather than just set it.
        d.Click(15);
        d.Click(15);
        d.Click(15);
        d.Type(11, "/tmp/out.csv");
        d.Click(1);
    });
    EXPECT_EQ(firstSelected, 0) << "format 0 selects the first format";
    const ExchangeSettings back = dialog.Settings();
    // Format 0 went in, but the list has its first entry selected, and that entry reads back as
    // format 1.
    EXPECT_EQ(back.Format(), 1);
    EXPECT_EQ(back.isSelectedLinesOnly(), 1);
    EXPECT_EQ(TextBytes(back.FileName()), "/tmp/out.csv");
    EXPECT_EQ(back.isFileCharset(), 0);
}

// Button 14 opens a file box that run.fileName answers; an empty answer means the user cancelled.
// The name field is read after the browse, and the dialog itself is then cancelled, hence the
// result 0.
TEST_F(SettingsDialogsTest, BrowseTakesTheChosenFileAndACancelledOneKeepsTheName) {
    const struct {
        int exportMode;
        const char* chosen;
        const char* name;
        ModalRequest::Kind kind;
    } cases[] = {
        {0, "/data/in.txt", "/data/in.txt", ModalRequest::OpenFile},
        {0, "", "old.txt", ModalRequest::OpenFile},
        {1, "/data/out.txt", "/data/out.txt", ModalRequest::SaveFile},
        {1, "", "old.txt", ModalRequest::SaveFile},
    };
    for (const auto& c : cases) {
        ImportExportDialog dialog(nullptr, Exchange("old.txt", 2, 0, 0));
        if (c.exportMode) dialog.SetExportMode();
        // run serves all four cases, so the file box of the previous case has to go before the
        // count of one below can hold.
        run.boxes.clear();
        run.fileName = c.chosen;
        std::string name;
        EXPECT_EQ(run.Run(dialog,
                          [&](DialogDriver& d) {
                              d.Click(14);
                              name = d.Text(11);
                              d.Click(2);
                          }),
                  0);
        EXPECT_EQ(name, c.name);
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].GetKind(), c.kind);
        EXPECT_EQ(run.boxes[0].Filter(), "*.*");
        EXPECT_EQ(run.boxes[0].Text(), "") << "no initial name";
    }
}

// On the desktop "*.*" would match only names containing a dot, so that one filter is widened to
// "*" while a real extension passes unchanged.
TEST_F(SettingsDialogsTest, TheEveryFileFilterShowsNamesWithoutADot) {
    EXPECT_EQ(FileDialog::DesktopFilter("*.*"), "*");
    EXPECT_EQ(FileDialog::DesktopFilter("*.ac2"), "*.ac2");
}

// Each side gets its own value, margin + side: 250 gives 250 on the left and 251 on the right. A
// dialog that mixed up two sides would therefore be caught. The grid is on and text 2 is fixed.
PageLayout Layout(int margin, const char* text1, const char* text3) {
    PageLayout layout;
    for (int side = 0; side < PageLayout::SideCount; ++side)
        layout.SetMargin(side, margin + side);
    layout.SetText(1, String(text1));
    layout.SetText(2, String("right"));
    layout.SetText(3, String(text3));
    layout.SetPrinted(PageLayout::Grid, 1);
    return layout;
}

// Margins are whole hundredths of a centimetre, so 250 shows as "2.50 cm". Even with "." set as
// the thousands separator, "1.5" reads as 150. A trailing unit is ignored, "1.237" is 123.7 and
// rounds to 124, and text without a number gives 0.
TEST_F(SettingsDialogsTest, MarginsAreShownInCentimetresAndReadInEitherSeparator) {
    SetProfile("sDecimal", ",");
    SetProfile("sThousand", ".");
    const struct {
        const char* typed;
        int read;
    } cases[] = {{"1,5", 150}, {"1.5", 150}, {"2.50 cm", 250}, {"1.237", 124}, {"abc", 0}, {"", 0}};
    for (const auto& c : cases) {
        PageLayoutDialog dialog(nullptr, Layout(250, "t1", "t3"));
        std::string shown;
        run.Run(dialog, [&](DialogDriver& d) {
            shown = d.Text(16);
            d.Type(16, c.typed);
            d.Click(1);
        });
        EXPECT_EQ(shown, "2.50 cm");
        EXPECT_EQ(dialog.Layout().Margin(PageLayout::LeftMargin), c.read) << c.typed;
        // The right margin was not typed into, so it must come back without a change from the
        // rounding or the unit text.
        EXPECT_EQ(dialog.Layout().Margin(PageLayout::RightMargin), 251);
    }
}

// Without a call to SetStandard the dialog hides the header fields and button 44. Texts 1 and 3
// have to pass through unchanged although the user cannot see them here.
TEST_F(SettingsDialogsTest, TheBasicLayoutHasNoHeadersAndKeepsTheOtherTexts) {
    PageLayoutDialog dialog(nullptr, Layout(100, "t1", "t3"));
    int headersVisible = -1, standardVisible = -1;
    run.Run(dialog, [&](DialogDriver& d) {
        headersVisible = d.isVisible(11) || d.isVisible(13);
        EXPECT_EQ(kit::test::LabelsOfHiddenControls(dialog), std::vector<std::string>());
        standardVisible = d.isVisible(44);
        d.Click(42); // grid off
        d.Click(41); // line numbers on
        d.Click(1);
    });
    EXPECT_EQ(headersVisible, 0);
    EXPECT_EQ(standardVisible, 0);
    const PageLayout& back = dialog.Layout();
    EXPECT_EQ(TextBytes(back.Text(1)), "t1");
    EXPECT_EQ(TextBytes(back.Text(3)), "t3");
    EXPECT_FALSE(back.isPrinted(PageLayout::Grid));
    EXPECT_TRUE(back.isPrinted(PageLayout::LineNumbers));
}

// SetStandard brings out the header fields, and button 44 then loads the standard layout over what
// the dialog shows. The two typed header texts survive; the typed margin and the standard's other
// texts do not, so text 3 ends as "std3".
TEST_F(SettingsDialogsTest, StandardValuesKeepTheTypedHeadersAndResetTheRest) {
    PageLayout standard = Layout(300, "std1", "std3");
    standard.SetText(6, String("std6"));
    PageLayoutDialog dialog(nullptr, Layout(100, "t1", "t3"));
    dialog.SetStandard(standard);
    std::string margin;
    int gridChecked = -1;
    run.Run(dialog, [&](DialogDriver& d) {
        EXPECT_TRUE(d.isVisible(10) && d.isVisible(11) && d.isVisible(12) && d.isVisible(13));
        EXPECT_EQ(kit::test::LabelsOfHiddenControls(dialog), std::vector<std::string>());
        d.Type(11, "new left");
        d.Type(13, "new right");
        d.Type(18, "9");
        d.Click(32);
        d.Click(44);
        // Control 18 is the right margin: the standard's 300 + 1 replaces the typed 9 and shows as
        // "3.01 cm".
        margin = d.Text(18);
        gridChecked = d.isChecked(42);
        d.Click(1);
    });
    EXPECT_EQ(margin, "3.01 cm");
    EXPECT_EQ(gridChecked, 1);
    PageLayout expected = standard;
    expected.SetText(1, String("new left"));
    // Field 13 holds text 2, whereas field 11 holds text 1. Comparing whole layouts also covers
    // whatever the click on 32 changed.
    expected.SetText(2, String("new right"));
    EXPECT_TRUE(dialog.Layout() == expected);
}

// Backup is not set here; the next test relies on a fresh AppSettings having it on.
AppSettings SettingsWith(int autosave) {
    AppSettings settings;
    settings.SetDecimals(2);
    settings.SetUndoDepth(3);
    settings.SetAutosaveEnabled(autosave);
    settings.SetAutosaveMinutes(15);
    settings.SetFontName(String("Helv"));
    return settings;
}

TEST_F(SettingsDialogsTest, BasicSetupShowsTheSettingsAndReadsThemBack) {
    SetupDialog dialog(nullptr, SettingsWith(1));
    std::string decimals, depth, minutes, font;
    int autosave = -1, backup = -1;
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          decimals = d.Text(12);
                          depth = d.Text(10);
                          minutes = d.Text(15);
                          font = d.Text(11);
                          autosave = d.isChecked(14);
                          backup = d.isChecked(13);
                          d.Type(12, "4");
                          d.Type(10, "30");
                          d.Type(11, "Courier");
                          d.Click(13);
                          // Autosave goes off before OK is clicked. With it on, the 0 minutes
                          // typed next would be refused.
                          d.Click(14);
                          d.Type(15, "0");
                          d.Click(1);
                      }),
              1);
    EXPECT_EQ(decimals, "2");
    EXPECT_EQ(depth, "3");
    EXPECT_EQ(minutes, "15");
    EXPECT_EQ(font, "Helv");
    EXPECT_EQ(autosave, 1);
    EXPECT_EQ(backup, 1);
    const AppSettings back = dialog.Settings();
    EXPECT_EQ(back.Decimals(), 4);
    EXPECT_EQ(back.UndoDepth(), 30);
    EXPECT_EQ(TextBytes(back.FontName()), "Courier");
    EXPECT_FALSE(back.isBackupEnabled());
    EXPECT_FALSE(back.isAutosaveEnabled());
    EXPECT_EQ(back.AutosaveMinutes(), 0) << "with autosave off any minutes are kept";
}

// A refused OK leaves the dialog open, so Run gives 0 and the fields can still be read. Undo depth
// takes 0 to 30, and minutes are checked only while autosave is on, with 2000 the highest
// accepted. Refused minutes are replaced by "10" in the field, while refused decimals leave the
// minutes at "15". Text without a number counts as acceptable.
TEST_F(SettingsDialogsTest, BasicSetupRefusesValuesOutOfRangeSilently) {
    const struct {
        const char* name;
        int entry;
        const char* typed;
        int autosave;
        int accepted;
        const char* minutesAfter;
    } cases[] = {
        {"decimals 7", 12, "7", 0, 0, "15"},
        {"decimals -1", 12, "-1", 0, 0, "15"},
        {"decimals no number", 12, "abc", 0, 1, "15"},
        {"undo depth 31", 10, "31", 0, 0, "15"},
        {"undo depth 0", 10, "0", 0, 1, "15"},
        {"no minutes with autosave", 15, "0", 1, 0, "10"},
        {"2001 minutes with autosave", 15, "2001", 1, 0, "10"},
        {"2000 minutes with autosave", 15, "2000", 1, 1, "2000"},
        {"no minutes without autosave", 15, "0", 0, 1, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupDialog dialog(nullptr, SettingsWith(c.autosave));
        // The alarm count lives outside the dialog, so it is reset before each case.
        kit::ResetAlarmCount();
        std::string minutes;
        const int result = run.Run(dialog, [&](DialogDriver& d) {
            d.Type(c.entry, c.typed);
            d.Click(1);
            minutes = d.Text(15);
        });
        EXPECT_EQ(result, c.accepted);
        EXPECT_EQ(minutes, c.minutesAfter);
        EXPECT_EQ(kit::AlarmCount(), 0);
        EXPECT_TRUE(run.boxes.empty());
    }
}

} // namespace
