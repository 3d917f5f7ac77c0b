#pragma once
// The clocks of the platform: a 64-bit monotonic millisecond clock (it never wraps and never
// runs backwards) and the local calendar time. Tests may replace either source.
#include <cstdint>
#include <functional>

namespace kit {

struct LocalDateTime {
    int year = 1970; // full year, e.g. 2026
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Milliseconds since an arbitrary start (the first call within the process).
std::uint64_t MonotonicMilliseconds();

// The local date and time of day.
LocalDateTime CurrentLocalTime();

// Test seams: replace a source; an empty function restores the system's.
void SetMillisecondSourceForTests(std::function<std::uint64_t()> source);
void SetLocalTimeSourceForTests(std::function<LocalDateTime()> source);

} // namespace kit
