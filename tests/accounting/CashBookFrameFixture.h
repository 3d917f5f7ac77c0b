#pragma once
// A new cash book in a frame, offscreen, with its cells stored as the user types them: the chart
// holds FOOD, IVA (the VAT account), the CA category .SHOP and a group total line T, each with a
// description. The book counts the print jobs it sees start and can cancel one.
#include "BookFrameFixture.h"

#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "PrintCounting.h"

using PrintingCashBook = PrintCounting<CashBookWorksheet, CashBookTable::CategoryForm>;

class CashBookFrameTest : public BookFrameTest<PrintingCashBook, CashBookTable::CategoryForm> {
protected:
    using CB = CashBookWorksheet;

    void SetUp() override {
        BookFrameTest::SetUp();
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
    // A recording at the line: Credit, Debit, VAT rate, Category, CA.
    void Record(int line, const char* credit, const char* debit, const char* percent, const char* category,
                const char* ca = "") {
        using namespace CashColumn;
        const std::pair<int, const char*> cells[] = {
            {Category, category}, {CostAllocation, ca}, {VatPercent, percent}, {Credit, credit}, {Debit, debit}};
        for (const auto& [column, text] : cells)
            if (*text) Put(CashBookTable::Recordings, line, column, text);
    }
    std::string CategoryCell(const char* code, int columnId) const {
        SheetCells* categories = m_book->FindSheetWindow(CashBookTable::Categories);
        const int line = categories->FindLineByKey(String(code));
        return line < 0 ? std::string("(none)") : At(CashBookTable::Categories, line, columnId);
    }

    SheetWindow* m_recordings = nullptr;
};
