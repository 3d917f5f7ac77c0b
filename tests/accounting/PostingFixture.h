#pragma once
// An accounting of the double entry family on the door's doubles, without a frame: Accounts keyed
// on the code, the transactions, and Totals with its default lines keyed on GR, all posting as the
// user types. The book's class gives the Accounts columns; the fixture its transaction columns.
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

template <class Book> class BookPostingTest : public ::testing::Test {
protected:
    // The accounts: code, class.
    struct AccountRow {
        const char* code;
        const char* accountClass;
    };

    void SetUp() override {
        const int decimals = m_book.AmountDecimals();
        m_accounts = std::make_unique<SheetCellsDouble>(m_book, AccountingTable::Accounts,
                                                        Book::AccountsColumns(decimals), AccountColumn::Account);
        m_recordings =
            std::make_unique<SheetCellsDouble>(m_book, AccountingTable::Recordings, TransactionColumns(decimals));
        m_totals = std::make_unique<SheetCellsDouble>(m_book, AccountingTable::Totals,
                                                      m_book.TotalsColumns(decimals), ChartColumn::Group);
        const char* groups[] = {"", "", "1", "2", "UT1", "3", "4", "UT2", "DIFF", "5", "6"};
        for (int line = 0; line < 11; ++line) {
            ASSERT_EQ(m_totals->AppendLine(), 1);
            if (*groups[line]) {
                ASSERT_EQ(m_totals->SetCell(line, ChartColumn::Group, String(groups[line]), 0), 1);
            }
        }
        m_book.Parameters().SetText(DoubleEntryFamily::VatDebitAccountField, String("VATD"));
        m_book.Parameters().SetText(DoubleEntryFamily::VatCreditAccountField, String("VATC"));
    }

    virtual ColumnList TransactionColumns(int decimals) const = 0;

    void AddAccounts(std::initializer_list<AccountRow> rows) {
        for (const AccountRow& row : rows) {
            const int line = m_accounts->LineCount();
            ASSERT_EQ(m_accounts->AppendLine(), 1);
            ASSERT_EQ(m_accounts->SetCell(line, AccountColumn::Account, String(row.code), 0), 1);
            if (*row.accountClass) {
                ASSERT_EQ(m_accounts->SetCell(line, AccountColumn::Class, String(row.accountClass), 0), 1);
            }
        }
    }
    // Appends a recording: debit, credit, VAT perc., amount, stored in that order.
    int Record(const char* debit, const char* credit, const char* percent, const char* amount) {
        const int line = m_recordings->LineCount();
        EXPECT_EQ(m_recordings->AppendLine(), 1);
        Store(line, RecordingColumn::Debit, debit);
        Store(line, RecordingColumn::Credit, credit);
        Store(line, RecordingColumn::VatPercent, percent);
        Store(line, RecordingColumn::Amount, amount);
        return line;
    }
    void Store(int line, int columnId, const char* text) {
        EXPECT_EQ(m_recordings->SetCell(line, columnId, String(text), 0), 1) << columnId << " " << text;
    }
    static std::string Cell(SheetCells& table, int line, int columnId) {
        String text;
        (void)table.GetCell(line, columnId, text);
        return std::string(text.View());
    }
    std::string AccountCell(const char* code, int columnId) {
        const int line = m_accounts->FindLineByKey(String(code));
        return line < 0 ? std::string("(none)") : Cell(*m_accounts, line, columnId);
    }
    std::string Total(int line) { return Cell(*m_totals, line, ChartColumn::Balance); }
    std::string Recording(int line, int columnId) { return Cell(*m_recordings, line, columnId); }

    Book m_book{nullptr};
    std::unique_ptr<SheetCellsDouble> m_accounts, m_recordings, m_totals;
};

class PostingTest : public BookPostingTest<DoubleEntryWorksheet> {
protected:
    ColumnList TransactionColumns(int decimals) const override {
        return DoubleEntryWorksheet::RecordingsColumns(decimals);
    }
};

// A book of the family that refuses, through the recursion guard, the posting of one table's
// column; its recordings are replayed, so that their posting is refused too.
template <class Book> class RefusingBook : public Book {
public:
    using Book::Book;
    int refuseTable = 0;
    int refuseColumn = 0;

protected:
    void PostTable(SheetCells* window, int add, int line, int columnId) override {
        if (window->TableId() == refuseTable && columnId == refuseColumn) {
            String text;
            (void)window->GetCell(line, columnId, text);
            (void)window->SetCell(line, columnId, text, SheetCells::kOperationSet);
        }
        Book::PostTable(window, add, line, columnId);
    }
    int PostRecordingsAtOnce(SheetCells*, SheetCells*, SheetCells*, const std::function<void()>&) override {
        return 0;
    }
};

inline void PrintTo(const String& text, std::ostream* out) {
    *out << '"' << text.View() << '"';
}
