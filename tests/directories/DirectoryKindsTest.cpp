// The document store, the library, the to-do list and the bill listing: their kinds, columns,
// views, menus, label layouts and list texts, the document store's row copy and the bill
// listing's unpaid bills.
#include "DirectoryFixture.h"
#include "DirectoryTestTexts.h"

#include "core/table/ColumnList.h"
#include "directories/BillListWorksheet.h"
#include "directories/DocumentStoreWorksheet.h"
#include "directories/ListColumn.h"
#include "kit/gui/DexClipboard.h"
#include "kit/gui/Event.h"
#include "kit/gui/Menu.h"
#include "resources/help/HelpIds.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetMenus.h"

#include <vector>

namespace {

// One row of expectations per directory kind. Both loops over the kinds read it: the defaults test
// and the test that saves and reopens each kind. The numbers in hidden and views are column ids,
// not positions, so they don't count along with names.
struct KindCase {
    int type;
    const char* title;
    std::vector<const char*> names; // view 1's columns, in order
    std::vector<int> hidden;        // hidden in view 1
    // The index is the view number less 2. The order within a list matters, because it is compared
    // with the visible ids in display order: the bill listing's view 2 must show 1, 2, 9, 3 in
    // just that sequence.
    std::vector<int> views[3];      // visible columns of views 2, 3 and 4
    // The test looks for the presence of commands, so neither the order nor the separators in this
    // list are checked.
    std::vector<int> menu;          // the submenu's items (0 a separator)
    int labelFields;                // codes in layout 1 (layout 2 is a copy)
    int listEntries;
};

// A kind without label commands has 0 label fields. The order within hidden is free, since each
// column id is searched for in it: the bill listing's {8, 51, 7} leaves 9 of its 12 columns
// visible in view 1.
const KindCase kKinds[] = {
    {120,
     "Document store",
     {"DOC_NR", "CLIENT_NAME", "DOC_NAME", "DATE", "PLACE", "STORE_NR", "CODE", "SELECTION_CODE", "LIST",
      "NOTES"},
     {51},
     {{2, 3, 4}, {2, 3, 50}, {2, 51}},
     {kCmdCopyRow, kCmdPrintMerge, kCmdListColumn, 0, kCmdLabels1, kCmdLabels2},
     10,
     9},
    {130,
     "Library",
     {"CODE", "AUTHOR", "TITLE", "IN", "EDITOR", "YEAR", "LOCATION", "SELECTION_CODE", "LIST", "NOTES"},
     {51},
     {{2, 3, 5}, {2, 3, 5, 50}, {2, 51}},
     {kCmdPrintMerge, kCmdListColumn, 0, kCmdLabels1, kCmdLabels2},
     10,
     9},
    {140,
     "To do list",
     {"DATE", "OBJECT", "EXPIRING_DATE", "CODE", "SELECTION_CODE", "LIST", "NOTES"},
     {51},
     {{2, 4}, {2, 4, 50}, {4, 51}},
     {kCmdPrintMerge, kCmdListColumn},
     0,
     5},
    {150,
     "Bill listing",
     {"NUMBER", "DATE", "CLIENT_CODE", "CLIENT", "OBJECT", "EXPIRING_DATE", "AMOUNT", "PAYMENT_DATE", "CODE",
      "SELECTION_CODE", "LIST", "NOTES"},
     {8, 51, 7},
     {{1, 2, 9, 3}, {1, 9, 3, 50}, {9, 51}},
     {kCmdPrintMerge, kCmdListColumn, 0, kCmdUnpaidBills},
     0,
     11},
};

class DirectoryKindsTest : public DirectoryTest {
protected:
    // Builds the text from the directory's definition and the columns of the current view into a
    // local string. The list column command isn't run, so the tests see the default definition at
    // work by itself.
    static std::string ListText(DirectoryWorksheet* directory, int index) {
        String text;
        const TableData& table = Table(directory);
        ListColumnPlan(directory->ListDefinition(), table.ViewColumns())
            .Build(*table.Lines().At(index), text);
        return TextBytes(text);
    }
    // Sends the id as a menu choice would. The tests read 1 as carried out and 0 as refused or not
    // known to this kind.
    static int Command(Worksheet* worksheet, int id) { return worksheet->MenuCommand(MenuCommandEvt(id, 0)); }
};

TEST_F(DirectoryKindsTest, EachKindHasItsColumnsViewsMenuAndDefaults) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.title);
        DirectoryWorksheet* directory = NewDirectory(kind.type);
        ASSERT_NE(directory, nullptr);
        EXPECT_EQ(directory->Type(), kind.type);
        EXPECT_EQ(directory->HelpId(), kHelpDirectories);
        EXPECT_EQ(TextBytes(directory->Title()), kind.title);
        EXPECT_EQ(TextBytes(MainGrid(directory).Title()), kind.title);
        const TableData& table = Table(directory);
        EXPECT_EQ(table.LineCount(), 1);
        EXPECT_EQ(table.ColumnSets().CurrentId(), 1);
        const ColumnList& basic = table.GetColumnSet(1);
        // Must stop the test on a mismatch, because the loop below indexes names by position and
        // would run past the end of the vector if the set had more columns.
        ASSERT_EQ(basic.Count(), static_cast<int>(kind.names.size()));
        for (int position = 0; position < basic.Count(); ++position) {
            const Column& column = *basic.ColumnAt(position);
            EXPECT_EQ(TextBytes(column.Name()), kind.names[static_cast<std::size_t>(position)]);
            const bool hidden =
                std::find(kind.hidden.begin(), kind.hidden.end(), column.GetId()) != kind.hidden.end();
            EXPECT_EQ(column.isVisible(), hidden ? 0 : 1) << kind.names[static_cast<std::size_t>(position)];
            EXPECT_EQ(column.isSystem(), 1);
        }
        // Views differ in what is visible and in order, not in which columns they hold: each has
        // as many columns as view 1.
        for (int view = 2; view <= 4; ++view) {
            const ColumnList set = table.GetColumnSet(view);
            EXPECT_EQ(set.Count(), basic.Count());
            EXPECT_EQ(VisibleIds(set), kind.views[view - 2]) << "view " << view;
        }
        std::unique_ptr<SheetMenus> menus = directory->CreateMenus();
        ASSERT_NE(menus->SubMenu1(), nullptr);
        const Menu& sub = *menus->SubMenu1();
        // All six ids are tried for each kind, so a command of another kind must be absent. The
        // to-do list, for example, has to give 1 for print merge and list column and 0 for the
        // other four.
        for (const int id :
             {kCmdPrintMerge, kCmdListColumn, kCmdCopyRow, kCmdLabels1, kCmdLabels2, kCmdUnpaidBills}) {
            const bool listed = std::find(kind.menu.begin(), kind.menu.end(), id) != kind.menu.end();
            EXPECT_EQ(sub.hasItem(id), listed ? 1 : 0) << id;
        }
        EXPECT_EQ(directory->Layout1().FieldCount(), kind.labelFields);
        // Both layouts start equal, also for the kinds without labels, where both are empty.
        EXPECT_TRUE(directory->Layout1() == directory->Layout2());
        EXPECT_EQ(CountListColumnEntries(directory->ListDefinition()), kind.listEntries);
    }
}

