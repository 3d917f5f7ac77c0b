#pragma once
// A new cash book in a frame, offscreen, with its cells stored as the user types them: the chart
// holds FOOD, IVA (the VAT account), the CA category .SHOP and a group total line T, each with a
// description. The book counts the print jobs it sees start and can cancel one.
#include "AccountingFixture.h"

#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "kit/gui/TestSeams.h"
#include "sheetview/printing/PrintProgressDialog.h"
#include "sheetview/printing/SheetPrinter.h"
#include "worksheet/SheetCells.h"

class PrintingCashBook : public CashBookWorksheet {
public:
    using CashBookWorksheet::CashBookWorksheet;
    int jobs = 0;
    int cancelJob = 0;
    std::vector<std::string> titles;

    int PageStarting(SheetPrinter* printer, int page) override {
        if (page != 1) return 1;
        ++jobs;
        titles.push_back(std::string(FindGridWindow(CashBookTable::CategoryForm)->Title().View()));
        if (jobs == cancelJob && printer->GetProgressDialog()) {
            kit::test::DialogDriver driver(*printer->GetProgressDialog());
            (void)driver.Click(PrintProgressDialog::kCancelPrintId);
        }
        return 1;
    }
};

class CashBookFrameTest : public AccountingTest {
protected:
    using CB = CashBookWorksheet;

    void SetUp() override {
        AccountingTest::SetUp();
        m_book = new PrintingCashBook(m_frame.get());
        m_book->CreateTables();
        m_frame->AddWorksheet(m_book);
        m_book->Parameters().SetText(CB::VatAccountField, String("IVA"));
        const char* chart[][4] = {
            {"", "FOOD", "Food", "T"}, {"", "IVA", "Value added tax", ""}, {"", ".SHOP", "Shop", ""}, {"T", "", "Total", ""}};
        int line = 0;
        for (const auto& [totalGroup, code, description, group] : chart) {
            if (*totalGroup) Put(CashBookTable::Categories, line, CategoryColumn::TotalGroup, totalGroup);
            if (*code) Put(CashBookTable::Categories, line, CategoryColumn::Category, code);
            Put(CashBookTable::Categories, line, CategoryColumn::Description, description);
            if (*group) Put(CashBookTable::Categories, line, CategoryColumn::Group, group);
            ++line;
        }
        m_recordings = m_book->FindGridWindow(CashBookTable::Recordings);
    }
    void Put(int tableId, int line, int columnId, const char* text) {
        SheetCells& window = *m_book->FindSheetWindow(tableId);
        while (window.LineCount() <= line)
            ASSERT_EQ(window.AppendLine(), 1);
        ASSERT_EQ(window.SetCell(line, columnId, String(text), SheetCells::kOperationSet), 1) << columnId << " " << text;
    }
    // A recording at the line: Credit, Debit, VAT rate, Category, CA.
    void Record(int line, const char* credit, const char* debit, const char* percent, const char* category,
                const char* ca = "") {
        using namespace CashColumn;
        const std::pair<int, const char*> cells[] = {
            {Category, category}, {CostAllocation, ca}, {VatPercent, percent}, {Credit, credit}, {Debit, debit}};
        for (const auto& [column, text] : cells)
            if (*text) Put(CashBookTable::Recordings, line, column, text);
    }
    std::string At(int tableId, int line, int columnId) const { return Cell(m_book, tableId, line, columnId); }
    std::string CategoryCell(const char* code, int columnId) const {
        SheetCells* categories = m_book->FindSheetWindow(CashBookTable::Categories);
        const int line = categories->FindLineByKey(String(code));
        return line < 0 ? std::string("(none)") : At(CashBookTable::Categories, line, columnId);
    }

    PrintingCashBook* m_book = nullptr;
    SheetWindow* m_recordings = nullptr;
};
