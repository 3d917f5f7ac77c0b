// What the application takes from the desktop when it starts: the numeric locale stays "C",
// and the national keys of the system profile come from the user's locale.
#include "kit/gui/private/LocaleProfile.h"

#include <QLocale>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(DesktopTest, TheNumericLocaleStaysC) {
    // A null locale only queries the setting. Under a German numeric locale strtod would stop at
    // the point and read "1.5" as 1.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

// One row of the table below: the name becomes the suffix of the test's name, so it must be unique
// and made of letters and digits.
struct LocaleCase {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* key;
    const char* value;
};

class LocaleProfileTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleProfileTest, AKeyComesFromTheLocale) {
    const LocaleCase& c = GetParam();
    const std::optional<std::string> value = kit::LocaleValue(QLocale(c.language, c.territory), c.key);
    // Must stay an ASSERT, since the next line dereferences the optional and that is undefined
    // when it is empty.
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);
}

// The date orders are 0 for month first, 1 for day first and 2 for year first. The yen has no
// decimals, hence 0 digits. French groups digits with a narrow no-break space, which is expected
// here as the single byte A0, the ordinary no-break space.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleProfileTest,
    ::testing::Values(LocaleCase{"GermanDecimal", QLocale::German, QLocale::Germany, "sDecimal", ","},
                      LocaleCase{"GermanThousands", QLocale::German, QLocale::Germany, "sThousand", "."},
                      LocaleCase{"GermanDateOrder", QLocale::German, QLocale::Germany, "iDate", "1"},
                      LocaleCase{"GermanDateSeparator", QLocale::German, QLocale::Germany, "sDate", "."},
                      LocaleCase{"GermanList", QLocale::German, QLocale::Germany, "sList", ";"},
                      LocaleCase{"GermanCountry", QLocale::German, QLocale::Germany, "iCountry", "49"},
                      LocaleCase{"UsDateOrder", QLocale::English, QLocale::UnitedStates, "iDate", "0"},
                      LocaleCase{"UsDateSeparator", QLocale::English, QLocale::UnitedStates, "sDate", "/"},
                      LocaleCase{"UsDigits", QLocale::English, QLocale::UnitedStates, "iDigits", "2"},
                      LocaleCase{"JapaneseDateOrder", QLocale::Japanese, QLocale::Japan, "iDate", "2"},
                      LocaleCase{"JapaneseDigits", QLocale::Japanese, QLocale::Japan, "iDigits", "0"},
                      LocaleCase{"FrenchNarrowSpace", QLocale::French, QLocale::France, "sThousand", "\xA0"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

// Application and key must both match. A miss gives an empty optional and not an empty string, so
// a caller can tell "no answer" from an empty value.
TEST(LocaleProfileTest, OnlyTheNationalApplicationIsAnswered) {
    EXPECT_FALSE(kit::LocaleProfileValue("Other", "sDecimal").has_value());
    EXPECT_FALSE(kit::LocaleProfileValue("PM_National", "sUnknown").has_value());
}

} // namespace
