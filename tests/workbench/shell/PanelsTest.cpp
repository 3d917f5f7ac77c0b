// The frame's two panels with fixed text metrics (8 pixels a character, 16 a line): the
// information panel's amounts, cut texts, list mode and focus hand-back, and the worksheet bar's
// heights and clicks.
#include "FrameFixture.h"

#include "core/table/ColumnList.h"
#include "core/table/TableData.h"
#include "kit/base/Alarm.h"
#include "kit/base/SystemValues.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/InfoPanel.h"
#include "shell/windows/SheetBar.h"

#include <string>

namespace {

constexpr int kCharWidth = 8;
constexpr int kTextHeight = 16;

// A worksheet whose views 0 and 1 are the tables 100 and 101.
class TwoTableWorksheet : public TestWorksheet {
public:
    using TestWorksheet::TestWorksheet;
    int TableIdOfView(int view) const override { return view == 0 ? 100 : view == 1 ? 101 : 0; }
};

class PanelsTest : public FrameTest {
protected:
    void SetUp() override {
        kit::SetProfileValueForTests("PM_National", "sThousand", ".");
        kit::SetProfileValueForTests("PM_National", "sDecimal", ",");
        m_profileKept = true;
        kit::test::UseFixedTextMetrics(kCharWidth, kTextHeight);
        FrameTest::SetUp();
        m_frame->ChangeSize(Dimension(800, 600));
        m_frame->Show();
        kit::ResetAlarmCount();
    }
    void TearDown() override {
        FrameTest::TearDown();
        kit::test::UseFontTextMetrics();
    }

    InfoPanel& Panel() { return *m_frame->GetInfoPanel(); }
    SheetBar& Bar() { return *m_frame->GetSheetBar(); }

    static InfoPanelCell Cell(const char* text, int right, int x, int width) {
        InfoPanelCell cell{String(text), right};
        cell.SetX(x);
        cell.SetWidth(width);
        return cell;
    }
    // Pixels of the panel's row: red, blue, green and dark ones.
    struct Ink {
        int red = 0, dark = 0, blue = 0, green = 0;
    };
    Ink InkOfRow(int row) {
        Panel().RePaint();
        Panel().Update();
        Ink ink;
        const int top = row * Panel().RowHeight();
        for (int y = top; y < top + Panel().RowHeight(); ++y)
            for (int x = 0; x < 200; ++x) {
                const Color c = kit::test::PixelAt(Panel(), Point(x, y));
                if (c.Red() > 160 && c.Green() < 100 && c.Blue() < 100) ++ink.red;
                if (c.Red() < 100 && c.Green() < 100 && c.Blue() < 100) ++ink.dark;
                if (c.Blue() > 160 && c.Red() < 100 && c.Green() < 100) ++ink.blue;
                if (c.Green() > 160 && c.Red() < 100 && c.Blue() < 100) ++ink.green;
            }
        return ink;
    }

