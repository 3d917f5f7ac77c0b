// The grid window's search, replace, protection, style and exchange commands, driven through
// their dialogs as the user does.
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "resources/menus/CommandIds.h"
#include "tests/workbench/sheetview/InteractionFixture.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

// Sends commands to the grid window and plays the user in the dialogs they open. A case queues
// drivers with Drive and then sends the command; the modal handler runs inside that command and
// hands each dialog the next driver, so the queue has to be set first. Results are read back from
// the cells, the cursor, the last message and the undo steps. The import and export cases add a
// file of their own per test, whose path is typed into the file dialog.
class GridCommandsTest : public InteractionTest {
protected:
    using Driver = std::function<void(kit::test::DialogDriver&)>;
    // Each dialog that opens takes the next driver; a message box is answered Yes.
    void Drive(std::vector<Driver> drivers) {
        // Replaces what is left of an earlier queue and starts counting again, so m_next tells how
        // many drivers of the latest queue have run.
        m_drivers = std::move(drivers);
        m_next = 0;
        kit::test::SetModalHandler([this](kit::test::ModalRequest& request) {
            if (request.GetKind() != kit::test::ModalRequest::DialogRun) {
                request.SetResult(6);
                return;
            }
            kit::test::DialogDriver driver(*request.Dialog());
            // A dialog beyond the end of the queue gets a click on button 2, so the command does
            // not wait for input that never comes.
            if (m_next < m_drivers.size())
                m_drivers[m_next++](driver);
            else
                driver.Click(2);
        });
    }
    // The driver keeps the pointer and not the characters, so the text must live until the dialog
    // opens; string literals do. The button is clicked last because it ends the dialog.
    static Driver SearchFor(const char* text, int button, int selectedOnly = 0) {
        return [text, button, selectedOnly](kit::test::DialogDriver& d) {
            d.Type(16, text);
            if (selectedOnly) d.Click(20);
            d.Click(button);
        };
    }
    // Opened in binary so that "\r\n" arrives as written. A file that cannot be opened gives an
    // empty string.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The modal handler reads both members through the fixture when a dialog opens, not when the
    // queue is set.
    std::vector<Driver> m_drivers;
    std::size_t m_next = 0;
};

TEST_F(GridCommandsTest, SearchStartsRightOfTheCursorAndWrapsAtTheLastColumn) {
    InputWindow& w = MakeWindow({{1, 50}, {2, 50}}, 3);
    Put(w, 0, 1, "X");
    Put(w, 1, 1, "X");
    Drive({SearchFor("X", 10)});
    w.GoToCell(0, 0);
    w.Command(kCmdSearch);
    EXPECT_EQ(w.CursorPos(), CellPos(1, 0)) << "the cursor cell itself is not searched first";
    w.GoToCell(1, 1);
    w.Command(kCmdSearchNext);
    EXPECT_EQ(w.CursorPos(), CellPos(0, 0)) << "after the last cell the search wraps";
}

TEST_F(GridCommandsTest, AMissPostsThePatternWithoutAPosition) {
    InputWindow& w = MakeWindow({{1, 50}}, 2);
    Drive({SearchFor("nowhere", 10)});
    w.Command(kCmdSearch);
    // The pattern was typed in small letters; the message shows it in capitals.
    EXPECT_EQ(LastMessage(), "\"NOWHERE\" Text not found");
    EXPECT_EQ(w.CursorPos(), CellPos(0, 0));
}

TEST_F(GridCommandsTest, SearchNextInAnotherTableIgnoresTheSelectedFieldOption) {
    InputWindow& first = MakeWindow({{1, 50}, {2, 50}}, 3);
    first.SetTableId(1);
    Put(first, 0, 1, "K");
    Put(first, 2, 2, "K");
    first.GoToCell(2, 0);
    first.Selection().Extend(CellPos(2, 1));
    Drive({SearchFor("K", 10, 1)});
    first.Command(kCmdSearch);
    EXPECT_EQ(first.CursorPos(), CellPos(2, 1)) << "only the selected block is searched";
    InputWindow& second = MakeWindow({{1, 50}}, 3);
    second.SetTableId(2);
    Put(second, 1, 1, "K");
    second.Command(kCmdSearchNext);
    EXPECT_EQ(second.CursorPos(), CellPos(1, 0));
}

