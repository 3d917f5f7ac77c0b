// The address book: a new worksheet from the factory, its columns and views, its menu, the list
// column built through the dialog, the address block on the clipboard and the basic data dialog.
#include "DirectoryFixture.h"
#include "DirectoryTestTexts.h"

#include "core/table/ColumnList.h"
#include "directories/ListColumn.h"
#include "kit/base/Alarm.h"
#include "kit/gui/DexClipboard.h"
#include "kit/gui/Event.h"
#include "kit/gui/Menu.h"
#include "resources/help/HelpIds.h"
#include "resources/menus/CommandIds.h"
#include "shell/WorksheetFactory.h"
#include "worksheet/SheetMenus.h"

#include <vector>

namespace {

using A = AddressesWorksheet;

// Takes new address books from the frame's factory and checks their columns, views, menu, dialogs
// and derived texts. PutLine fills table 100 directly and Cell reads it back. A dialog runs inside
// the call that opens it, so m_onDialog is set beforehand, and captured locals carry what the
// handler saw out to the test. In these dialogs button 1 confirms and button 2 cancels. The list
// definition links the dialog to ComputeListColumn: confirming stores the edited definition and
// rebuilds column 51 from it.
class AddressesTest : public DirectoryTest {
protected:
    static std::vector<int> AllIds(const ColumnList& view) {
        std::vector<int> ids;
        for (int position = 0; position < view.Count(); ++position)
            ids.push_back(view.ColumnAt(position)->GetId());
        return ids;
    }
    // The result is 1 when the command was carried out and 0 when it was not, for instance after a
    // cancelled dialog.
    int Command(Worksheet* worksheet, int id) { return worksheet->MenuCommand(MenuCommandEvt(id, 0)); }
};

TEST_F(AddressesTest, NewWorksheetHasOneEmptyLineViewOneAndTheAddressColumns) {
    A* book = NewAddresses();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Kind().group, 400);
    EXPECT_EQ(book->Type(), 100);
    EXPECT_EQ(book->HelpId(), kHelpDirectories);
    EXPECT_NE(book->GetIcon(), nullptr);
    EXPECT_EQ(TextBytes(book->Title()), "Addresses");
    EXPECT_EQ(TextBytes(MainGrid(book).Title()), "Addresses");
    // Setting up the first line and the columns must not count as a change by the user.
    EXPECT_EQ(book->isModified(), 0);
    TableData& table = Table(book);
    EXPECT_EQ(table.LineCount(), 1);
    EXPECT_EQ(table.ColumnSets().CurrentId(), 1);
    EXPECT_EQ(Cell(book, 0, 51), "");
    // The group number alone is not enough: type 110 of group 400 gives no worksheet.
    EXPECT_EQ(CreateWorksheet(m_frame.get(), 400, 110, 100), nullptr) << "no bare directory";

    // Listed in view order, which is not id order: TITLE with id 14 comes first and NOTES with id
    // 11 last.
    const struct {
        int id;
        const char* name;
        int width;
        int limit;
        int lineBreak;
        int visible;
    } columns[] = {
        {14, "TITLE", 250, 80, 1, 1},  {1, "NAME", 250, 80, 1, 1},     {2, "SURNAME_FIRM", 450, 80, 1, 1},
        {3, "FIELD", 400, 80, 0, 0},   {4, "ADDRESS1", 500, 80, 1, 1}, {5, "ADDRESS2", 500, 80, 1, 0},
        {6, "STREET", 500, 80, 1, 1},  {7, "PO_BOX", 150, 80, 0, 1},   {8, "TOWN", 350, 80, 1, 1},
        {9, "STATE", 200, 80, 0, 1},   {10, "COUNTRY", 200, 80, 0, 1}, {12, "TEL", 300, 80, 1, 1},
        {13, "FAX", 300, 80, 1, 1},    {15, "CODE", 150, 80, 0, 1},    {50, "SELECTION_CODE", 300, 80, 0, 1},
        {51, "LIST", 700, 1024, 1, 0}, {11, "NOTES", 500, 1024, 1, 0},
    };
    const ColumnList& view = table.ViewColumns();
    // Has to stop the test on a mismatch, because the loop indexes the expected array by view
    // position.
    ASSERT_EQ(view.Count(), 17);
    for (int position = 0; position < view.Count(); ++position) {
        const Column& column = *view.ColumnAt(position);
        const auto& expected = columns[position];
        EXPECT_EQ(column.GetId(), expected.id) << position;
        EXPECT_EQ(TextBytes(column.Name()), expected.name);
        EXPECT_EQ(column.Width(), expected.width) << expected.name;
        EXPECT_EQ(column.GetFieldFormat().MaxLength(), expected.limit) << expected.name;
        EXPECT_EQ(column.GetFieldFormat().Type(), FieldFormat::Text) << expected.name;
        EXPECT_EQ(column.isLineBreak(), expected.lineBreak) << expected.name;
        EXPECT_EQ(column.isVisible(), expected.visible) << expected.name;
        EXPECT_EQ(column.isSystem(), 1) << expected.name;
        // The selection code, id 50, is the one column set to capitals.
        EXPECT_EQ(column.GetFieldFormat().Capitals(), expected.id == 50 ? 1 : 0) << expected.name;
    }
}