    // A worksheet with tables 100 and 101; the first table has views 1 and 2, 1 on display.
    Worksheet* AddBook(const char* fileName, const char* header) {
        auto* worksheet = new TwoTableWorksheet(m_frame.get());
        worksheet->SetFileName(String(fileName));
        worksheet->SetHeader1(String(header));
        for (const int table : {100, 101}) {
            std::unique_ptr<SheetWindow> window = worksheet->NewSheetWindow();
            window->SetTableId(table);
            window->SetTitle(String(table == 100 ? "Main" : "Side"));
            for (const int view : {1, 2}) {
                ColumnList set;
                set.SetId(view);
                set.SetName(String(view == 1 ? "All" : "Short"), 0);
                window->GetTableData()->PutColumnSet(set);
            }
            window->GetTableData()->SelectColumnSet(1);
            window->ShowSheet(ShowNormal);
            worksheet->AddSheetWindow(std::move(window));
        }
        m_frame->AddWorksheet(worksheet);
        return worksheet;
    }
};

TEST_F(PanelsTest, AmountsGetThousandsAndNegativeOnesAreRed) {
    InfoPanelCell negative(String("-1234.50"), 1);
    negative.FormatAmount();
    InfoPanelCell positive(String("1234.50"), 1);
    positive.FormatAmount();
    EXPECT_EQ(TextBytes(negative.Text()), "-1.234,50");
    EXPECT_EQ(negative.ColorNumber(), 4);
    EXPECT_EQ(TextBytes(positive.Text()), "1.234,50");
    EXPECT_EQ(positive.ColorNumber(), 0);

    Panel().Show();
    negative.SetWidth(12);
    positive.SetWidth(12);
    Panel().SetCell(0, 0, negative);
    Panel().SetCell(1, 0, positive);
    const Ink red = InkOfRow(0), black = InkOfRow(1);
    EXPECT_GT(red.red, 0);
    EXPECT_EQ(black.red, 0);
    EXPECT_GT(black.dark, 0);
}

// The accountings' difference label is colour 1: every standard colour number is drawn as such.
TEST_F(PanelsTest, CellsAreDrawnInTheStandardColourOfTheirNumber) {
    Panel().Show();
    const int colours[] = {StdBlue, StdGreen, StdRed};
    for (int row = 0; row < 3; ++row) {
        InfoPanelCell cell = Cell("WWWW", 0, 0, 10);
        cell.SetColorNumber(colours[row]);
        Panel().SetCell(row, 0, cell);
    }
    const Ink blue = InkOfRow(0), green = InkOfRow(1), red = InkOfRow(2);
    EXPECT_GT(blue.blue, 0);
    EXPECT_EQ(blue.dark + blue.red + blue.green, 0);
    EXPECT_GT(green.green, 0);
    EXPECT_EQ(green.dark + green.red + green.blue, 0);
    EXPECT_GT(red.red, 0);
    EXPECT_EQ(red.dark + red.blue + red.green, 0);
}

TEST_F(PanelsTest, CellsAreCutFromTheirEndAndPlacedByAlignment) {
    struct Case {
        const char* text;
        int right, x, width;
        const char* shown;
        int shownX;
    };
    const Case cases[] = {
        {"Accounts receivable", 1, 5, 10, "Accounts r", 5 * kCharWidth}, // too wide: flush left
        {"Cash", 1, 5, 10, "Cash", 11 * kCharWidth},
        {"Cash", 0, 5, 10, "Cash", 5 * kCharWidth},
        {"Cash", 0, 5, 0, "", 5 * kCharWidth},
    };
    for (const Case& c : cases) {
        Panel().SetCell(2, 3, Cell(c.text, c.right, c.x, c.width));
        String shown;
        int x = -1;
        EXPECT_EQ(Panel().CellLayout(2, 3, shown, x), 1) << c.text;
        EXPECT_EQ(TextBytes(shown), c.shown) << c.text;
        EXPECT_EQ(x, c.shownX) << c.text;
    }
    Panel().SetCell(6, 0, Cell("row six", 0, 0, 10));
    Panel().SetCell(0, -1, Cell("column minus one", 0, 0, 10));
    for (int row = 0; row < InfoPanel::kRows; ++row)
        for (int column = 0; column < InfoPanel::kColumns; ++column)
            EXPECT_EQ(Panel().CellAt(row, column).isUsed(), row == 2 && column == 3) << row << " " << column;
}

TEST_F(PanelsTest, ListModeHidesTheCellsAndClearEmptiesBoth) {
    Panel().Show();
    Panel().SetListMode(1);
    Panel().SetCell(0, 0, Cell("-5", 0, 0, 10));
    Panel().AddListLine(String("1000 Cash"));
    Panel().AddListLine(String(""));
    Panel().AddListLine(String("1010 Bank"));
    EXPECT_EQ(Panel().List().GetCount(), 2);
    Panel().SetCell(0, 0, Cell("-5", 0, 0, 10));
    EXPECT_EQ(InkOfRow(0).dark, 0);
    Panel().SetListMode(0);
    EXPECT_GT(InkOfRow(0).dark, 0);
    Panel().Clear();
    EXPECT_EQ(Panel().List().GetCount(), 0);
    EXPECT_EQ(Panel().CellAt(0, 0).isUsed(), 0);
    EXPECT_EQ(InkOfRow(0).dark, 0);
}

TEST_F(PanelsTest, TheActiveWindowTargetsThePanelsAndAsksForTheInformationPanel) {
    Worksheet* book = AddBook("/d/BOOKS.AC2", "Books");
    SheetWindow* main = book->FindGridWindow(100);
    main->SetShowsInfoPanel(1);
    m_frame->SetActiveSheetWindow(main);
    EXPECT_EQ(Panel().Target(), main);
    EXPECT_EQ(Bar().ActiveWindow(), main);
    EXPECT_EQ(Panel().isVisible(), 1);
    m_frame->SetActiveSheetWindow(book->FindGridWindow(101));
    EXPECT_EQ(Panel().isVisible(), 0);
    m_frame->SheetWindowHidden(book->FindGridWindow(101));
    EXPECT_EQ(Panel().Target(), nullptr);
    EXPECT_EQ(Bar().ActiveWindow(), nullptr);
}

// With the fonts' own metrics, as on a display: the frame measures its panels while it is built,
// before it is on the screen, and they must still have their text heights.
using PanelsWithFontsTest = FrameTest;

TEST_F(PanelsWithFontsTest, PanelsBuiltBeforeTheFrameIsShownHaveTheirTextHeights) {
    InfoPanel& panel = *m_frame->GetInfoPanel();
    const int rowHeight = panel.RowHeight();
    EXPECT_GT(rowHeight, 8);
    EXPECT_GT(panel.CharacterWidth(), 2);
    EXPECT_GT(m_frame->GetSheetBar()->RowHeight(), 8);
    m_frame->ChangeSize(Dimension(800, 600));
    m_frame->Show();
    EXPECT_EQ(panel.RowHeight(), rowHeight);
    EXPECT_EQ(panel.GetSize().Height(), InfoPanel::kRows * rowHeight);
}

TEST_F(PanelsTest, BarHeightFollowsTheOpenWorksheets) {
    const int h = kTextHeight + 2;
    EXPECT_EQ(Bar().RowHeight(), h);
    EXPECT_EQ(Bar().Unit(), 3 * kCharWidth);
    EXPECT_EQ(Bar().ReservedHeight(), h + 1);
    SheetWindow* normal = AddBook("/d/A.AC2", "A")->FindGridWindow(100);
    normal->ChangePosition(Point(10, h + 1));
    SheetWindow* maximised = AddBook("/d/B.AC2", "B")->FindGridWindow(100);
    maximised->ShowSheet(ShowMaximised);
    AddBook("/d/C.AC2", "C");
    EXPECT_EQ(Bar().ReservedHeight(), 3 * h + 1);
    EXPECT_EQ(Bar().GetSize().Height(), 3 * h + 1);
    // The grown bar covers no window: a normal one moves below it, a maximised one ends there.
    EXPECT_EQ(normal->GetPosition(), Point(10, 3 * h + 1));
    EXPECT_EQ(maximised->GetPosition().y, 3 * h + 1);
    Bar().SetExpanded(0);
    EXPECT_EQ(Bar().ReservedHeight(), h + 1);
    Bar().SetExpanded(1);
    m_frame->RemoveWorksheet(m_frame->OpenWorksheetAt(0));
    EXPECT_EQ(Bar().ReservedHeight(), 2 * h + 1);
}

// A command that loads a partner worksheet and closes it again (the union, refused at its warning
// or carried out) leaves the bar one row high and the windows it pushed down against it again.
TEST_F(PanelsTest, AWorksheetACommandLoadedAndClosedLeavesNoEmptyRowInTheBar) {
    const int h = kTextHeight + 2;
    Worksheet* partner = AddBook("/d/B.AC2", "B");
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("b.ac2"), partner), 1);
    m_frame->RemoveWorksheet(partner);
    Worksheet* book = AddBook("/d/A.AC2", "A");
    SheetWindow* normal = book->FindGridWindow(100);
    normal->ChangePosition(Point(10, h + 1));
    SheetWindow* maximised = book->FindGridWindow(101);
    maximised->ShowSheet(ShowMaximised);
    const int bottom = maximised->GetPosition().y + maximised->GetSize().height;
    for (const int answer : {kMessBoxNo, kMessBoxYes}) {
        m_fileNames = {SystemPath("b.ac2")};
        m_answers = {answer};
        EXPECT_EQ(book->Union(nullptr), answer == kMessBoxYes ? 1 : 0);
        EXPECT_EQ(m_frame->WorksheetCount(), 1);
        EXPECT_EQ(Bar().ReservedHeight(), h + 1);
        EXPECT_EQ(Bar().GetSize().Height(), h + 1);
        EXPECT_EQ(normal->GetPosition(), Point(10, h + 1)) << answer;
        EXPECT_EQ(maximised->GetPosition().y, h + 1) << answer;
        EXPECT_EQ(maximised->GetPosition().y + maximised->GetSize().height, bottom) << answer;
    }
}

