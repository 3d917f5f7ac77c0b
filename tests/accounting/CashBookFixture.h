/*
 * Sets up a book with a null frame and two table doubles, so that posting can be tested on cells
 * alone. Record stores a recording cell by cell through SetCell, the book posts from it, and
 * CategoryCell and Recording read the results back as text. SetUp names the VAT account and adds
 * the categories before a test stores its first recording.
 */
#pragma once
// A cash book on the door's doubles, without a frame: Categories keyed on the code and the
// Recordings, posting as the user types. The chart holds FOOD, IVA (the VAT account) and the CA
// category .SHOP; amounts have two decimals.
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "kit/gui/Event.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

class CashBookTest : public ::testing::Test {
protected:
    using CB = CashBookWorksheet;

    // A Categories line: TotGR, Category, GR.
    struct CategoryRow {
        // Each field must point to a string: an empty one leaves its cell unset, while a null one
        // would be dereferenced.
        const char* totalGroup;
        const char* code;
        const char* group;
    };
    // A recording: Credit, Debit, VAT rate, Category, CA.
    struct RecordingRow {
        // All five texts have to be given, because a trailing one left out of the braces becomes
        // null and Record reads its first character.
        const char* credit;
        const char* debit;
        const char* percent;
        const char* category;
        const char* ca;
    };

    void SetUp() override {
        const int decimals = m_book.AmountDecimals();
        // Another number of decimals would change the texts of the amounts, so the set-up stops
        // here.
        ASSERT_EQ(decimals, 2);
        // The Category column is passed as the key, which lets CategoryCell find a line by its
        // code. The recordings below get no key and are addressed by line number.
        m_categories = std::make_unique<SheetCellsDouble>(m_book, CashBookTable::Categories,
                                                          CB::CategoriesColumns(decimals), CategoryColumn::Category);
        m_recordings = std::make_unique<SheetCellsDouble>(m_book, CashBookTable::Recordings,
                                                          CB::RecordingsColumns(decimals));
        m_book.Parameters().SetText(CB::VatAccountField, String("IVA"));
        AddCategories({{"", "FOOD", ""}, {"", "IVA", ""}, {"", ".SHOP", ""}});
    }
    void AddCategories(std::initializer_list<CategoryRow> rows) {
        for (const CategoryRow& row : rows) {
            // The count before the append is the index of the line about to be added.
            const int line = m_categories->LineCount();
            ASSERT_EQ(m_categories->AppendLine(), 1);
            for (const auto& [column, text] : {std::pair{CategoryColumn::TotalGroup, row.totalGroup},
                                               std::pair{CategoryColumn::Category, row.code},
                                               std::pair{CategoryColumn::Group, row.group}})
                if (*text) {
                    ASSERT_EQ(m_categories->SetCell(line, column, String(text), 0), 1);
                }
        }
    }
    void SetIncluded(int included) { m_book.Parameters().SetFlag(CB::VatIncludedField, included); }
    // Appends a recording, its cells stored in the order Category, CA, rate, Credit, Debit.
    int Record(const RecordingRow& row) {
        const int line = m_recordings->LineCount();
        // EXPECT rather than ASSERT, since a failing ASSERT returns without a value and this
        // method returns an int.
        EXPECT_EQ(m_recordings->AppendLine(), 1);
        // The amounts come last, so that for 122 at 22 on FOOD the line already has its category
        // and rate when the 122 arrives.
        const std::pair<int, const char*> cells[] = {{CashColumn::Category, row.category},
                                                     {CashColumn::CostAllocation, row.ca},
                                                     {CashColumn::VatPercent, row.percent},
                                                     {CashColumn::Credit, row.credit},
                                                     {CashColumn::Debit, row.debit}};
        for (const auto& [column, text] : cells)
            if (*text) Store(line, column, text);
        return line;
    }
    void Store(int line, int columnId, const char* text) {
        EXPECT_EQ(m_recordings->SetCell(line, columnId, String(text), 0), 1) << columnId << " " << text;
    }
    // The result of GetCell is dropped: a text it leaves untouched reads as an empty string.
    static std::string Cell(SheetCells& table, int line, int columnId) {
        String text;
        (void)table.GetCell(line, columnId, text);
        return std::string(text.View());
    }
    // The "(none)" tells a category that has no line from one whose cell is empty.
    std::string CategoryCell(const char* code, int columnId) {
        const int line = m_categories->FindLineByKey(String(code));
        return line < 0 ? std::string("(none)") : Cell(*m_categories, line, columnId);
    }
    std::string Recording(int line, int columnId) { return Cell(*m_recordings, line, columnId); }
    void Command(int id) {
        MenuCommandEvt command(id, 0);
        ASSERT_EQ(m_book.MenuCommand(command), 1);
    }

    // The doubles hold on to this book, so it is declared before them and destroyed after them.
    CB m_book{nullptr};
    std::unique_ptr<SheetCellsDouble> m_categories, m_recordings;
};

// GoogleTest finds this overload by the argument's type and uses it to show a String as quoted
// text in failure messages.
inline void PrintTo(const String& text, std::ostream* out) {
    *out << '"' << text.View() << '"';
}
