#pragma once
// A new double entry accounting in a frame, with its cells stored as the user types them.
#include "AccountingFixture.h"

#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "worksheet/SheetCells.h"

class DoubleEntryFrameTest : public AccountingTest {
protected:
    void SetUp() override {
        AccountingTest::SetUp();
        m_book = New<DoubleEntryWorksheet>();
        ASSERT_NE(m_book, nullptr);
    }
    SheetCells& Window(int tableId) { return *m_book->FindSheetWindow(tableId); }
    // Stores the text through the table's store path, adding lines up to the line.
    void Put(int tableId, int line, int columnId, const char* text) {
        SheetCells& window = Window(tableId);
        while (window.LineCount() <= line)
            ASSERT_EQ(window.AppendLine(), 1);
        ASSERT_EQ(window.SetCell(line, columnId, String(text), SheetCells::kOperationSet), 1) << text;
    }

    DoubleEntryWorksheet* m_book = nullptr;
};