TEST_F(DirectoryKindsTest, DateAndAmountColumnsHaveTheirTypes) {
    DirectoryWorksheet* bills = NewDirectory(150);
    FieldFormat format;
    ASSERT_TRUE(Table(bills).GetFieldFormat(BillListWorksheet::AmountField, format));
    EXPECT_EQ(format.Type(), FieldFormat::Amount);
    // The decimals are those of the worksheet and not a constant, so the format follows its
    // setting.
    EXPECT_EQ(format.Decimals(), bills->AmountDecimals());
    // Id 1 is the contrast: it stays plain text while 10, 4 and 6 must be dates.
    for (const int id : {1, 10, 4, 6}) {
        ASSERT_TRUE(Table(bills).GetFieldFormat(id, format));
        EXPECT_EQ(format.Type(), id == 1 ? FieldFormat::Text : FieldFormat::Date) << id;
    }
    // Set 10 comes on top of the four views and belongs to the unpaid bills selection. It holds
    // all twelve columns but shows five.
    EXPECT_EQ(Table(bills).GetColumnSet(10).Count(), 12);
    EXPECT_EQ(VisibleIds(Table(bills).GetColumnSet(10)), (std::vector<int>{1, 9, 3, 4, 5}));
    EXPECT_EQ(TextBytes(Table(bills).GetColumnSet(10).Name()), "Unpayed bills");
}