// A table window without a stored place opens at the first step of the cascade below the bar
// where no shown window begins; the information panel's strip stays free.
TEST_F(PanelsTest, NewWindowsTakeTheNextFreeStepOfACascade) {
    Worksheet* book = AddBook("/d/A.AC2", "A"); // both windows shown at the top of the room
    const Rectangle canvas = m_frame->CanvasRect();
    const int top = Bar().ReservedHeight();
    const int room = canvas.Height() - Panel().GetSize().Height() - top;
    const int step = kit::SysValue(kit::SysTitleBarHeight) + kit::SysValue(kit::SysSizeBorderWidth);
    const Dimension size(canvas.Width() * 3 / 4, room * 3 / 4);
    EXPECT_EQ(m_frame->NewWindowPlace(), Rectangle(Point(step, top + step), size));
    SheetWindow* second = book->FindGridWindow(101);
    m_frame->PlaceNewWindow(*second);
    EXPECT_EQ(second->WindowRect(), Rectangle(Point(step, top + step), size));
    EXPECT_EQ(m_frame->NewWindowPlace().TopLeft(), Point(2 * step, top + 2 * step));
    // A window between two steps, as the bar leaves one it pushed down, hides the captions of both.
    ASSERT_GE(step, 2);
    second->ChangePosition(Point(step, top + step + step / 2));
    EXPECT_EQ(m_frame->NewWindowPlace().TopLeft(), Point(3 * step, top + 3 * step));
    book->ShowWindows(0);
    EXPECT_EQ(m_frame->NewWindowPlace(), Rectangle(Point(0, top), size));
}

