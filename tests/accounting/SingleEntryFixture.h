/*
 * Builds a single entry book with three table doubles and gives the tests short ways to type into
 * them and read them back. SetUp makes the tables from the worksheet's own column definitions,
 * names the VAT account and then adds the codes. Transact and Store write through the table's
 * SetCell, which sets off the posting, and the readers return the resulting cells as text. All of
 * them share m_book, and a test may call SetUp again to start a new case with fresh tables.
 */
#pragma once
// A single entry accounting on the door's doubles, without a frame: Accounts and Categories keyed
// on the code and the Transactions, posting as the user types. Accounts hold BANK and IVA (the VAT
// account), Categories FOOD and the CA category .SHOP; amounts have two decimals.
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "kit/gui/Event.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

class SingleEntryTest : public ::testing::Test {
protected:
    using SE = SingleEntryWorksheet;

    // A transaction: Amount, VAT rate, Ct. Credit, Ct. Debit, Category, CA.
    struct TransactionRow {
        // An empty text means the cell is not stored at all. Null is not allowed, since Transact
        // reads the first character of each text.
        const char* amount;
        const char* percent;
        const char* credit;
        const char* debit;
        const char* category;
        const char* ca;
    };

    void SetUp() override {
        const int decimals = m_book.AmountDecimals();
        // The expected texts in the tests, such as "122.00", depend on two decimals.
        ASSERT_EQ(decimals, 2);
        m_accounts = std::make_unique<SheetCellsDouble>(m_book, SingleEntryTable::Accounts, SE::ChartColumns(0, decimals),
                                                        SingleChart::Code);
        // The first argument of ChartColumns tells the charts apart: 0 for accounts, 1 for
        // categories.
        m_categories = std::make_unique<SheetCellsDouble>(m_book, SingleEntryTable::Categories,
                                                          SE::ChartColumns(1, decimals), SingleChart::Code);
        m_transactions = std::make_unique<SheetCellsDouble>(m_book, SingleEntryTable::Transactions,
                                                            SE::TransactionsColumns(decimals));
        m_book.Parameters().SetText(SE::VatAccountField, String("IVA"));
        // Needed when SetUp runs again on the same book. The VAT mode is not reset here, so a test
        // that changes it must set it for each case.
        m_book.Parameters().SetText(SE::DifferenceField, String());
        for (const char* code : {"BANK", "IVA"})
            AddCode(*m_accounts, code);
        for (const char* code : {"FOOD", ".SHOP"})
            AddCode(*m_categories, code);
    }
    // Returns void because ASSERT_EQ can only be used in such a function.
    static void AddCode(SheetCellsDouble& chart, const char* code) {
        const int line = chart.LineCount();
        ASSERT_EQ(chart.AppendLine(), 1);
        ASSERT_EQ(chart.SetCell(line, SingleChart::Code, String(code), 0), 1);
    }
    void SetIncluded(int included) { m_book.Parameters().SetFlag(SE::VatIncludedField, included); }
    // Appends a transaction, its cells stored in the order Category, CA, accounts, rate, Amount.
    int Transact(const TransactionRow& row) {
        using namespace TransactionColumn;
        // Read before the append, the line count is the index of the new line.
        const int line = m_transactions->LineCount();
        EXPECT_EQ(m_transactions->AppendLine(), 1);
        const std::pair<int, const char*> cells[] = {{Category, row.category},     {CostAllocation, row.ca},
                                                     {CreditAccount, row.credit}, {DebitAccount, row.debit},
                                                     {VatPercent, row.percent},   {Amount, row.amount}};
        for (const auto& [column, text] : cells)
            if (*text) Store(line, column, text);
        return line;
    }
    // Expects the table to accept the text; a test of a refused value calls SetCell itself.
    void Store(int line, int columnId, const char* text) {
        EXPECT_EQ(m_transactions->SetCell(line, columnId, String(text), 0), 1) << columnId << " " << text;
    }
    static std::string Cell(SheetCells& table, int line, int columnId) {
        String text;
        (void)table.GetCell(line, columnId, text);
        return std::string(text.View());
    }
    // Answers "(none)" for a missing line, so that it cannot pass for an empty cell.
    static std::string ChartCell(SheetCellsDouble& chart, const char* code, int columnId) {
        const int line = chart.FindLineByKey(String(code));
        return line < 0 ? std::string("(none)") : Cell(chart, line, columnId);
    }
    std::string Account(const char* code, int columnId) { return ChartCell(*m_accounts, code, columnId); }
    std::string CategoryLine(const char* code, int columnId) { return ChartCell(*m_categories, code, columnId); }
    std::string Transaction(int line, int columnId) { return Cell(*m_transactions, line, columnId); }
    std::string Difference() const { return std::string(m_book.Difference().View()); }
    void Command(int id) {
        MenuCommandEvt command(id, 0);
        ASSERT_EQ(m_book.MenuCommand(command), 1);
    }

    // Declared before the tables built on it, so it is destroyed after them.
    SE m_book{nullptr};
    std::unique_ptr<SheetCellsDouble> m_accounts, m_categories, m_transactions;
};

inline void PrintTo(const String& text, std::ostream* out) {
    *out << '"' << text.View() << '"';
}