TEST_F(AddressesTest, ViewsShowTheirColumnsInOrderAndHoldEveryColumn) {
    A* book = NewAddresses();
    const TableData& table = Table(book);
    // The order of view 1 serves as the reference for the other views.
    const std::vector<int> basicOrder = AllIds(table.GetColumnSet(1));
    // The visible ids are in display order. Each view still holds all 17 columns, so a column
    // missing here is hidden, not absent.
    const struct {
        int id;
        const char* name;
        std::vector<int> visible;
    } views[] = {
        {1, "Basic", {14, 1, 2, 4, 6, 7, 8, 9, 10, 12, 13, 15, 50}},
        {2, "Print", {1, 2, 8, 12, 13}},
        {3, "Selection Code", {2, 8, 50}},
        {4, "List", {2, 51, 12}},
    };
    for (const auto& v : views) {
        const ColumnList view = table.GetColumnSet(v.id);
        EXPECT_EQ(TextBytes(view.Name()), v.name);
        EXPECT_EQ(VisibleIds(view), v.visible) << v.name;
        EXPECT_EQ(view.Count(), 17) << v.name;
    }
    // The List view moves its three visible columns to the front and keeps the others in basic
    // order: 2, 51, 12, 14, 1, 3 and so on.
    std::vector<int> listOrder = {2, 51, 12};
    for (int id : basicOrder)
        if (id != 2 && id != 51 && id != 12) listOrder.push_back(id);
    EXPECT_EQ(AllIds(table.GetColumnSet(4)), listOrder);
    // Print and Selection Code only hide columns, so their full order equals that of view 1.
    EXPECT_EQ(AllIds(table.GetColumnSet(2)), basicOrder);
    EXPECT_EQ(AllIds(table.GetColumnSet(3)), basicOrder);
}

TEST_F(AddressesTest, MenuHoldsTheDirectoryCommands) {
    A* book = NewAddresses();
    std::unique_ptr<SheetMenus> menus = book->CreateMenus();
    ASSERT_NE(menus->SubMenu1(), nullptr);
    const Menu& sub = *menus->SubMenu1();
    for (const auto& [id, enabled] : {std::pair{kCmdCopyRow, 1},
                                      {kCmdPrintMerge, 1},
                                      {kCmdListColumn, 1},
                                      {kCmdLabels1, 1},
                                      {kCmdLabels2, 1}}) {
        EXPECT_EQ(sub.hasItem(id), 1) << id;
        EXPECT_EQ(sub.isItemEnabled(id), enabled) << id;
    }
    // An enabled item says only that the command can be chosen; these two still return 0 on a new
    // worksheet.
    EXPECT_EQ(Command(book, kCmdPrintMerge), 0);
    EXPECT_EQ(Command(book, kCmdLabels1), 0);
    EXPECT_EQ(Command(book, kCmdFirstView), 1) << "view 1 shows table 100";
}

TEST_F(AddressesTest, DefaultsGiveEqualLabelLayoutsAndTheDefaultListText) {
    A* book = NewAddresses();
    EXPECT_TRUE(book->Layout1() == book->Layout2());
    EXPECT_EQ(book->Layout1().FieldCount(), 20);
    EXPECT_EQ(CountListColumnEntries(book->ListDefinition()), 21);
    PutLine(book, 0,
            {{A::NameField, "Ann"},
             {A::SurnameFirmField, "Lee"},
             {A::TownField, "Berne"},
             {A::TelField, "123"},
             {A::FaxField, "456"}});
    // The state is not part of the preset definition, so this line yields an empty list text,
    // which has to replace the old one.
    PutLine(book, 1, {{A::StateField, "TX"}, {51, "old text"}});
    // Taken after the cells are filled, so the comparison below shows that rebuilding the column
    // adds no undo step.
    const int undoSteps = m_frame->GetUndoHistory().StepCount();

    ASSERT_EQ(book->ComputeListColumn(), 1);
    // A separator appears only with its field: the labels stand before 123 and 456, while the
    // empty street and country leave neither blanks nor commas.
    EXPECT_EQ(Cell(book, 0, 51), "Ann Lee Berne, Phone: 123, Fax: 456");
    EXPECT_EQ(Cell(book, 1, 51), "") << "an old list text goes when the fields are empty";
    // Rebuilding also switches to view 4, where column 51 is visible.
    EXPECT_EQ(Table(book).ColumnSets().CurrentId(), 4);
    EXPECT_EQ(book->isModified(), 1);
    EXPECT_EQ(m_frame->GetUndoHistory().StepCount(), undoSteps);
}

