#pragma once
// Today, the time of day, weekdays and the unique stamp of a worksheet, from the local calendar.
#include "core/text/String.h"

#include <cstdint>

// Today as "yyyymmdd".
String TodayText();
// The time of day as "hhmmssiii" (hundredths of a second times ten, so the last digit is 0).
String NowText();
int CurrentDay();   // 1 to 31
int CurrentMonth(); // 1 to 12
int CurrentYear();  // the year less 1900

// 1 Monday to 7 Sunday for a date of the Gregorian calendar; a day past the end of its month
// counts on into the next month.
int WeekDay(int year, int month, int day);

// A 32-bit number made from the date, the millisecond clock and a pseudo-random number seeded
// from that clock; stored as a worksheet's unique id.
std::uint32_t UniqueStamp();

// A one-character value, as the date and time parsers read it.
struct CharValue {
    char c = 0;
    int isDigit() const { return c >= '0' && c <= '9'; }
};
