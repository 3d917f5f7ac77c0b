#pragma once
// A fixture for the worksheet services: an application whose hooks keep a running total of the
// amount column and record every column they are shown, table windows built in a few lines, and
// the texts posted to the messages window.
#include "WorksheetFixture.h"

#include "core/table/TableData.h"
#include "shell/windows/MessagesWindow.h"

#include <set>

// A test application that keeps the sum of its amount column up to date through the store hooks,
// as the accountings keep their balances.
class TotalsWorksheet : public TestWorksheet {
public:
    static constexpr int kAmountColumn = 2;

    using TestWorksheet::TestWorksheet;

    int ValidateInput(SheetCells*, int columnId, String&) override {
        seenColumns.insert(columnId);
        return 1;
    }
    int CellReplacing(SheetCells* window, int line, int columnId) override {
        seenColumns.insert(columnId);
        if (columnId == kAmountColumn) runningTotal -= Amount(window, line);
        return 1;
    }
    int CellStored(SheetCells* window, int line, int columnId) override {
        seenColumns.insert(columnId);
        if (columnId == kAmountColumn) runningTotal += Amount(window, line);
        return 1;
    }
    int PrepareSubtotalLine(SheetCells*, int line) override { return line != stopAtLine; }

    long double runningTotal = 0;
    std::set<int> seenColumns;
    int stopAtLine = -1;

private:
    static long double Amount(SheetCells* window, int line) {
        String text;
        window->GetCell(line, kAmountColumn, text);
        return text.ToReal();
    }
};

class WorksheetServicesTest : public WorksheetTest {
protected:
    enum { KeyId = 1, AmountId = 2, DateId = 3, GroupId = 4, LockDateId = 5, LockTimeId = 6 };

    void SetUp() override {
        WorksheetTest::SetUp();
        m_frame->SetWarningOn(0);
    }

    std::unique_ptr<TotalsWorksheet> NewTotalsWorksheet() {
        return std::make_unique<TotalsWorksheet>(m_frame.get());
    }

    // The standard columns: key text, amount (2 decimals), registration date, group text, lock
    // date and lock time.
    static ColumnList StandardColumns() {
        ColumnList set("Main");
        set.SetId(1);
        FieldFormat amount(FieldFormat::Amount);
        amount.SetDecimals(2);
        set.InsertColumn(Column("KEY", KeyId, FieldFormat(FieldFormat::Text), 100), -1);
        set.InsertColumn(Column("AMOUNT", AmountId, amount, 100), -1);
        set.InsertColumn(Column("DATE", DateId, FieldFormat(FieldFormat::Date), 100), -1);
        set.InsertColumn(Column("GROUP", GroupId, FieldFormat(FieldFormat::Text), 100), -1);
        set.InsertColumn(Column("LOCKED", LockDateId, FieldFormat(FieldFormat::Date), 100), -1);
        set.InsertColumn(Column("AT", LockTimeId, FieldFormat(FieldFormat::Time), 100), -1);
        return set;
    }
    // A stored window with the standard columns and lines whose key cells hold the keys.
    static SheetWindow* AddTable(Worksheet& worksheet, int tableId, const char* title,
                                 const std::vector<const char*>& keys = {}, int transient = 0) {
        SheetWindow* window = AddWindow(worksheet, tableId, title, transient);
        window->GetTableData()->PutColumnSet(StandardColumns());
        window->GetTableData()->SelectColumnSet(1);
        window->GetTableData()->SetKeyColumn(KeyId);
        for (const char* key : keys)
            Put(*window->GetTableData()->AppendLine(), KeyId, key);
        return window;
    }
    // Writes a stored value into a line without hooks.
    static void Put(Line& line, int columnId, const char* value) {
        if (*value) (void)line.SetCell(columnId, String(value), FieldFormat(FieldFormat::Text));
    }
    static std::string Cell(SheetCells* window, int line, int columnId) {
        String text;
        window->GetCell(line, columnId, text);
        return TextBytes(text);
    }
    static std::vector<std::string> Cells(SheetCells* window, int columnId) {
        std::vector<std::string> cells;
        for (int i = 0; i < window->LineCount(); ++i)
            cells.push_back(Cell(window, i, columnId));
        return cells;
    }

    struct Posted {
        std::string text;
        int line;
    };
    // The messages posted since the last call (subject and text as the window shows them).
    std::vector<Posted> TakeMessages() {
        std::vector<Posted> posted;
        MessagesWindow* messages = m_frame->GetMessagesWindow();
        for (int i = 0; messages && i < messages->Count(); ++i)
            posted.push_back(
                {TextBytes(messages->MessageAt(i).Text()), messages->MessageAt(i).Position().GetLine()});
        m_frame->ClearMessages();
        return posted;
    }
};