TEST_F(AddressesTest, ListColumnDialogEditsACopyAndOkRebuildsTheColumn) {
    A* book = NewAddresses();
    PutLine(book, 0, {{A::NameField, "Ann"}, {A::TownField, "Berne"}});
    std::string preview;
    m_onDialog = [&](DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        EXPECT_EQ(driver.Text(30), ";");
        EXPECT_EQ(driver.Item(10, 0), "TITLE");
        EXPECT_EQ(driver.Count(10), 17);
        // Button 50 empties the definition being edited, which the preview in control 20 shows as
        // a single blank.
        driver.Click(50);
        EXPECT_EQ(driver.Text(20), " ");
        // List 10 follows the basic view and counts from 0, so entry 1 is NAME; button 60 then
        // appends it.
        driver.Select(10, 1);
        driver.Click(60);
        // Field 30 holds the separator text and button 80 appends it as an entry of its own.
        driver.Type(30, " in ");
        driver.Click(80);
        // Button 70 appends one more entry and button 40 takes it away again, so the count at the
        // end is 3.
        driver.Click(70);
        driver.Click(40);
        // Activating a list entry appends it without button 60; position 8 is TOWN.
        driver.Activate(10, 8);
        preview = driver.Text(20);
        driver.Click(1);
    };
    EXPECT_EQ(Command(book, kCmdListColumn), 1);
    // The preview puts separators in angle brackets to set them apart from column names. The three
    // entries, applied to Ann and Berne, give "Ann in Berne".
    EXPECT_EQ(preview, "NAME< in >TOWN");
    EXPECT_EQ(Cell(book, 0, 51), "Ann in Berne");
    EXPECT_EQ(CountListColumnEntries(book->ListDefinition()), 3);
}

// The preset definition with the remaining fields appended behind labelled separators: the
// whole definition stays readable in the preview.
TEST_F(AddressesTest, ListColumnPreviewShowsALongDefinitionWhole) {
    A* book = NewAddresses();
    // A starting value that differs from the expected empty list makes the test fail if the dialog
    // never opens.
    std::vector<std::string> cut = {"not run"};
    m_onDialog = [&](DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        // The numbers are positions in list 10, not column ids: 9 is STATE, 13 is CODE and 14 is
        // SELECTION_CODE.
        const std::pair<int, const char*> added[] = {
            {0, ", Title: "}, {3, ", Field: "}, {9, ", State: "}, {13, ", Code: "}, {14, ", Selection: "}};
        for (const auto& [field, separator] : added) {
            // The separator goes in before its field so that it reads as a label in front of the
            // value.
            driver.Type(30, separator);
            driver.Click(80);
            driver.Select(10, field);
            driver.Click(60);
        }
        // Collected while the dialog is still open, once the definition has reached its full
        // length; cancelling afterwards explains the 0 below.
        cut = kit::test::CutStaticTexts(dialog);
        driver.Click(2);
    };
    EXPECT_EQ(Command(book, kCmdListColumn), 0);
    EXPECT_EQ(cut, std::vector<std::string>());
}

TEST_F(AddressesTest, ListColumnDialogCancelKeepsTheDefinitionAndTheColumn) {
    A* book = NewAddresses();
    PutLine(book, 0, {{A::NameField, "Ann"}});
    // Copied into a string of its own, since a view would follow later changes to the definition
    // and the comparison would prove nothing.
    const std::string before(book->ListDefinition().View());
    m_onDialog = [](DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        // Emptying touches only the dialog's copy, so cancelling leaves the worksheet's
        // definition, its column and its modified state alone.
        driver.Click(50);
        driver.Click(2);
    };
    EXPECT_EQ(Command(book, kCmdListColumn), 0);
    EXPECT_EQ(std::string(book->ListDefinition().View()), before);
    EXPECT_EQ(Cell(book, 0, 51), "");
    EXPECT_EQ(book->isModified(), 0);
}

