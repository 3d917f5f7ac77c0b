/*
 * Turns the local clock into compact digit texts, a weekday number and a stamp. The functions that
 * need the time take their own reading of the clock, so a date and a time fetched by two calls can
 * fall on either side of midnight. WeekDay needs no clock: it counts days from a fixed epoch.
 */
#include "core/text/Calendar.h"

#include "core/SystemServices.h"
#include "kit/base/Clock.h"

#include <cstdio>
#include <random>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12, any day).
long long DaysFromCivil(long long year, int month, int day) {
    // January and February count as months 10 and 11 of the year before, which puts the leap day
    // at the end of the counted year.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are lowered first to round down: year -1
    // gives era -1 and yearOfEra 399.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const int shifted = month > 2 ? month - 3 : month + 9;
    const long long dayOfYear = (153 * shifted + 2) / 5;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + (day - 1);
}

String Digits(const char* format, int a, int b, int c, int d = 0) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return String(buffer);
}

} // namespace

String TodayText() {
    const kit::LocalDateTime t = kit::CurrentLocalTime();
    return Digits("%04d%02d%02d", t.year, t.month, t.day);
}

String NowText() {
    const kit::LocalDateTime t = kit::CurrentLocalTime();
    return Digits("%02d%02d%02d%03d", t.hour, t.minute, t.second, (t.millisecond / 10) * 10);
}

int CurrentDay() { return kit::CurrentLocalTime().day; }

int CurrentMonth() { return kit::CurrentLocalTime().month; }

int CurrentYear() { return kit::CurrentLocalTime().year - 1900; }

int WeekDay(int year, int month, int day) {
    // Months outside 1 to 12 carry into the year, so that the arithmetic stays in range.
    long long y = year + (month - 1 >= 0 ? (month - 1) / 12 : (month - 12) / 12);
    const int m = ((month - 1) % 12 + 12) % 12 + 1;
    const long long days = DaysFromCivil(y, m, day);
    // 1970-01-01 was a Thursday (4).
    return static_cast<int>(((days % 7) + 7 + 3) % 7) + 1;
}

std::uint32_t UniqueStamp() {
    const kit::LocalDateTime t = kit::CurrentLocalTime();
    const std::uint64_t ms = CurrentMilliseconds();
    std::minstd_rand random(static_cast<std::uint32_t>(ms));
    const std::uint64_t r = random();
    const auto base = static_cast<std::uint64_t>(static_cast<std::int64_t>(t.day * 100 + t.month * (t.year - 1900)));
    // For 15 March 2024 base is 1500 + 3 * 124 = 1872; the cast keeps the low 32 bits of the sum.
    return static_cast<std::uint32_t>(base * 100000 + r + ms);
}
