// The worksheet base as a plain document: identity, texts and the base hooks.
#include "WorksheetFixture.h"

#include "core/table/TableData.h"
#include "core/table/ViewSet.h"
#include "kit/base/Clock.h"
#include "kit/gui/Event.h"
#include "sheetview/SheetPlacement.h"
#include "sheetview/SheetWindow.h"

namespace {

// The space and the brackets stay even when both texts are empty, so a new worksheet reads " []"
// and not an empty caption.
TEST_F(WorksheetTest, CaptionIsTitleAndFileNameInBrackets) {
    auto worksheet = NewWorksheet();
    EXPECT_EQ(TextBytes(worksheet->Caption()), " []");
    worksheet->SetTitle("T");
    worksheet->SetFileName("F");
    EXPECT_EQ(TextBytes(worksheet->Caption()), "T [F]");
}

TEST_F(WorksheetTest, NewWorksheetIsStampedWithTheCalendarAndHasNoPassword) {
    // The clock is fixed only while the worksheet is made, because the stamps are taken at
    // construction; the override is gone before the checks. Each part is padded to its width:
    // 9:05:04 and 250 ms give 090504250.
    kit::SetLocalTimeSourceForTests([] { return kit::LocalDateTime{2026, 3, 7, 9, 5, 4, 250}; });
    auto worksheet = NewWorksheet();
    kit::SetLocalTimeSourceForTests({});
    EXPECT_EQ(TextBytes(worksheet->CreationDate()), "20260307");
    EXPECT_EQ(TextBytes(worksheet->CreationTime()), "090504250");
    EXPECT_FALSE(worksheet->SoleNumber().isEmpty());
    EXPECT_TRUE(worksheet->Password().isEmpty());
    EXPECT_TRUE(worksheet->Title().isEmpty());
    EXPECT_EQ(worksheet->isModified(), 0);
}

TEST_F(WorksheetTest, APlainWorksheetAcceptsEveryHookAndMapsOnlyViewsEightAndNine) {
    auto worksheet = NewWorksheet();
    SheetWindow* window = AddWindow(*worksheet, 1, "A");
    // ValidateInput takes the text by reference and could rewrite it, so the test also checks that
    // the base hook leaves it as typed.
    String value("typed");
    EXPECT_EQ(worksheet->ValidateInput(window, 1, value), 1);
    EXPECT_EQ(TextBytes(value), "typed");
    EXPECT_EQ(worksheet->CellReplacing(window, 0, 1), 1);
    EXPECT_EQ(worksheet->CellStored(window, 0, 1), 1);
    EXPECT_EQ(worksheet->LineAdded(window, 0), 1);
    EXPECT_EQ(worksheet->LineDeleting(window, 0), 1);
    EXPECT_EQ(worksheet->PrepareSubtotalLine(window, 0), 1);
    EXPECT_EQ(worksheet->PageStarting(nullptr, 1), 1);
    EXPECT_EQ(worksheet->CellAction(window, 0, 1, value), 0);
    EXPECT_EQ(worksheet->ExtraHeadingLines(1), 0);
    EXPECT_EQ(worksheet->MenuInit(MenuInitEvt(nullptr)), 0);
    // The index is the view number: 8 gives table 1000 and 9 gives 1001. The neighbours, up to
    // view 10, expect 0, so a mapping that reaches too far shows up.
    const int tableOfView[] = {0, 0, 0, 0, 0, 0, 0, 0, 1000, 1001, 0};
    for (int view = 0; view <= 10; ++view)
        EXPECT_EQ(worksheet->TableIdOfView(view), tableOfView[view]) << view;
}

TEST_F(WorksheetTest, CopyBasicDataCopiesBothHeadersAndTellsWhetherTheKindIsTheSame) {
    auto source = NewWorksheet();
    source->SetHeader1("One");
    source->SetHeader2("Two");
    for (const bool sameKind : {true, false}) {
        SCOPED_TRACE(sameKind);
        auto target = NewWorksheet();
        // The test kind has version 100, so 101 alone makes the kinds differ. The result 0 then
        // only reports the difference; both headers are copied all the same.
        if (!sameKind) target->SetVersion(101);
        EXPECT_EQ(target->CopyBasicData(*source), sameKind ? 1 : 0);
        EXPECT_EQ(TextBytes(target->Header1()), "One");
        EXPECT_EQ(TextBytes(target->Header2()), "Two");
    }
}

TEST_F(WorksheetTest, StoreTableDefinitionCopiesTheColumnSetsIntoTheViewSetOfTheTable) {
    auto worksheet = NewWorksheet();
    SheetWindow* window = AddWindow(*worksheet, 7, "A");
    ColumnList columns("Main");
    columns.SetId(1);
    window->GetTableData()->PutColumnSet(columns);
    EXPECT_EQ(worksheet->StoreTableDefinition(window), nullptr);
    ViewSet* set = AddViewSet(*worksheet, 7, "X");
    // A second view set, for table 8, must stay empty: the copy goes by table id and not to every
    // set.
    AddViewSet(*worksheet, 8, "Other");
    EXPECT_EQ(worksheet->StoreTableDefinition(window), set);
    ASSERT_EQ(set->ColumnSets().Count(), 1);
    EXPECT_NE(set->ColumnSets().Find(1), nullptr);
    EXPECT_EQ(worksheet->ViewSets()[1]->ColumnSets().Count(), 0);
}

// A window opened from a stored definition is not saved itself: its definition takes the place
// and size the window stands at when the worksheet is saved.
TEST_F(WorksheetTest, AViewSetTakesThePlaceItsWindowStandsAt) {
    auto worksheet = NewWorksheet();
    SheetWindow* window = AddWindow(*worksheet, 7, "A");
    ViewSet* set = AddViewSet(*worksheet, 7, "X");
    window->Placement().SetPosition(1, 2); // a placement the window has since left
    window->ChangePosition(Point(30, 40));
    window->ChangeSize(Dimension(320, 210));
    // The placement object was given (1, 2) while the window stands at (30, 40), so the result
    // shows that the saved place comes from the window itself.
    SheetPlacement(*window).SavePlacement(*set);
    const WindowPlacement stored = set->Placement();
    EXPECT_EQ(stored.X(), 30);
    EXPECT_EQ(stored.Y(), 40);
    EXPECT_EQ(stored.Width(), 320);
    EXPECT_EQ(stored.Height(), 210);
    EXPECT_EQ(set->TableId(), 7);
}

TEST_F(WorksheetTest, WindowsAreFoundByTableIdAndByTitleInAnyCase) {
    auto worksheet = NewWorksheet();
    SheetWindow* first = AddWindow(*worksheet, 5, "journal");
    // Both windows carry table id 5, so the lookup by id must return the one added first, while
    // the title still reaches the second.
    SheetWindow* second = AddWindow(*worksheet, 5, "Other");
    EXPECT_EQ(worksheet->FindSheetWindow(5), first);
    EXPECT_EQ(worksheet->FindSheetWindow(String("JOURNAL")), first);
    EXPECT_EQ(worksheet->FindSheetWindow(String("other")), second);
    EXPECT_EQ(worksheet->FindSheetWindow(6), nullptr);
    EXPECT_EQ(worksheet->AddSheetWindow(nullptr), 0);
    // One call removes both windows of table 5. The worksheet owned them, so first and second must
    // not be used after it.
    worksheet->DeleteSheetWindow(5);
    EXPECT_TRUE(worksheet->Windows().empty());
}

TEST_F(WorksheetTest, RestoredPlacementsShowAndHideTheWindowsAndFocusTakesTheFirstVisible) {
    auto worksheet = NewWorksheet();
    SheetWindow* hidden = AddWindow(*worksheet, 1, "A");
    SheetWindow* shown = AddWindow(*worksheet, 2, "B");
    hidden->Placement().SetVisible(0);
    // Hides the window but not its placement, which still says visible, so restoring has to bring
    // it back.
    shown->HideSheet();
    worksheet->RestoreWindowPlacements();
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(shown->isVisible());
    worksheet->ShowWindows(0);
    EXPECT_FALSE(shown->isVisible());
    // With no window visible, the first one is shown.
    worksheet->FocusWindow();
    EXPECT_TRUE(hidden->isVisible());
}

TEST_F(WorksheetTest, TheDefaultTextStyleStandsForStyleMinusOne) {
    auto worksheet = NewWorksheet();
    worksheet->SetDefaultTextStyle(4);
    EXPECT_EQ(worksheet->Font(-1), m_frame->GetFont(4));
    EXPECT_EQ(worksheet->Font(2), m_frame->GetFont(2));
    // Guards the two checks above: if styles 4 and 2 shared one font, they would hold whichever
    // style was used.
    EXPECT_NE(worksheet->Font(-1), worksheet->Font(2));
}

TEST_F(WorksheetTest, BasicDataTakesBothHeadersOnlyWhenConfirmed) {
    // Button 1 confirms and 2 cancels. New text is typed in both rounds, so after a cancel the old
    // headers and the clear modified flag show that the entries were dropped.
    for (const int button : {1, 2}) {
        SCOPED_TRACE(button);
        auto worksheet = NewWorksheet();
        worksheet->SetHeader1("Old one");
        worksheet->SetHeader2("Old two");
        std::string shown;
        OnModal([&](kit::test::ModalRequest& request) {
            if (!request.Dialog()) return;
            kit::test::DialogDriver driver(*request.Dialog());
            // The fields are read before anything is typed, which shows that the dialog opens with
            // the present headers.
            shown = driver.Text(12) + "|" + driver.Text(14);
            driver.Type(12, "New one");
            driver.Type(14, "New two");
            driver.Click(button);
        });
        EXPECT_EQ(worksheet->EditBasicData(), button == 1 ? 1 : 0);
        EXPECT_EQ(shown, "Old one|Old two");
        EXPECT_EQ(TextBytes(worksheet->Header1()), button == 1 ? "New one" : "Old one");
        EXPECT_EQ(TextBytes(worksheet->Header2()), button == 1 ? "New two" : "Old two");
        EXPECT_EQ(worksheet->isModified(), button == 1 ? 1 : 0);
    }
}

} // namespace
