// The new directories' rules without a frame, on doubles of the door: the document store's row
// copy, the label texts and the print-merge lines of a table.
#include "../core/FileFixture.h"
#include "DirectoryTestTexts.h"

#include "core/table/ColumnList.h"
#include "core/files/DiskFile.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "directories/BillListWorksheet.h"
#include "directories/DocumentStoreWorksheet.h"
#include "kit/base/StringTable.h"
#include "kit/gui/DexClipboard.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <string>

namespace {

using D = DocumentStoreWorksheet;
using B = BillListWorksheet;

// Gets the columns from the kind itself, with its own number of decimals, so the double has the
// same columns as the real table without a frame or window.
template <class Kind> ColumnList BasicColumns(Kind& kind) {
    ColumnList columns;
    kind.DefineColumns(columns, kind.AmountDecimals());
    return columns;
}

// Appends blank lines until the index exists, so lines may be skipped. Every cell is stored as
// text, even in date and amount columns. A failed assertion here leaves this helper but not the
// calling test.
void PutLine(SheetCells& table, int index, std::initializer_list<std::pair<int, const char*>> cells) {
    while (table.LineCount() <= index)
        (void)table.GetTableData()->AppendLine();
    Line* line = table.Lines().At(index);
    for (const auto& [id, text] : cells)
        ASSERT_EQ(line->SetCell(id, String(text), FieldFormat(FieldFormat::Text)), 0);
}

class DocumentStoreOnDoubleTest : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        m_store.SetDefaults();
    }

    // Has to be declared before m_main, because members are built in this order and m_main takes
    // both the worksheet and its columns from it.
    D m_store{nullptr};
    SheetCellsDouble m_main{m_store, D::kMainTableId, BasicColumns(m_store)};
};

TEST_F(DocumentStoreOnDoubleTest, RowCopyTakesTheFilledFieldsOrReportsAnEmptyRow) {
    PutLine(m_main, 0,
            {{D::DocNumberField, "7"}, {D::ClientNameField, "Smith"}, {D::CodeField, "not copied"}});
    PutLine(m_main, 1, {{D::CodeField, "code only"}});
    ASSERT_EQ(m_store.MenuCommand(MenuCommandEvt(kCmdCopyRow, 0)), 1);
    EXPECT_EQ(ClipboardText(), "\t7\r\n\tSmith\r\n");
    m_main.GoToCell(1, 0);
    EXPECT_EQ(m_store.MenuCommand(MenuCommandEvt(kCmdCopyRow, 0)), 0);
    // Guards the call of back(), which is undefined on an empty list. Without a frame the message
    // is kept by the worksheet and can be read there.
    ASSERT_FALSE(m_store.KeptMessages().empty());
    EXPECT_EQ(TextBytes(m_store.KeptMessages().back()), kit::ResourceString(kStrEmptyRow));
}

TEST_F(DocumentStoreOnDoubleTest, TheDefaultLabelTakesNameNumberClientPlaceAndStore) {
    PutLine(m_main, 0,
            {{D::DocNumberField, "7"},
             {D::ClientNameField, "Smith"},
             {D::DocNameField, "Lease"},
             {D::StoreNumberField, "S4"}});
    // No field of the label layout is filled here, so this line gives no label and the count stays
    // at 1.
    PutLine(m_main, 1, {{D::CodeField, "no label field"}});
    LineList labels;
    m_store.Layout1().BuildLabels(&m_main, labels);
    ASSERT_EQ(labels.Count(), 1);
    std::vector<std::string> rows;
    // The rows of a label are its cells 2, 4, 6 and so on, up to the first empty one. Number and
    // client share a row, and the empty place leaves no gap.
    for (int cell = 2; !labels.At(0)->CellView(cell).empty(); cell += 2)
        rows.emplace_back(labels.At(0)->CellView(cell));
    EXPECT_EQ(rows, (std::vector<std::string>{"Lease", "7 Smith", "S4"}));
}

TEST_F(DocumentStoreOnDoubleTest, PrintMergeLinesKeepTheHeadersFieldCount) {
    B bills(nullptr);
    SheetCellsDouble table(bills, B::kMainTableId, BasicColumns(bills));
    PutLine(table, 0,
            {{B::NumberField, "17"}, {B::ObjectField, "two\tparts\r\nand lines"}, {51, "not written"}});
    PutLine(table, 1, {});
    DiskFile file(PathOf("merge.txt"));
    ASSERT_EQ(file.Open(DiskFile::WriteMode, 0), 1);
    ASSERT_EQ(bills.WritePrintMergeLines(file, &table), 1);
    ASSERT_EQ(file.Close(), 1);
    // Twelve columns less the list column make 11 fields and so 10 tabs, also for the blank line.
    // A tab inside a text becomes one space and a line end two; otherwise they would split the
    // field or the record.
    EXPECT_EQ(Get("merge.txt"),
              "17\t\t\t\ttwo parts  and lines\t\t\t\t\t\t\r\n" + std::string(10, '\t') + "\r\n");
    // Never opened, so the writing must fail and report 0.
    DiskFile closed(PathOf("other.txt"));
    EXPECT_EQ(bills.WritePrintMergeLines(closed, &table), 0);
}

} // namespace