TEST_F(AddressesTest, FullDefinitionRefusesAnotherEntryWithOneAlarm) {
    A* book = NewAddresses();
    ClearListColumn(book->ListDefinition());
    // Filled to exactly the maximum, so the next entry is the first one refused.
    for (int i = 0; i < kListColumnMaxEntries; ++i)
        AppendListColumnEntry(book->ListDefinition(), A::NameField, String());
    const std::string full(book->ListDefinition().View());
    int alarms = -1;
    m_onDialog = [&](DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        // Reset just before the click, so the count covers that single attempt.
        kit::ResetAlarmCount();
        driver.Click(70);
        alarms = kit::AlarmCount();
        driver.Click(1);
    };
    // The refusal does not block the dialog: confirming still returns 1, with the definition
    // unchanged.
    EXPECT_EQ(book->EditListColumn(), 1);
    EXPECT_EQ(alarms, 1);
    EXPECT_EQ(std::string(book->ListDefinition().View()), full);
}

TEST_F(AddressesTest, AddressBlockTakesTheAddressFieldsLineByLine) {
    // Each case pairs cells with the expected block. Every text line starts with a tab, and name
    // and surname share one. PO box, town and state form "12 Berne", a tab and "BE"; without a
    // town the state is dropped and "12" remains. This town line is followed by an empty line, and
    // the country comes last in brackets. Phone, notes, codes and the list text never enter the
    // block, so the last case is empty.
    const struct {
        std::initializer_list<std::pair<int, const char*>> cells;
        const char* block;
    } cases[] = {
        {{{A::TitleField, "Dr."},
          {A::NameField, "Ann"},
          {A::SurnameFirmField, "Lee"},
          {A::StreetField, "Main Street 1"},
          {A::TownField, "Berne"},
          {A::CountryField, "CH"}},
         "\tDr.\r\n\tAnn Lee\r\n\tMain Street 1\r\n\tBerne\r\n\r\n\t(CH)\r\n"},
        {{{A::NameField, "Ann"}}, "\tAnn\r\n"},
        {{{A::SurnameFirmField, "Lee Ltd"}, {A::Address1Field, "Hall 3"}, {A::Address2Field, "Floor 2"}},
         "\tLee Ltd\r\n\tHall 3\r\n\tFloor 2\r\n"},
        {{{A::PoBoxField, "12"}, {A::TownField, "Berne"}, {A::StateField, "BE"}}, "\t12 Berne\tBE\r\n\r\n"},
        {{{A::PoBoxField, "12"}, {A::StateField, "BE"}}, "\t12\r\n\r\n"},
        {{{A::StateField, "BE"},
          {A::TelField, "123"},
          {A::NotesField, "n"},
          {A::CodeField, "c"},
          {50, "S"},
          {51, "L"}},
         ""},
    };
    for (const auto& c : cases) {
        // A fresh line per case keeps cells of one case out of the next. AddressBlock is static
        // and needs just the line, so no worksheet is made.
        Line line;
        for (const auto& [id, text] : c.cells)
            ASSERT_EQ(line.SetCell(id, String(text), FieldFormat()), 0);
        EXPECT_EQ(TextBytes(A::AddressBlock(line)), c.block);
    }
}

TEST_F(AddressesTest, BasicDataDialogOkMarksModifiedAndCancelChangesNothing) {
    A* book = NewAddresses();
    book->SetHeader1("Club");
    // Setting the header may count as a change, so the flag is cleared to make later values depend
    // on the dialog alone.
    book->SetModified(0);
    // Neither 0 nor 1, so a handler that never ran cannot pass for a missing control.
    int hasIntroduction = -1;
    m_onDialog = [&](DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        hasIntroduction = driver.hasControl(11);
        EXPECT_EQ(driver.Text(12), "Club");
        // Typed text stays in the dialog until it is confirmed, so the second header is still
        // empty after cancelling.
        driver.Type(14, "2026");
        driver.Click(2);
    };
    EXPECT_EQ(book->EditBasicData(), 0);
    EXPECT_EQ(hasIntroduction, 0);
    EXPECT_EQ(TextBytes(book->Header2()), "");
    EXPECT_EQ(book->isModified(), 0);

    // Confirming marks the worksheet as modified even though no field was edited.
    m_onDialog = [](DialogWindow& dialog) { kit::test::DialogDriver(dialog).Click(1); };
    EXPECT_EQ(book->EditBasicData(), 1);
    EXPECT_EQ(TextBytes(book->Header1()), "Club");
    EXPECT_EQ(book->isModified(), 1);
}

} // namespace
