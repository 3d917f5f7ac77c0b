// Selection criteria as a table of operator, column type and value against cell texts; and the
// unused keys of a sort order.
#include "core/table/Criterion.h"

#include "core/sort/SortSpec.h"
#include "core/table/FieldFormat.h"

#include "ServicesFixture.h"

#include <string>

namespace {

class CriterionTest : public ServicesTest {};

// The operator and the type are plain integers, so a row can also pass a number that names no
// operator, as the last row of the first table does with 10.
struct Case {
    const char* name;
    int op;
    int type;
    const char* value;
    const char* cell;
    int satisfied;
};

// Builds a fresh Criterion for each row, so no row depends on an earlier one. The result is
// compared for equality with 1 or 0, which means a different non-zero result would fail too. The
// row's name is printed on failure because the line number is the same for all rows.
void Check(const Case* cases, std::size_t count, int ignoreCase = 0, int wholeWord = 0) {
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        Criterion criterion(5, c.op, c.value, ignoreCase);
        // Whole-word matching has its own setter, while ignoring case is given to the constructor,
        // which already needs it to convert the value.
        criterion.SetWholeWord(wholeWord);
        EXPECT_EQ(criterion.isSatisfiedBy(c.cell, c.type), c.satisfied) << c.name;
    }
}

constexpr int Text = FieldFormat::Text;
constexpr int Number = FieldFormat::Number;
constexpr int Amount = FieldFormat::Amount;
constexpr int Date = FieldFormat::Date;
constexpr int Time = FieldFormat::Time;

TEST_F(CriterionTest, OperatorsOnTexts) {
    // The cell is the left operand and the criterion's value the right one. Greater with value "9"
    // accepts the cell "95", since a longer text sorts after its own beginning, but refuses "10",
    // since '1' sorts before '9'.
    const Case cases[] = {
        {"no operator", Criterion::NoOperator, Text, "", "", 0},
        {"no operator on a value", Criterion::NoOperator, Text, "a", "a", 0},
        {"equal", Criterion::Equal, Text, "abc", "abc", 1},
        {"equal is exact", Criterion::Equal, Text, "abc", "Abc", 0},
        {"not equal", Criterion::NotEqual, Text, "abc", "abd", 1},
        {"greater collates after", Criterion::Greater, Text, "9", "95", 1},
        {"greater on texts of digits", Criterion::Greater, Text, "9", "10", 0},
        {"less", Criterion::Less, Text, "b", "apple", 1},
        {"empty collates first", Criterion::Less, Text, "a", "", 1},
        {"greater or equal", Criterion::GreaterOrEqual, Text, "b", "b", 1},
        {"less or equal", Criterion::LessOrEqual, Text, "b", "c", 0},
        {"contains", Criterion::ContainsValue, Text, "ab", "xabx", 1},
        {"contains is exact", Criterion::ContainsValue, Text, "ab", "xAbx", 0},
        {"contains nothing", Criterion::ContainsValue, Text, "", "x", 0},
        {"empty", Criterion::IsEmpty, Text, "", "", 1},
        {"empty not", Criterion::IsEmpty, Text, "", "x", 0},
        {"not empty", Criterion::IsNotEmpty, Text, "", "x", 1},
        {"operator 10", 10, Text, "", "", 0},
    };
    Check(cases, std::size(cases));
}