TEST_F(GridCommandsTest, ReplaceAllChangesTheFirstOccurrenceAndOneUndoRestoresEveryLine) {
    InputWindow& w = MakeWindow({{1, 50}, {2, 50}}, 3);
    Put(w, 0, 1, "OLD OLD");
    Put(w, 0, 2, "OLD");
    Put(w, 2, 1, "OLD");
    Drive({[](kit::test::DialogDriver& d) {
        d.Type(16, "OLD");
        d.Type(17, "NEW");
        d.Click(12);
    }});
    w.Command(kCmdReplace);
    EXPECT_EQ(Cell(w, 0, 1) + "|" + Cell(w, 0, 2) + "|" + Cell(w, 2, 1), "NEW OLD|NEW|NEW");
    // Three cells on two lines make a single undo step.
    EXPECT_EQ(UndoSteps(), 1);
    w.Command(kCmdUndo);
    EXPECT_EQ(Cell(w, 0, 1) + "|" + Cell(w, 0, 2) + "|" + Cell(w, 2, 1), "OLD OLD|OLD|OLD");
}

TEST_F(GridCommandsTest, ReplaceAfterAnUndoStillSavesEveryChangedLine) {
    InputWindow& w = MakeWindow({{1, 50}}, 2);
    Put(w, 0, 1, "a");
    Put(w, 1, 1, "a");
    const auto replaceAll = [](kit::test::DialogDriver& d) {
        d.Type(16, "a");
        d.Type(17, "b");
        d.Click(12);
    };
    Drive({replaceAll});
    w.Command(kCmdReplace);
    w.Command(kCmdUndo);
    // Both lines hold "a" again after the undo. The second replace has to save them anew; if they
    // still counted as saved, the last undo would leave "b" behind.
    Drive({replaceAll});
    w.Command(kCmdReplace);
    w.Command(kCmdUndo);
    EXPECT_EQ(Cell(w, 0, 1) + Cell(w, 1, 1), "aa");
}

TEST_F(GridCommandsTest, ProtectingSkipsALockedLineAndUnprotectingRefusesTheRange) {
    InputWindow& w = MakeWindow({{1, 50}}, 6);
    LineList& lines = w.GetTableData()->Lines();
    // Set directly on the line and not through a command, so no undo step comes from it.
    lines.At(2)->SetProtection(Line::Locked);
    w.Selection().Set(CellPos(0, 0), 1, 0);
    w.Selection().Extend(CellPos(4, 0));
    w.Command(kCmdProtectLines);
    std::string states;
    for (int i = 0; i < 6; ++i)
        states += std::to_string(lines.At(i)->Protection());
    EXPECT_EQ(states, "112110");
    w.Command(kCmdUnprotectLines);
    EXPECT_EQ(LastMessage(), "Locked lines: it's impossible unlock them");
    // Unlike protecting, which passes over the locked line, unprotecting leaves the whole range as
    // it was when one line in it is locked.
    EXPECT_EQ(lines.At(0)->Protection(), Line::Protected);
    w.Command(kCmdUndo);
    EXPECT_EQ(lines.At(0)->Protection(), Line::Free) << "the protect step is the newest undo step";
    EXPECT_EQ(lines.At(2)->Protection(), Line::Locked);
}

TEST_F(GridCommandsTest, AStyleGoesToTheSelectedLinesAndUndoGivesTheOldOnesBack) {
    InputWindow& w = MakeWindow({{1, 50}}, 3);
    LineList& lines = w.GetTableData()->Lines();
    lines.At(1)->SetFontStyle(4);
    w.GoToCell(0, 0);
    w.Selection().Extend(CellPos(1, 0));
    // The style number is added to the first style command, so this command sets style 4.
    w.Command(kCmdFirstLineStyle + 4);
    EXPECT_EQ(lines.At(0)->FontStyle(), 4);
    EXPECT_EQ(lines.At(2)->FontStyle(), 0);
    lines.At(1)->SetFontStyle(7); // the line already in the style was not saved: undo keeps this
    w.Command(kCmdUndo);
    EXPECT_EQ(lines.At(0)->FontStyle(), 0);
    EXPECT_EQ(lines.At(1)->FontStyle(), 7);
}

