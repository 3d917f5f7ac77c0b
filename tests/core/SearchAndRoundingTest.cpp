/*
 * Exercises a search request on plain texts and a rounding object on plain numbers. A request gets
 * its mode, options and pattern first; Match then tests one field text and leaves its outcome in
 * the request, where the tests read it back. Options come before the pattern, because setting the
 * pattern is what applies them to it. The rounding tests run a table of unit, mode and value
 * through a new object per case.
 */
#include "core/text/RoundUp.h"
#include "core/text/NumberText.h"
#include "core/table/SearchRequest.h"

#include "ServicesFixture.h"

namespace {

class SearchRequestTest : public ServicesTest {};

TEST_F(SearchRequestTest, ReplaceModeReplacesTheFirstOccurrence) {
    SearchRequest request(100, String("OLD"), 1);
    request.SetReplacement(String("NEW"));
    EXPECT_TRUE(request.isReplace());
    EXPECT_EQ(request.Match(String("OLD OLD")), 1);
    EXPECT_STREQ(request.NewText().Text(), "NEW OLD");
    EXPECT_STREQ(request.FieldText().Text(), "OLD OLD");
    EXPECT_EQ(request.TableId(), 100);
}

TEST_F(SearchRequestTest, IgnoreCaseSetBeforeThePatternCapitalisesIt) {
    SearchRequest request;
    request.SetIgnoreCase(1);
    request.SetPattern(String("old"));
    EXPECT_STREQ(request.Pattern().Text(), "OLD");
    EXPECT_EQ(request.Match(String("an old cat")), 1);

    SearchRequest late;
    late.SetPattern(String("old"));
    late.SetIgnoreCase(1); // too late: the pattern stays small and matches nothing
    EXPECT_EQ(late.Match(String("an old cat")), 0);
}

TEST_F(SearchRequestTest, FindModeLeavesTheNewTextAndWholeWordsSearchOn) {
    SearchRequest request(1, String("CAT"), 0);
    request.SetWholeWord(1);
    EXPECT_TRUE(request.isFind());
    // The hit is the second word: CAT inside CATALOG is followed by a letter, which is why CATALOG
    // alone gives 0 below.
    EXPECT_EQ(request.Match(String("CATALOG CAT")), 1);
    EXPECT_EQ(request.NewText().Length(), 0u);
    EXPECT_EQ(request.Match(String("CATALOG")), 0);
    request.SetChangeStep();
    EXPECT_TRUE(request.isChange());
    EXPECT_EQ(request.RangeStart(), CellPos(0, 0));
}

TEST(RoundUpTest, RoundsInEveryMode) {
    struct Case {
        long double unit;
        int mode;
        long double value;
        long double result;
    };
    // Mode 0 takes the nearest multiple with halves away from zero, 1 goes down and 2 goes up, so
    // -12.3 with unit 5 gives -15 and -10. Values such as 0.65 are already multiples of 0.05, but
    // binary division may land just beside 13; they must not slip to 0.60 or 0.70. Unit 0 leaves
    // the value alone.
    const Case cases[] = {
        {5, 0, 12.5L, 15},       {5, 1, 12.5L, 10},     {5, 2, 12.5L, 15},      {5, 0, -12.5L, -15},
        {5, 1, -12.3L, -15},     {5, 2, -12.3L, -10},   {0.05L, 0, 0.325L, 0.35L},
        {0.05L, 0, 0.65L, 0.65L}, {0.05L, 1, 0.65L, 0.65L}, {0.05L, 2, 0.65L, 0.65L},
        {0.05L, 1, 1.05L, 1.05L}, {0.05L, 2, 1.30L, 1.30L}, {0.05L, 2, 1.31L, 1.35L},
        {0.05L, 1, 1.34L, 1.30L}, {0, 0, 1.234L, 1.234L},  {5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RoundUp r;
        r.SetUnit(c.unit);
        r.SetMode(c.mode);
        EXPECT_EQ(r.Round(c.value), RoundDecimal(c.result, 10))
            << static_cast<double>(c.value) << " unit " << static_cast<double>(c.unit) << " mode " << c.mode;
    }
}

TEST(RoundUpTest, UnitText) {
    RoundUp r;
    EXPECT_EQ(r.UnitText().Length(), 0u);
    // The sign of a unit is dropped.
    r.SetUnit(-0.5L);
    EXPECT_EQ(r.Unit(), 0.5L);
    EXPECT_STREQ(r.UnitText().Text(), "0.5");
    r.SetUnit(String("0.05"));
    EXPECT_STREQ(r.UnitText().Text(), "0.05");
    r.SetUnit(5);
    EXPECT_STREQ(r.UnitText().Text(), "5");
}

} // namespace
