// The applications' door on doubles: a worksheet without a frame whose hooks run through the
// real store path of a double's table, reach a second table by its id, keep their messages in
// the worksheet and are guarded against re-entering themselves.
#include "../../core/ServicesFixture.h"

#include "core/table/ColumnList.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "tests/workbench/support/SheetCellsDouble.h"
#include "tests/workbench/support/TestWorksheet.h"

namespace {

enum { KeyId = 1, AmountId = 2 };
constexpr int kJournal = 10;
constexpr int kLedger = 20;

ColumnList Columns() {
    ColumnList set("Main");
    set.SetId(1);
    FieldFormat amount(FieldFormat::Amount);
    amount.SetDecimals(2);
    set.InsertColumn(Column("KEY", KeyId, FieldFormat(FieldFormat::Text), 100), -1);
    set.InsertColumn(Column("AMOUNT", AmountId, amount, 100), -1);
    return set;
}

// Every amount stored in the journal is mirrored into the same line of the ledger, as a posting
// updates an account; with mirrorBack the ledger mirrors it back, which comes round to the
// journal's hook again.
class PostingWorksheet : public TestWorksheet {
public:
    PostingWorksheet() : TestWorksheet(nullptr) {}

    int ValidateInput(SheetCells* window, int columnId, String& value) override {
        validated.push_back(window->TableId());
        if (columnId == KeyId && value.View() == "refused") return 0;
        return 1;
    }
    int CellStored(SheetCells* window, int line, int columnId) override {
        stored.push_back(window->TableId());
        if (columnId != AmountId) return 1;
        if (window->TableId() == kLedger && !mirrorBack) return 1;
        if (!Enter(window, line, columnId, 0)) return 0;
        const int target = window->TableId() == kJournal ? kLedger : kJournal;
        SheetCells* other = FindSheetWindow(target);
        String amount;
        window->GetCell(line, AmountId, amount);
        while (other->LineCount() <= line)
            (void)other->AppendLine();
        RepaintHold hold(other);
        (void)other->SetCell(line, AmountId, amount, SheetCells::kOperationSet);
        return Leave();
    }

    std::vector<int> validated;
    std::vector<int> stored;
    int mirrorBack = 0;
};

class SheetCellsDoubleTest : public ServicesTest {
protected:
    PostingWorksheet m_worksheet;
    SheetCellsDouble m_journal{m_worksheet, kJournal, Columns(), KeyId};
    SheetCellsDouble m_ledger{m_worksheet, kLedger, Columns(), KeyId};
};

TEST_F(SheetCellsDoubleTest, AStoreRunsTheHooksWhichStoreIntoTheTableFoundById) {
    EXPECT_EQ(m_worksheet.FindSheetWindow(kJournal), &m_journal);
    EXPECT_EQ(m_worksheet.FindSheetWindow(kLedger), &m_ledger);
    ASSERT_EQ(m_journal.AppendLine(), 1);

    EXPECT_EQ(m_journal.SetCell(0, AmountId, String("12.5"), SheetCells::kOperationSet), 1);
    String text;
    m_ledger.GetCell(0, AmountId, text);
    EXPECT_EQ(TextBytes(text), "12.50");
    EXPECT_EQ(m_worksheet.validated, (std::vector<int>{kJournal, kLedger}));
    EXPECT_EQ(m_worksheet.stored, (std::vector<int>{kJournal, kLedger}));
    EXPECT_EQ(m_ledger.HoldsTaken(), 1);
    EXPECT_EQ(m_ledger.HoldDepth(), 0);
    EXPECT_GE(m_ledger.CellRepaints(), 1);
    EXPECT_TRUE(m_worksheet.KeptMessages().empty());
}

TEST_F(SheetCellsDoubleTest, RefusedValuesLandInTheWorksheetsMessages) {
    ASSERT_EQ(m_journal.AppendLine(), 1);
    EXPECT_EQ(m_journal.SetCell(0, KeyId, String("refused"), SheetCells::kOperationSet), 0);
    EXPECT_EQ(m_journal.SetCell(0, AmountId, String("abc"), SheetCells::kOperationSet), 0);
    ASSERT_EQ(m_worksheet.KeptMessages().size(), 1u) << "a hook's refusal is the hook's to report";
    EXPECT_EQ(TextBytes(m_worksheet.KeptMessages()[0]).rfind("\"abc\" ", 0), 0u);
    String text;
    m_ledger.GetCell(0, AmountId, text);
    EXPECT_EQ(TextBytes(text), "");

    m_journal.GetTableData()->SetProtected(1);
    EXPECT_EQ(m_journal.AppendLine(), 0);
    EXPECT_EQ(TextBytes(m_worksheet.KeptMessages().back()), kit::ResourceString(kStrProtectedTable));
}

TEST_F(SheetCellsDoubleTest, AReenteredStoreIsRefusedOnceAndReportedOnce) {
    m_worksheet.mirrorBack = 1;
    ASSERT_EQ(m_journal.AppendLine(), 1);

    // Journal -> ledger -> journal again: the second entry into the journal's cell is refused,
    // and every hook of the chain reports the failure, so the first store does too.
    EXPECT_EQ(m_journal.SetCell(0, AmountId, String("3"), SheetCells::kOperationSet), 0);
    EXPECT_EQ(m_worksheet.stored, (std::vector<int>{kJournal, kLedger, kJournal}));
    ASSERT_EQ(m_worksheet.KeptMessages().size(), 1u);
    EXPECT_EQ(TextBytes(m_worksheet.KeptMessages()[0]), kit::ResourceString(kStrInfiniteRecursion));
    String text;
    m_ledger.GetCell(0, AmountId, text);
    EXPECT_EQ(TextBytes(text), "3.00") << "the stores before the refused entry stand";

    // The guard is clear again: the next chain runs as far as the first one.
    m_worksheet.stored.clear();
    EXPECT_EQ(m_journal.SetCell(0, AmountId, String("4"), SheetCells::kOperationSet), 0);
    EXPECT_EQ(m_worksheet.stored, (std::vector<int>{kJournal, kLedger, kJournal}));
    EXPECT_EQ(m_worksheet.KeptMessages().size(), 2u);
}

TEST_F(SheetCellsDoubleTest, AnUnregisteredDoubleIsNoLongerFound) {
    {
        SheetCellsDouble report(m_worksheet, 30, Columns());
        EXPECT_EQ(m_worksheet.FindSheetWindow(30), &report);
    }
    EXPECT_EQ(m_worksheet.FindSheetWindow(30), nullptr);
}

} // namespace
