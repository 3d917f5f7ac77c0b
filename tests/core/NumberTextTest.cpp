// Number texts in both directions, independent of the process locale.
#include "core/text/NumberText.h"
#include "core/text/String.h"

#include "ServicesFixture.h"

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>

namespace {

class NumberText : public ServicesTest {};

// The text goes straight into a std::string, so SetNumber must leave a text that is not null for
// every value, infinity and NaN included.
std::string Number(long double value, int decimals) {
    String s;
    s.SetNumber(value, decimals);
    return s.Text();
}

TEST_F(NumberText, FormatsWithHalfAwayFromZeroOnTheDecimalValue) {
    struct Case {
        long double value;
        int decimals;
        const char* text;
    };
    // A number such as 1.005 has no exact binary form and may be held slightly below its decimal
    // value; it must still round up to 1.01. A carry may lengthen the number (999.995 becomes
    // 1000.00), a result of zero loses its minus sign, and a negative count of decimals acts as
    // none.
    const Case cases[] = {
        {1234.5L, 2, "1234.50"},   {-7, 0, "-7"},          {1.005L, 2, "1.01"},     {2.675L, 2, "2.68"},
        {0.125L, 2, "0.13"},       {-0.125L, 2, "-0.13"},  {2.5L, 0, "3"},          {-2.5L, 0, "-3"},
        {0.5L, 0, "1"},            {0.49L, 0, "0"},        {-0.001L, 2, "0.00"},    {0, 2, "0.00"},
        {999.995L, 2, "1000.00"},  {0.1L + 0.2L, 2, "0.30"}, {12.6L, 0, "13"},      {1e20L, 2, "100000000000000000000.00"},
        {123456789.123L, 3, "123456789.123"}, {5, -1, "5"}, {1e-30L, 2, "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Number(c.value, c.decimals), c.text) << static_cast<double>(c.value);
}

TEST_F(NumberText, HugeAndUnusualValuesNeverOverrun) {
    const std::string huge = Number(1e300L, 2);
    // 301 digits before the point, the point itself and two decimals make 304 characters. Only the
    // leading digits are compared, since a long double cannot hold all 301 exactly.
    EXPECT_EQ(huge.size(), 304u);
    EXPECT_EQ(huge.substr(0, 4), "1000");
    // Infinity and NaN are written as zero with the requested number of decimals.
    EXPECT_EQ(Number(std::numeric_limits<long double>::infinity(), 2), "0.00");
    EXPECT_EQ(Number(std::nanl(""), 0), "0");
    String integers;
    integers.SetNumber(42, 1);
    EXPECT_STREQ(integers.Text(), "42.0");
    integers.SetNumber(-3L, 0);
    EXPECT_STREQ(integers.Text(), "-3");
}

TEST_F(NumberText, ReadsOnlyFiniteDecimalNumbers) {
    struct Case {
        const char* text;
        long double value;
    };
    // Reading takes the longest valid start of the text and ignores the rest: "1e" is 1 because
    // the exponent has no digits, and "0x1A" stops at the x and gives 0. A number too large for
    // the type gives 0, not infinity.
    const Case cases[] = {
        {"1234.5", 1234.5L}, {"  -3.5e2", -350}, {"+2", 2},     {".5", 0.5L},    {"7.", 7},
        {"12abc", 12},       {"1e", 1},          {"1e+", 1},    {"", 0},         {"abc", 0},
        {"inf", 0},          {"-infinity", 0},   {"nan", 0},    {"0x1A", 0},     {"1,5", 1},
        {"1e99999", 0},      {"-", 0},           {".", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(String(c.text).ToReal(), c.value) << c.text;
    EXPECT_EQ(String().ToReal(), 0);
}

TEST_F(NumberText, ReadsIntegers) {
    EXPECT_EQ(String(" 42x").ToInt(), 42);
    EXPECT_EQ(String("-17").ToInt(), -17);
    // Values outside the range of int stop at its limits instead of wrapping round.
    EXPECT_EQ(String("99999999999").ToInt(), 2147483647);
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int
    // before the minus is applied.
    EXPECT_EQ(String("-99999999999").ToInt(), -2147483647 - 1);
    EXPECT_EQ(String("x1").ToInt(), 0);
    EXPECT_EQ(String().ToInt(), 0);
}

TEST_F(NumberText, RoundDecimalSharesTheRule) {
    // Ten decimals show that the value itself was rounded to 1.01, not just its printed text.
    EXPECT_EQ(FormatFixed(RoundDecimal(1.005L, 2), 10), "1.0100000000");
    EXPECT_EQ(FormatFixed(RoundDecimal(-1.005L, 2), 2), "-1.01");
}

// The process may run under a locale whose decimal separator is a comma: stored forms stay the same.
TEST_F(NumberText, StoredFormsIgnoreTheProcessLocale) {
    // The name is copied because a later call to setlocale may overwrite the text the returned
    // pointer refers to. The same holds for the getenv result and setenv below.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* oldPath = std::getenv("LOCPATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("LOCPATH", LUMERA_LOCALE_DIR, 1);
    // The separator is checked as well as the locale name, since the test proves something only
    // while a comma is really in force.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && std::string(std::localeconv()->decimal_point) == ",";
    // The results are gathered while the comma locale is active but checked only after the locale
    // and LOCPATH are restored, so neither a failed check nor the skip leaves the process changed
    // for later tests.
    const std::string written = Number(1234.5L, 2);
    const long double read = String("1234.5").ToReal();
    String centimetres;
    centimetres.SetCentimetres(254);
    std::setlocale(LC_NUMERIC, before.c_str());
    if (oldPath)
        setenv("LOCPATH", savedPath.c_str(), 1);
    else
        unsetenv("LOCPATH");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma could be made";
    EXPECT_EQ(written, "1234.50");
    EXPECT_EQ(read, 1234.5L);
    EXPECT_STREQ(centimetres.Text(), "2.54 cm");
}

} // namespace