TEST_F(GridCommandsTest, TheCellDialogRefusesAProtectedCell) {
    InputWindow& w = MakeWindow({{1, 50}}, 2);
    w.GetTableData()->Lines().At(0)->SetProtection(Line::Protected);
    // The protection was set on the line behind the window's back, so the cursor has to read its
    // cell again before the command.
    w.Cursor().Reload();
    Drive({});
    w.Command(kCmdCellValue);
    EXPECT_EQ(m_next, 0u);
    // The message counts lines and columns from 1, so cell (0, 0) is L1C1.
    EXPECT_EQ(LastMessage(), "L1C1 Protected cell: cannot delete or modify");
}

class GridExchangeTest : public GridCommandsTest {
protected:
    void TearDown() override {
        // Runs for cases that wrote no file too; remove then fails without effect.
        std::remove(m_path.c_str());
        GridCommandsTest::TearDown();
    }
    // The path is read when the dialog opens, not when the driver is made, so a case may change
    // m_path until it sends the command.
    Driver File(int exportMode) {
        return [this, exportMode](kit::test::DialogDriver& d) {
            (void)exportMode;
            d.Type(11, m_path.c_str());
            d.Click(1);
        };
    }
    // The test's name is part of the path, so cases do not meet each other's files. The fixture is
    // built anew for each test, when the current test is already known.
    std::string m_path = ::testing::TempDir() + "grid-exchange-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
};

TEST_F(GridExchangeTest, ExportWritesTheShownColumnsInDisplayOrder) {
    InputWindow& w = MakeWindow({{3, 50}, {1, 50}, {2, 50}}, 2);
    Put(w, 0, 1, "a");
    Put(w, 0, 2, "b");
    Put(w, 0, 3, "c");
    Drive({File(1)});
    w.Command(kCmdExport);
    // The columns stand in the order 3, 1, 2, so field 3 comes first. The first line with its line
    // end is exactly 7 characters long; the empty second line is not compared.
    EXPECT_EQ(ReadFile(m_path).substr(0, 7), "c\ta\tb\r\n");
}

TEST_F(GridExchangeTest, AnExportedViewImportsAsCopiesThatOneUndoRemoves) {
    InputWindow& w = MakeWindow({{1, 50}, {2, 50, FieldFormat::Date}}, 2);
    Put(w, 0, 1, "x");
    Put(w, 0, 2, "20240131");
    Put(w, 1, 1, "y");
    Drive({File(1)});
    w.Command(kCmdExport);
    Drive({File(0)});
    w.Command(kCmdImport);
    ASSERT_EQ(w.LineCount(), 4);
    // The date is back in its stored form after the way through the file.
    EXPECT_EQ(Cell(w, 2, 1) + "|" + Cell(w, 2, 2) + "|" + Cell(w, 3, 1), "x|20240131|y");
    EXPECT_EQ(m_worksheet->added, (std::vector<int>{2, 3}));
    w.Command(kCmdUndo);
    EXPECT_EQ(w.LineCount(), 2);
}

TEST_F(GridExchangeTest, AFailedExportLeavesTheOldFileAsItWas) {
    InputWindow& w = MakeWindow({{1, 50}}, 1);
    {
        std::ofstream old(m_path, std::ios::binary);
        old << "old content";
    }
    const std::string directory = m_path + ".d";
    m_path = directory + "/missing/out.txt"; // a directory that does not exist
    Drive({File(1)});
    w.Command(kCmdExport);
    EXPECT_NE(LastMessage().find("Error: saving to disk not possible"), std::string::npos);
    // Cuts the two characters ".d" off again, which gives the first path back, for the comparison
    // and for the removal in TearDown.
    m_path = directory.substr(0, directory.size() - 2);
    EXPECT_EQ(ReadFile(m_path), "old content");
}