// A worksheet that opens adds its row to the bar: its new windows open below the bar as it will
// be, so that its growth leaves them in their cascade, the first at the top of the room.
TEST_F(PanelsTest, AnOpeningWorksheetsWindowsOpenBelowTheRowItAddsToTheBar) {
    AddBook("/d/A.AC2", "A")->ShowWindows(0);
    const int grown = Bar().ReservedHeight() + Bar().RowHeight();
    const int step = kit::SysValue(kit::SysTitleBarHeight) + kit::SysValue(kit::SysSizeBorderWidth);
    auto* opening = new TwoTableWorksheet(m_frame.get());
    for (const int table : {100, 101}) {
        std::unique_ptr<SheetWindow> window = opening->NewSheetWindow();
        window->SetTableId(table);
        ASSERT_EQ(opening->AddSheetWindow(std::move(window)), 1);
    }
    opening->ShowNewWindows({100, 101}, 100);
    m_frame->AddWorksheet(opening);
    EXPECT_EQ(Bar().ReservedHeight(), grown);
    EXPECT_EQ(opening->FindGridWindow(100)->GetPosition(), Point(0, grown));
    EXPECT_EQ(opening->FindGridWindow(101)->GetPosition(), Point(step, grown + step));
}

TEST_F(PanelsTest, BarClicks) {
    const int h = kTextHeight + 2, u = 3 * kCharWidth;
    const int windows = 7 * u + 6 * u + u; // the first window cell of a row, expanded
    Worksheet* first = AddBook("/d/A.AC2", "A");
    Worksheet* second = AddBook("/d/B.AC2", "");
    SheetWindow* active = first->FindGridWindow(100);
    m_frame->SetActiveSheetWindow(active);
    // A window's cell is as wide as its title with the text's margins: "Main" and "Side" take 36
    // pixels. The view cells of the active window follow its worksheet's two windows after a gap.
    const int title = 4 * kCharWidth + 4;
    const int views = windows + 2 * title + u;

    // A view's cell is as wide as its name with the text's margins, at least u: "All" takes 28
    // pixels, "Short" 44. Another view switches the window to it, also past u into its name; the
    // view on display is a miss.
    const int all = 3 * kCharWidth + 4, shortName = 5 * kCharWidth + 4;
    EXPECT_EQ(Bar().Click(Point(views + all + u + 5, 5)), 1);
    EXPECT_EQ(active->GetTableData()->ColumnSets().CurrentId(), 2);
    EXPECT_EQ(Bar().Click(Point(views + all + 5, 5)), 0);
    EXPECT_EQ(Bar().Click(Point(views + all + shortName + 5, 5)), 0); // beyond the last view
    EXPECT_EQ(Bar().Click(Point(windows, 5)), 0);           // on a cell's edge

    // The active window's cell hides it; another worksheet's hidden window is shown.
    EXPECT_EQ(Bar().Click(Point(windows + 5, 5)), 1);
    EXPECT_EQ(active->isVisible(), 0);
    SheetWindow* hidden = second->FindGridWindow(101);
    hidden->HideSheet();
    EXPECT_EQ(Bar().Click(Point(windows + title + u + 5, h + 5)), 1); // past u into its title
    EXPECT_EQ(hidden->isVisible(), 1);

    // Names: the active window's worksheet hides all its windows; a row without a worksheet is a miss.
    m_frame->SetActiveSheetWindow(first->FindGridWindow(101));
    EXPECT_EQ(Bar().Click(Point(8 * u, 5)), 1);
    EXPECT_EQ(first->FindGridWindow(101)->isVisible(), 0);
    EXPECT_EQ(Bar().Click(Point(8 * u, 2 * h + 5)), 0);

    // Button 5 switches the mode; without an active window the strip is an ordinary name cell.
    m_frame->SetActiveSheetWindow(second->FindGridWindow(100));
    EXPECT_EQ(Bar().Click(Point(5 * u + 5, 5)), 1);
    EXPECT_EQ(Bar().isExpanded(), 0);
    m_frame->SetActiveSheetWindow(nullptr);
    EXPECT_EQ(Bar().Click(Point(5 * u + 5, 5)), 0); // compact: left of the numbers
    EXPECT_EQ(Bar().isExpanded(), 0);
    first->FindGridWindow(100)->ShowSheet(ShowNormal);
    EXPECT_EQ(Bar().Click(Point(7 * u + 5, 5)), 1); // number 1
}

TEST_F(PanelsTest, ButtonsRunTheBarCommandsOfTheActiveWindow) {
    Worksheet* book = AddBook("/d/A.AC2", "A");
    SheetWindow* active = book->FindGridWindow(100);
    m_frame->SetActiveSheetWindow(active);
    const int u = 3 * kCharWidth;
    active->GetTableData()->AppendLine();
    const int lines = active->GetTableData()->LineCount();
    EXPECT_EQ(Bar().Click(Point(3 * u + 5, 5)), 1); // insert a line
    EXPECT_EQ(active->GetTableData()->LineCount(), lines + 1);
    kit::test::SendMouse(Bar(), EvMouseButtonDn, Point(Bar().GetSize().Width() - 2, 5), 1);
    EXPECT_EQ(kit::AlarmCount(), 1);
}

} // namespace
