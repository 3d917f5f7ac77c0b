// National separators, pictures, dates and times.
#include "core/text/Calendar.h"
#include "core/text/NationalSettings.h"
#include "core/text/String.h"

#include "ServicesFixture.h"

#include <string>

namespace {

// The base fixture supplies the clock and the profile that the expected texts rest on. Today is 27
// March 2026, the time is 09:05:07.430, and the grouping mark is an apostrophe. A test that needs
// another setting changes it with SetProfile before the conversion.
class NationalFormats : public CalendarTest {
protected:
    // Runs one in-place conversion that takes no argument. The pointer type also picks the
    // parameterless overload where a method such as FormatDate has a second form taking a picture.
    // The conversion's own result is dropped, and a null text becomes "" because a std::string
    // cannot be built from null.
    template <class Result> static std::string Apply(const char* text, Result (String::*op)()) {
        String s(text);
        (s.*op)();
        return s.Text() ? s.Text() : "";
    }
};

// The stored form is year, month, day without separators. Parts left out come from today, so "5"
// becomes 5 March 2026 and "5..7" takes only the month from today. Text without usable digits
// gives today itself.
TEST_F(NationalFormats, ParseDate) {
    struct Case {
        const char* order;
        const char* typed;
        const char* stored;
    };
    // Digits without separators are cut in pairs, so "123" is day 12, month 3. Two-digit years up
    // to 29 fall in the 2000s and those from 30 on in the 1900s. A five-digit year is kept whole,
    // which makes the stored text nine characters long.
    const Case cases[] = {
        {"1", "5.3", "20260305"},       {"1", "050326", "20260305"},  {"1", "5.3.2024", "20240305"},
        {"1", "5.3.45", "19450305"},    {"1", "5.3.29", "20290305"},  {"1", "5.3.30", "19300305"},
        {"1", "", "20260327"},          {"1", "x", "20260327"},       {"1", "5.3.20261", "202610305"},
        {"1", "5", "20260305"},         {"1", "5..7", "20070305"},    {"1", "5.3.7", "20070305"},
        {"0", "3/5/26", "20260305"},    {"2", "26-3-5", "20260305"},  {"1", "123", "20260312"},
    };
    for (const Case& c : cases) {
        // Order "0" reads month, day, year; "1" reads day, month, year; "2" reads year, month,
        // day.
        SetProfile("iDate", c.order);
        EXPECT_EQ(Apply(c.typed, &String::ParseDate), c.stored) << c.order << " " << c.typed;
    }
}

TEST_F(NationalFormats, ParseTime) {
    // The stored form is two digits each for hour, minute and second, then three for milliseconds.
    // An empty part counts as zero, a short millisecond part is padded on the left (4 becomes
    // 004), and a long one keeps its first three digits (45678 becomes 456). The hour is not
    // limited to 23.
    const std::pair<const char*, const char*> cases[] = {
        {"12:30", "123000000"},  {"12::30", "120030000"}, {"9.5", "090500000"},     {"093015", "093015000"},
        {"1:2:3:4", "010203004"}, {"1:2:3:45678", "010203456"}, {"", "000000000"}, {"24", "240000000"},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(Apply(typed, &String::ParseTime), stored) << typed;
}

TEST_F(NationalFormats, FormatDate) {
    // The length of a token picks its form: for 5 March 2026, a Thursday, d gives 5, dd gives 05,
    // ddd gives Thu and dddd gives Thursday. Months follow the same scale.
    const std::pair<const char*, const char*> cases[] = {
        {"dddd, dd.mm.yyyy", "Thursday, dd.03.2026"}, // only one day token is replaced
        {"ddd mmm yy", "Thu Mar 26"},
        {"d mmm", "5 Mar"},
        {"mmmm d, yyyy", "March 5, 2026"},
        {"yyyy-mm-dd", "2026-03-05"},
        {"d.m.yy", "5.3.26"},
    };
    for (const auto& [pattern, text] : cases) {
        String s("20260305");
        EXPECT_EQ(s.FormatDate(String(pattern)), 1);
        EXPECT_STREQ(s.Text(), text) << pattern;
    }
    // Without a picture the order and the separator come from the profile, and the year has two
    // digits.
    EXPECT_EQ(Apply("20260305", &String::FormatDate), "05.03.26");
    EXPECT_EQ(Apply("", &String::FormatDate), "");
    SetProfile("iDate", "2");
    SetProfile("sDate", "-");
    String s("20260305");
    // An empty picture also falls back to the profile, here year first with dashes.
    s.FormatDate(String());
    EXPECT_STREQ(s.Text(), "26-03-05");
}

TEST_F(NationalFormats, FormatTime) {
    // The empty picture leaves the seconds out, while the call without an argument further down
    // includes them. Milliseconds follow the token length: 070 prints as 070 for iii and as 70 for
    // i.
    const std::pair<const char*, const char*> cases[] = {
        {"h:mm", "9:30"}, {"", "09:30"}, {"hh:mm:ss.iii", "09:30:05.070"}, {"h:m:s:i", "9:30:5:70"},
    };
    for (const auto& [pattern, text] : cases) {
        String s("093005070");
        s.FormatTime(String(pattern));
        EXPECT_STREQ(s.Text(), text) << pattern;
    }
    EXPECT_EQ(Apply("093005070", &String::FormatTime), "09:30:05");
    EXPECT_EQ(Apply("0930", &String::FormatTime), "09:30:00"); // missing characters read as 0
}

TEST_F(NationalFormats, ThousandsAndPictures) {
    SetProfile("sDecimal", ",");
    // The sign does not count as a digit when groups are formed, so -123 gets no mark between the
    // minus and the first digit.
    const std::pair<const char*, const char*> thousands[] = {
        {"-123456.5", "-123'456,5"}, {"-123", "-123"}, {"1234567", "1'234'567"}, {"-1234", "-1'234"}, {"123", "123"},
    };
    for (const auto& [stored, text] : thousands) EXPECT_EQ(Apply(stored, &String::InsertThousands), text) << stored;

    struct Picture {
        const char* picture;
        bool amount;
        const char* text;
    };
    // FormatAmount groups thousands and FormatNumber does not. The zeros after the point set the
    // number of decimals, and "#." asks for none, so 1234.5 rounds to 1235. A lone "#" leaves the
    // stored text as it is, with its point and without grouping.
    const Picture pictures[] = {
        {"0.00", true, "1'234,50"}, {"#.00 Fr", true, "1'234,50 Fr"}, {"#", true, "1234.5"},
        {"", true, "1'234,5"},      {"0.000", false, "1234,500"},     {"", false, "1234,5"},
        {"#.", true, "1'235"},
    };
    for (const Picture& p : pictures) {
        String s("1234.5");
        if (p.amount)
            s.FormatAmount(String(p.picture));
        else
            s.FormatNumber(String(p.picture));
        EXPECT_STREQ(s.Text(), p.text) << p.picture;
    }
}

TEST_F(NationalFormats, DecimalSeparators) {
    SetProfile("sDecimal", ",");
    EXPECT_EQ(Apply("1,5", &String::DecimalToPoint), "1.5");
    EXPECT_EQ(Apply("1.5", &String::PointToDecimal), "1,5");
    SetProfile("sThousand", "");
    // Grouping and the decimal sign are independent: the digits stay together here, yet the point
    // still becomes a comma.
    EXPECT_EQ(Apply("1234567.5", &String::InsertThousands), "1234567,5");
}

TEST_F(NationalFormats, WithoutNationalSettingsTheFallbacksApply) {
    // Dropping the services takes the national settings away, and the conversions must still work.
    // The fallback date shows a four-digit year, unlike the two digits the profile gives in
    // FormatDate above.
    m_services.reset();
    EXPECT_EQ(Apply("1234.5", &String::InsertThousands), "1'234.5");
    EXPECT_EQ(Apply("20260305", &String::FormatDate), "05.03.2026");
    EXPECT_EQ(Apply("5.3.26", &String::ParseDate), "20260305");
}

TEST_F(NationalFormats, Centimetres) {
    String s;
    // Lengths are whole hundredths of a centimetre, so 254 stands for 2.54 cm. Reading rounds to
    // the nearest hundredth: 0.005 is half of one and becomes 1.
    s.SetCentimetres(254);
    EXPECT_STREQ(s.Text(), "2.54 cm");
    EXPECT_EQ(String("2.54 cm").ReadCentimetres(), 254);
    EXPECT_EQ(String("0.53 cm").ReadCentimetres(), 53); // rounded, never shrunk by binary noise
    EXPECT_EQ(String("0.005").ReadCentimetres(), 1);
    EXPECT_EQ(String("abc").ReadCentimetres(), 0);
    // Typed into a dialog's entry: nothing that is not a number becomes one.
    EXPECT_EQ(String("nan").ReadCentimetres(), 0);
    // A value too large for int stops at the largest int instead of overflowing.
    EXPECT_EQ(String("1e30").ReadCentimetres(), 2147483647);
}

TEST_F(NationalFormats, Calendar) {
    EXPECT_STREQ(TodayText().Text(), "20260327");
    EXPECT_STREQ(NowText().Text(), "090507430");
    EXPECT_EQ(CurrentDay(), 27);
    EXPECT_EQ(CurrentMonth(), 3);
    // Years are counted from 1900, as in the C library's tm structure, so 2026 is 126.
    EXPECT_EQ(CurrentYear(), 126);
    // Monday is 1 and Sunday is 7. Dates outside the calendar roll over before the weekday is
    // taken: month 13 of 2026 is January 2027, whose first day is a Friday, hence 5.
    const int weekdays[][4] = {
        {2026, 3, 27, 5}, {2026, 3, 5, 4}, {2000, 2, 29, 2}, {1900, 1, 1, 1}, {2026, 2, 29, 7}, // 1 March
        {2026, 13, 1, 5}, {1600, 3, 1, 3},
    };
    for (const auto& w : weekdays) EXPECT_EQ(WeekDay(w[0], w[1], w[2]), w[3]) << w[0] << "-" << w[1] << "-" << w[2];
    EXPECT_NE(UniqueStamp(), 0u);
}

} // namespace