TEST_F(GridExchangeTest, ImportIntoAProtectedTableAppendsNothingAndSaysSoOnce) {
    InputWindow& w = MakeWindow({{1, 50}}, 1);
    {
        std::ofstream file(m_path, std::ios::binary);
        file << "a\nb\n";
    }
    w.GetTableData()->SetProtected(1);
    Drive({File(0)});
    // The file has two lines to append; counting messages from here shows that the refusal is
    // posted once and not per line.
    const int before = MessageCount();
    w.Command(kCmdImport);
    EXPECT_EQ(w.LineCount(), 1);
    EXPECT_EQ(MessageCount(), before + 1);
    EXPECT_EQ(LastMessage(), "Protected table: cannot add or delete lines");
}

TEST_F(GridExchangeTest, AnImportSaysHowManyFieldsAndLinesItCut) {
    // The last number is the column's length: the fields of 60 and 40000 characters are both cut
    // to 50, which makes the 2 fields of the message.
    InputWindow& w = MakeWindow({{1, 50, FieldFormat::Text, 50}}, 1);
    {
        std::ofstream file(m_path, std::ios::binary);
        file << "short\n" << std::string(60, 'x') << "\n" << std::string(40000, 'y') << "\n";
    }
    Drive({File(0)});
    w.Command(kCmdImport);
    ASSERT_EQ(w.LineCount(), 4);
    EXPECT_EQ(Cell(w, 2, 1), std::string(50, 'x'));
    EXPECT_NE(LastMessage().find("2 fields were cut to their column's length, 1 lines were longer"),
              std::string::npos)
        << LastMessage();
}

// Carriage returns end the lines of a file that has no line feed; elsewhere they are dropped.
TEST_F(GridExchangeTest, AFileWithCarriageReturnsOnlyEndsItsLinesAtThem) {
    InputWindow& w = MakeWindow({{1, 50}, {2, 50}}, 1);
    {
        std::ofstream file(m_path, std::ios::binary);
        // No line feed follows the last line, which must arrive all the same: one line plus three
        // gives four.
        file << "a\t1\rb\t2\rc\t3";
    }
    Drive({File(0)});
    const int before = MessageCount();
    w.Command(kCmdImport);
    ASSERT_EQ(w.LineCount(), 4);
    EXPECT_EQ(Cell(w, 1, 1) + Cell(w, 1, 2) + Cell(w, 2, 1) + Cell(w, 3, 1) + Cell(w, 3, 2), "a1bc3");
    // An import that cuts and refuses nothing posts no message.
    EXPECT_EQ(MessageCount(), before);
    {
        std::ofstream file(m_path, std::ios::binary);
        // This file has a line feed, so the carriage return after "d" is dropped and "d" and "4"
        // stay on one line.
        file << "d\r\t4\r\n";
    }
    Drive({File(0)});
    w.Command(kCmdImport);
    ASSERT_EQ(w.LineCount(), 5);
    EXPECT_EQ(Cell(w, 4, 1) + Cell(w, 4, 2), "d4");
}

