#pragma once
// A new single entry accounting in a frame, offscreen, with its cells stored as the user types
// them: Accounts hold BANK, IVA (the VAT account) and CASH, Categories FOOD, the CA category .SHOP
// and a group total line T, each with a description. The book counts the print jobs it sees start
// and can cancel one.
#include "BookFrameFixture.h"

#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "PrintCounting.h"

using PrintingSingleEntry = PrintCounting<SingleEntryWorksheet, SingleEntryTable::Form>;

class SingleEntryFrameTest : public BookFrameTest<PrintingSingleEntry, SingleEntryTable::Form> {
protected:
    using SE = SingleEntryWorksheet;

    void SetUp() override {
        BookFrameTest::SetUp();
        m_book->Parameters().SetText(SE::VatAccountField, String("IVA"));
        const char* accounts[][2] = {{"BANK", "Bank"}, {"IVA", "Value added tax"}, {"CASH", "Cash"}};
        for (int line = 0; line < 3; ++line) {
            Put(SingleEntryTable::Accounts, line, SingleChart::Code, accounts[line][0]);
            Put(SingleEntryTable::Accounts, line, SingleChart::Description, accounts[line][1]);
        }
        const char* categories[][4] = {{"", "FOOD", "Food", "T"}, {"", ".SHOP", "Shop", ""}, {"T", "", "Total", ""}};
        int line = 0;
        for (const auto& [totalGroup, code, description, group] : categories) {
            if (*totalGroup) Put(SingleEntryTable::Categories, line, SingleChart::TotalGroup, totalGroup);
            if (*code) Put(SingleEntryTable::Categories, line, SingleChart::Code, code);
            Put(SingleEntryTable::Categories, line, SingleChart::Description, description);
            if (*group) Put(SingleEntryTable::Categories, line, SingleChart::Group, group);
            ++line;
        }
        m_transactions = m_book->FindGridWindow(SingleEntryTable::Transactions);
    }
    // A transaction at the line: Amount, VAT rate, Ct. Credit, Ct. Debit, Category, CA.
    void Transact(int line, const char* amount, const char* percent, const char* credit, const char* debit,
                  const char* category, const char* ca = "") {
        using namespace TransactionColumn;
        const std::pair<int, const char*> cells[] = {{Category, category}, {CostAllocation, ca},
                                                     {CreditAccount, credit}, {DebitAccount, debit},
                                                     {VatPercent, percent}, {Amount, amount}};
        for (const auto& [column, text] : cells)
            if (*text) Put(SingleEntryTable::Transactions, line, column, text);
    }
    std::string ChartCell(int tableId, const char* code, int columnId) const {
        SheetCells* chart = m_book->FindSheetWindow(tableId);
        const int line = chart->FindLineByKey(String(code));
        return line < 0 ? std::string("(none)") : At(tableId, line, columnId);
    }
    std::string Difference() const { return std::string(m_book->Difference().View()); }

    SheetWindow* m_transactions = nullptr;
};