TEST_F(CriterionTest, NumbersDatesAndTimesCompareByValue) {
    // The criterion's value may be in typed form while the cell holds the stored form. "1.2.2025"
    // means 1 February 2025, so the cell 20250131 is less, although the two texts compared as they
    // stand would not show it. An empty amount equals 0, and an empty date comes before 20000101.
    const Case cases[] = {
        {"greater number", Criterion::Greater, Number, "9", "10", 1},
        {"not greater", Criterion::Greater, Number, "9", "9", 0},
        {"negative amount", Criterion::Less, Amount, "0", "-5.00", 1},
        {"equal amounts", Criterion::Equal, Amount, "2.5", "2.50", 1},
        {"empty cell is zero", Criterion::Equal, Amount, "0", "", 1},
        {"typed thousands", Criterion::GreaterOrEqual, Amount, "1'000", "1000.00", 1},
        {"contains stays textual", Criterion::ContainsValue, Number, "5", "150", 1},
        {"stored date", Criterion::Greater, Date, "20241231", "20250101", 1},
        {"typed date", Criterion::Less, Date, "1.2.2025", "20250131", 1},
        {"typed date equal", Criterion::Equal, Date, "31.01.2025", "20250131", 1},
        {"empty date first", Criterion::Less, Date, "20000101", "", 1},
        {"stored time", Criterion::Greater, Time, "120000000", "093000000", 0},
        {"typed time", Criterion::LessOrEqual, Time, "9:30", "093000000", 1},
        {"true false stays textual", Criterion::Equal, FieldFormat::TrueFalse, "1", "1", 1},
    };
    Check(cases, std::size(cases));
}

TEST_F(CriterionTest, ACaseInsensitiveCriterionHoldsItsValueInCapitals) {
    Criterion criterion(5, Criterion::Equal, "abc", 1);
    EXPECT_STREQ(criterion.Value().Text(), "ABC");
    // SetValue converts as the constructor does, so the setting outlasts the first value. The
    // bytes E9 and C9 are the small and capital accented e in a single-byte code page.
    criterion.SetValue("\xe9t\xe9");
    EXPECT_STREQ(criterion.Value().Text(), "\xc9T\xc9");
    const Case cases[] = {
        {"small", Criterion::Equal, Text, "abc", "abc", 1},
        {"mixed", Criterion::Equal, Text, "abc", "Abc", 1},
        {"capitals", Criterion::Equal, Text, "abc", "ABC", 1},
        {"contains", Criterion::ContainsValue, Text, "ab", "xAbx", 1},
        {"accents", Criterion::Equal, Text, "\xe9t\xe9", "\xc9t\xe9", 1},
    };
    Check(cases, std::size(cases), 1);
}

TEST_F(CriterionTest, WholeWordsTryEveryOccurrence) {
    // In "abc ab" the first match is followed by a letter and fails, so the search must go on to
    // the one at offset 4. A digit counts as part of a word, a point does not.
    const Case cases[] = {
        {"inside a word", Criterion::ContainsValue, Text, "ab", "abc", 0},
        {"a word", Criterion::ContainsValue, Text, "ab", "ab c", 1},
        {"second occurrence", Criterion::ContainsValue, Text, "ab", "abc ab", 1},
        {"after a digit", Criterion::ContainsValue, Text, "ab", "1ab", 0},
        {"between points", Criterion::ContainsValue, Text, "ab", "x.ab.", 1},
    };
    Check(cases, std::size(cases), 0, 1);
}

TEST_F(CriterionTest, OperatorTexts) {
    // Indexed by operator number, so the order of the entries pins the numeric values of the
    // operators. The entries for 0 and 10 are empty.
    const char* texts[] = {"", "=", "<>", ">", "<", ">=", "<=", "$", "null", "!null", ""};
    for (int op = 0; op <= 10; ++op) {
        const String text = Criterion::OperatorText(op);
        // An empty String may give a null Text(), from which a std::string must not be built.
        EXPECT_EQ(std::string(text.Text() ? text.Text() : ""), texts[op]) << op;
    }
}

TEST(SortSpecTest, KeysOfZeroOrLessAreUnused) {
    SortSpec order;
    order.SetKey(0, -1, 1);
    order.SetKey(1, 12, 0);
    // Index 4 is not stored: KeyColumn(4) gives 0 below although column 12 was passed.
    order.SetKey(4, 12, 0);
    EXPECT_EQ(order.isKeyUsed(0), 0);
    EXPECT_EQ(order.isKeyUsed(1), 1);
    EXPECT_EQ(order.isAscending(1), 0);
    EXPECT_EQ(order.isKeyUsed(2), 0);
    // Key 2 was never set, so this is the default direction: ascending even while the key is
    // unused.
    EXPECT_EQ(order.isAscending(2), 1);
    EXPECT_EQ(order.KeyColumn(4), 0);
}

} // namespace