TEST_F(GridExchangeTest, AnUnopenableImportFileIsNamed) {
    InputWindow& w = MakeWindow({{1, 50}}, 1);
    // No file was written under this path, so the import fails on opening it and leaves no undo
    // step.
    Drive({File(0)});
    w.Command(kCmdImport);
    EXPECT_NE(LastMessage().find("File not found: Cannot load"), std::string::npos);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(GridCommandsTest, TheCellDialogStoresTheNationalDateAndShowsARefusalInStoredForm) {
    InputWindow& w = MakeWindow({{1, 80, FieldFormat::Date}}, 2);
    Put(w, 0, 1, "20240131");
    w.Cursor().Reload();
    std::string national;
    std::string reopened;
    // The drivers share national by reference: the first reads the date as the dialog shows it,
    // and the later ones type it back. The third turns day 31 into 35, which is refused, so the
    // dialog opens again for the fourth.
    Drive({[&](kit::test::DialogDriver& d) {
               national = d.Text(11);
               d.Click(2);
           },
           [&](kit::test::DialogDriver& d) {
               d.Type(11, national.c_str());
               d.Click(1);
           },
           [&](kit::test::DialogDriver& d) {
               std::string bad = national;
               bad.replace(bad.find("31"), 2, "35");
               d.Type(11, bad.c_str());
               d.Click(1);
           },
           [&](kit::test::DialogDriver& d) {
               reopened = d.Text(11);
               d.Click(2);
           }});
    w.Command(kCmdCellValue);
    // Checked before the third driver runs, because replacing at a position that was not found
    // would throw.
    ASSERT_NE(national.find("31"), std::string::npos);
    w.GoToCell(1, 0);
    w.Command(kCmdCellValue);
    EXPECT_EQ(Cell(w, 1, 1), "20240131");
    // This one command uses two drivers: the refused entry and the reopened dialog, which is then
    // left with button 2. The cell keeps its earlier date.
    w.Command(kCmdCellValue);
    EXPECT_EQ(reopened, "20240135");
    EXPECT_EQ(Cell(w, 1, 1), "20240131");
}

// The window stays active while a command's dialog runs, so the command itself shows the
// selection and the cursor again once its dialog ended with OK.
TEST_F(GridCommandsTest, SortExtractFieldsAndViewsShowTheCursorAgainAfterTheirDialog) {
    for (const int command : {kCmdSortLines, kCmdExtractLines, kCmdDefineFields, kCmdChooseView}) {
        InputWindow& window = MakeWindow({{1, 50}, {2, 50}}, 3);
        Drive({[](kit::test::DialogDriver& d) { d.Click(1); }});
        window.Command(command);
        // Confirms that the command opened its dialog; without it the cursor might never have been
        // hidden and the checks below would show nothing.
        EXPECT_EQ(m_next, 1u) << command;
        EXPECT_TRUE(window.Cursor().isShown()) << command;
        EXPECT_TRUE(window.Selection().isShown()) << command;
    }
}

TEST_F(GridCommandsTest, TheCellDialogOpensWhereAndAsLargeAsItWasLeftInAnyWindow) {
    InputWindow& first = MakeWindow({{1, 50}}, 2);
    Point left;
    Dimension size;
    Point seen;
    Dimension seenSize;
    // Takes a handler of its own instead of Drive because it needs the dialog window itself to
    // move and resize it.
    kit::test::SetModalHandler([&](kit::test::ModalRequest& request) {
        DialogWindow* dialog = request.Dialog();
        if (!dialog) return;
        // A width of 0 marks the first dialog, which is changed. The second, opened from another
        // window, is just measured.
        if (size.Width() == 0) {
            // The offsets make size and position differ from those the dialog opened with, so
            // finding them again cannot be chance.
            size = Dimension(dialog->GetSize().Width() + 40, dialog->GetSize().Height() + 30);
            dialog->ChangeSize(size);
            left = Point(dialog->GetPosition().X() + 7, dialog->GetPosition().Y() + 5);
            dialog->ChangePosition(left);
        } else {
            seen = dialog->GetPosition();
            seenSize = dialog->GetSize();
        }
        kit::test::DialogDriver(*dialog).Click(2);
    });
    first.Command(kCmdCellValue);
    InputWindow& second = MakeWindow({{1, 50}}, 2);
    second.Command(kCmdCellValue);
    EXPECT_EQ(seen.X(), left.X());
    EXPECT_EQ(seen.Y(), left.Y());
    EXPECT_EQ(seenSize.Width(), size.Width());
    EXPECT_EQ(seenSize.Height(), size.Height());
}

TEST_F(GridExchangeTest, RefusedImportFieldsAreReportedAndTheirLinesStillArrive) {
    InputWindow& w = MakeWindow({{1, 50}, {2, 50, FieldFormat::Number}}, 1);
    {
        std::ofstream file(m_path, std::ios::binary);
        // The second field of the second line is no number: that cell stays empty, while "odd" and
        // the line itself are kept.
        file << "fine\t12\nodd\tnot a number\n";
    }
    Drive({File(0)});
    const int before = MessageCount();
    w.Command(kCmdImport);
    ASSERT_EQ(w.LineCount(), 3);
    EXPECT_EQ(Cell(w, 1, 1) + "|" + Cell(w, 1, 2) + "|" + Cell(w, 2, 1) + "|" + Cell(w, 2, 2),
              "fine|12|odd|");
    EXPECT_GT(MessageCount(), before);
    w.Command(kCmdUndo);
    EXPECT_EQ(w.LineCount(), 1);
}