// Only filled fields enter the text and "; " stands between them, so the many empty fields of
// these lines leave no stray separators.
TEST_F(DirectoryKindsTest, DefaultListTextsJoinTheFilledFields) {
    DirectoryWorksheet* store = NewDirectory(120);
    PutLine(store, 0, {{1, "7"}, {2, "Smith"}});
    EXPECT_EQ(ListText(store, 0), "7; Smith");
    DirectoryWorksheet* library = NewDirectory(130);
    PutLine(library, 0, {{2, "Austen"}, {3, "Emma"}});
    EXPECT_EQ(ListText(library, 0), "Austen; Emma");
    DirectoryWorksheet* bills = NewDirectory(150);
    PutLine(bills, 0, {{1, "17"}, {2, "K1"}, {3, "Repairs"}});
    EXPECT_EQ(ListText(bills, 0), "17; K1; Repairs");
    // With day-month-year order and a dot as separator, the stored 20260305 reads 05.03.26. Both
    // settings are made here so that the result doesn't depend on the machine's own.
    SetProfile("iDate", "1");
    SetProfile("sDate", ".");
    DirectoryWorksheet* todo = NewDirectory(140);
    PutLine(todo, 0, {{4, "20260305"}});
    EXPECT_EQ(ListText(todo, 0), "05.03.26");
}

TEST_F(DirectoryKindsTest, TheDocumentStoreCopiesTheFilledFieldsOfTheCursorLine) {
    auto* store = dynamic_cast<DocumentStoreWorksheet*>(NewDirectory(120));
    ASSERT_NE(store, nullptr);
    PutLine(store, 0, {{1, "7"}, {2, "Smith"}, {8, "not copied"}});
    EXPECT_EQ(Command(store, kCmdCopyRow), 1);
    // Each copied field gives a tab, its text and a line end. Field 8 is filled but isn't among
    // the fields the copy takes.
    EXPECT_EQ(ClipboardText(), "\t7\r\n\tSmith\r\n");
    PutLine(store, 1, {{7, "code only"}});
    // The copy works on the cursor's line, so the cursor has to be moved to the new line first.
    // That line has text in field 7 alone, which the copy ignores, so the row counts as empty.
    store->MainSheet()->GoToCell(1, 0);
    EXPECT_EQ(Command(store, kCmdCopyRow), 0);
    EXPECT_TRUE(LastMessageHas(kStrEmptyRow));
    // A refused copy leaves the clipboard as it was.
    EXPECT_EQ(ClipboardText(), "\t7\r\n\tSmith\r\n");
    DirectoryWorksheet* library = NewDirectory(130);
    PutLine(library, 0, {{1, "B1"}});
    EXPECT_EQ(Command(library, kCmdCopyRow), 0) << "only the document store copies a row";
}

