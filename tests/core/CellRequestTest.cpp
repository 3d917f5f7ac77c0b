// Answers to other programs' cell requests over one table: lines by number and by matching,
// the error of each wrong field, and the splitting of request items.
#include "core/table/CellRequest.h"

#include "TableFixture.h"

#include <string>

namespace {

class CellRequestTest : public TableTest {
protected:
    // Key "Cash" with amount 1234.50 and a hidden note; key "Bank" without amount; a line
    // without any cell.
    void SetUp() override {
        SetProfile("sDecimal", ",");
        SetProfile("sThousand", ".");
        TableTest::SetUp();
        AddLines({"Cash", "Bank", ""});
        Line* cash = m_table->Lines().At(0);
        FieldFormat amount(FieldFormat::Amount);
        amount.SetDecimals(2);
        ASSERT_EQ(cash->SetCell(AmountId, String("1234.50"), amount), 0);
        ASSERT_EQ(cash->SetCell(NoteId, String("hidden note"), FieldFormat(FieldFormat::Text)), 0);
    }

    // "DATA text", "NODATA" or "ERROR id".
    std::string Ask(const char* line, const char* column) const {
        const CellAnswer answer = CellRequest::Answer(*m_table, String(line), String(column));
        if (answer.kind == CellAnswer::Error) return "ERROR " + std::to_string(answer.errorId);
        if (answer.kind == CellAnswer::NoData) return "NODATA";
        return "DATA " + TextBytes(answer.text);
    }
};

TEST_F(CellRequestTest, AnswersByNumberAndByMatching) {
    struct Case {
        const char *line, *column, *answer;
    };
    const Case cases[] = {
        {"1", "KEY", "DATA Cash"},
        {"1", "amount", "DATA 1234,50"},    // edit form, column name in any case
        {"1 ", "AMOUNT  ", "DATA 1234,50"}, // blanks at the end are dropped
        {"1", "NOTE", "DATA hidden note"},  // hidden columns are answered
        {"2", "AMOUNT", "NODATA"},          // an empty cell by number
        {"3", "KEY", "NODATA"},
        {"KEY=Bank", "AMOUNT", "DATA "}, // an empty cell by matching
        {"key =Bank  ", "AMOUNT", "DATA "},
        {"AMOUNT=1234.50", "KEY", "DATA Cash"}, // matched on the stored form
        {"AMOUNT=1234,50", "KEY", "ERROR 3085"},
        {"AMOUNT=1234.5", "KEY", "ERROR 3085"},
        {"KEY=cash", "KEY", "ERROR 3085"}, // exact comparison
        {"KEY=", "AMOUNT", "DATA "},       // the first line with an empty key is the third
        {"NOPE=1", "KEY", "ERROR 3084"},
        {"01", "KEY", "ERROR 3084"}, // not a plain number: a matching on column "01"
        {"+1", "KEY", "ERROR 3084"},
        {"-0", "KEY", "ERROR 3084"},
        {"", "KEY", "ERROR 3084"},
        {"1", "PRICE", "ERROR 3082"},
        {"1", "", "ERROR 3082"},
        {"NOPE=1", "PRICE", "ERROR 3082"}, // the answered column is looked up first
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ask(c.line, c.column), c.answer) << c.line << ";" << c.column;
}

TEST_F(CellRequestTest, LineNumbersOutsideTheTableAreNotFound) {
    for (const char* line :
         {"0", "-3", "4", "99999999999", "-2147483648", "2147483648", "99999999999999999999999999999"})
        EXPECT_EQ(Ask(line, "KEY"), "ERROR 3083") << line;
}

TEST_F(CellRequestTest, ItemSplitsIntoFourFieldsWithTheWorksheetInCapitals) {
    const CellRequest full(String("books;Accounts;3;AMOUNT;more"));
    EXPECT_EQ(TextBytes(full.WorksheetField()), "BOOKS");
    EXPECT_EQ(TextBytes(full.TableField()), "Accounts");
    EXPECT_EQ(TextBytes(full.LineField()), "3");
    EXPECT_EQ(TextBytes(full.ColumnField()), "AMOUNT");

    const CellRequest shortItem(String("books;Accounts"));
    EXPECT_EQ(TextBytes(shortItem.TableField()), "Accounts");
    EXPECT_TRUE(shortItem.LineField().isEmpty());
    EXPECT_TRUE(shortItem.ColumnField().isEmpty());
    EXPECT_TRUE(CellRequest(String("")).WorksheetField().isEmpty());
}

} // namespace
