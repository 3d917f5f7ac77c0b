// The address book's rules without a frame: its table 100 (and the selections table) are doubles
// of the applications' door, and its messages stay in the worksheet.
#include "../core/ServicesFixture.h"
#include "DirectoryTestTexts.h"

#include "core/table/ColumnList.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "directories/AddressesWorksheet.h"
#include "directories/ListColumn.h"
#include "kit/base/StringTable.h"
#include "kit/gui/DexClipboard.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <string>

namespace {

using A = AddressesWorksheet;

// Runs the address book with a null frame, while sheet doubles stand in for its tables. Tests
// store cells directly in a double, call the worksheet and read the result from the double, the
// clipboard or the kept messages. The book's modified state follows table 100 alone, so work on
// the selections table must not show in it.
class AddressesOnDoubleTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        m_book.SetDefaults();
        // Cleared last, so each test starts unmodified whatever setting the defaults did.
        m_book.SetModified(0);
    }
    ColumnList BasicColumns() {
        ColumnList columns;
        m_book.DefineColumns(columns, m_book.AmountDecimals());
        columns.SetId(A::kBasicView);
        return columns;
    }
    // Stores the cells into line index of the table directly, appending lines as needed.
    static void PutLine(SheetCells& table, int index,
                        std::initializer_list<std::pair<int, const char*>> cells) {
        // The index counts from 0, so the table needs index + 1 lines before At is called; lines
        // added on the way stay empty.
        while (table.LineCount() <= index)
            (void)table.GetTableData()->AppendLine();
        Line* line = table.Lines().At(index);
        // Line::SetCell reports success with 0, unlike the commands here, which return 1.
        for (const auto& [id, text] : cells)
            ASSERT_EQ(line->SetCell(id, String(text), FieldFormat(FieldFormat::Text)), 0);
    }
    std::string Cell(int index, int columnId) const {
        String text;
        m_main.GetCell(index, columnId, text);
        return std::string(text.View());
    }
    // Looks at the newest message only and for the resource text anywhere inside it; with no
    // messages the result is 0.
    int LastMessageHas(int textId) const {
        const auto& kept = m_book.KeptMessages();
        return !kept.empty() &&
               std::string(kept.back().View()).find(kit::ResourceString(textId)) != std::string::npos;
    }
    int Command(int id) { return m_book.MenuCommand(MenuCommandEvt(id, 0)); }

    // Must be declared before m_main: members are built in this order, and both the double and
    // BasicColumns() use the book during construction. The double is also destroyed first.
    A m_book{nullptr};
    SheetCellsDouble m_main{m_book, A::kMainTableId, BasicColumns()};
};

TEST_F(AddressesOnDoubleTest, ListTextIsCutToTheColumnLimit) {
    ClearListColumn(m_book.ListDefinition());
    // Fourteen notes of 80 characters make 1120, more than the 1024 that column 51 takes. The
    // entries with id 1000 add nothing to the text, so exactly 1024 letters remain.
    for (int i = 0; i < 14; ++i) {
        AppendListColumnEntry(m_book.ListDefinition(), A::NotesField, String());
        AppendListColumnEntry(m_book.ListDefinition(), 1000, String());
    }
    PutLine(m_main, 0, {{A::NotesField, std::string(80, 'n').c_str()}});
    ASSERT_EQ(m_book.ComputeListColumn(), 1);
    EXPECT_EQ(Cell(0, 51), std::string(1024, 'n'));
}

TEST_F(AddressesOnDoubleTest, ListColumnOnTheSelectionsTableLeavesTheWorksheetUnmodified) {
    SheetCellsDouble selections(m_book, Worksheet::kSelectionsTableId, BasicColumns());
    PutLine(selections, 0, {{A::NameField, "Ann"}});
    Line* line = selections.Lines().At(0);

    // Given a sheet, the method fills column 51 there instead of in table 100, and marks that
    // sheet as modified.
    ASSERT_EQ(m_book.ComputeListColumn(&selections), 1);
    EXPECT_EQ(std::string(line->CellView(51)), "Ann");
    EXPECT_EQ(selections.isModified(), 1);
    EXPECT_EQ(m_book.isModified(), 0);
}

TEST_F(AddressesOnDoubleTest, CopyRowPutsTheCursorLineOnTheClipboardOrReportsAnEmptyRow) {
    PutLine(m_main, 0, {{A::NameField, "Ann"}, {A::TownField, "Berne"}});
    PutLine(m_main, 1, {{A::StateField, "BE"}});
    ASSERT_EQ(Command(kCmdCopyRow), 1);
    EXPECT_EQ(ClipboardText(), "\tAnn\r\n\tBerne\r\n\r\n");

    m_main.GoToCell(1, 0);
    EXPECT_EQ(Command(kCmdCopyRow), 0);
    EXPECT_EQ(ClipboardText(), "\tAnn\r\n\tBerne\r\n\r\n");
    EXPECT_EQ(LastMessageHas(kStrEmptyRow), 1);
}

TEST_F(AddressesOnDoubleTest, OnlyTableOneHundredCountsForTheModifiedState) {
    SheetCellsDouble selections(m_book, Worksheet::kSelectionsTableId, BasicColumns());
    selections.SetModified(1);
    EXPECT_EQ(m_book.isModified(), 0);

    // The state is linked both ways: marking the sheet marks the book, and clearing the book
    // clears the sheet.
    m_book.MainSheet()->SetModified(1);
    EXPECT_EQ(m_book.isModified(), 1);
    m_book.SetModified(0);
    EXPECT_EQ(m_book.MainSheet()->isModified(), 0);
    EXPECT_EQ(m_book.isModified(), 0);
}

} // namespace