// Bill B has a payment date and must drop out. A and C stay and change places, as C expires in
// February and A in March.
TEST_F(DirectoryKindsTest, UnpaidBillsAreSelectedSortedByExpiringDateAndReadOnly) {
    auto* bills = dynamic_cast<BillListWorksheet*>(NewDirectory(150));
    ASSERT_NE(bills, nullptr);
    using B = BillListWorksheet;
    PutLine(bills, 0, {{B::NumberField, "A"}, {B::ExpiringDateField, "20260301"}});
    PutLine(bills, 1,
            {{B::NumberField, "B"}, {B::ExpiringDateField, "20260101"}, {B::PaymentDateField, "20260110"}});
    PutLine(bills, 2, {{B::NumberField, "C"}, {B::ExpiringDateField, "20260201"}});
    // A blank line has no payment date either, so it is selected too, and its empty expiring date
    // sorts before the others.
    PutLine(bills, 3, {});
    const auto numbers = [](SheetWindow* window) {
        std::vector<std::string> texts;
        for (int i = 0; i < window->LineCount(); ++i) {
            String text;
            window->GetTableData()->GetCell(i, B::NumberField, text);
            texts.push_back(TextBytes(text));
        }
        return texts;
    };
    ASSERT_EQ(Command(bills, kCmdUnpaidBills), 1);
    SheetWindow* selections = bills->FindGridWindow(Worksheet::kSelectionsTableId);
    ASSERT_NE(selections, nullptr);
    EXPECT_EQ(numbers(selections), (std::vector<std::string>{"", "C", "A"}));
    EXPECT_EQ(TextBytes(selections->Title()), "Selections(Bill listing)");
    EXPECT_EQ(selections->GetTableData()->ColumnSets().CurrentId(), 10);
    EXPECT_EQ(selections->GetTableData()->Lines().At(1)->SourceLine(), 2);
    EXPECT_EQ(selections->GetTableData()->Lines().At(1)->Protection(), 1);
    EXPECT_EQ(selections->isCellProtected(1, 0), 1) << "the selection is read-only";

    // A is now paid, so running the command again has to give a selection without it.
    PutLine(bills, 0, {{B::PaymentDateField, "20260302"}});
    ASSERT_EQ(Command(bills, kCmdUnpaidBills), 1);
    // The window is looked up again, so the test doesn't rely on the one found after the first
    // run.
    EXPECT_EQ(numbers(bills->FindGridWindow(Worksheet::kSelectionsTableId)),
              (std::vector<std::string>{"", "C"}));
    // Neither command is in the bill listing's menu, and sending the id directly must not get
    // round that.
    EXPECT_EQ(Command(bills, kCmdCopyRow), 0);
    EXPECT_EQ(Command(bills, kCmdLabels1), 0);
}

} // namespace

namespace {

TEST_F(DirectoryKindsTest, EachKindIsSavedAndReopenedAsItself) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.title);
        DirectoryWorksheet* directory = NewDirectory(kind.type);
        PutLine(directory, 0, {{1, "kept"}});
        // Makes layout 2 differ from its default of 8 labels down. Otherwise a layout lost in the
        // file would still compare equal.
        directory->Layout2().SetValue(LabelsDown, 10);
        // A copy, because the worksheet is removed before the comparison.
        const LabelLayout layout2 = directory->Layout2();
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("kind.ac2"), directory), 1);
        m_frame->RemoveWorksheet(directory);
        auto* loaded = dynamic_cast<DirectoryWorksheet*>(m_frame->LoadWorksheet(PathOf("kind.ac2")));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Type(), kind.type);
        EXPECT_EQ(Cell(loaded, 0, 1), "kept");
        EXPECT_TRUE(loaded->Layout2() == layout2);
        EXPECT_EQ(CountListColumnEntries(loaded->ListDefinition()), kind.listEntries);
        // The bill listing has five sets, the four views and set 10. The other kinds have four.
        EXPECT_EQ(Table(loaded).ColumnSets().Count(), kind.type == 150 ? 5 : 4);
        m_frame->RemoveWorksheet(loaded);
    }
}

} // namespace
