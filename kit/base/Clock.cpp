/*
 * Supplies elapsed milliseconds and local calendar time, each from a replaceable function or, when
 * none is installed, from the system. Both readers copy their function under one shared mutex and
 * call it after unlocking, so a replacement may itself call the setters.
 */
#include "kit/base/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace kit {
namespace {

std::mutex g_sourceLock;
std::function<std::uint64_t()> g_millisecondSource;
std::function<LocalDateTime()> g_localTimeSource;

std::uint64_t SystemMilliseconds() {
    using namespace std::chrono;
    // Set once, by the first call, which therefore returns about 0.
    static const auto start = steady_clock::now();
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

LocalDateTime SystemLocalTime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    LocalDateTime t;
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 become January 2026.
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    // Taken from the same reading as the seconds, so both belong to one instant; 5250 ms since the
    // epoch gives 250.
    t.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return t;
}

} // namespace

std::uint64_t MonotonicMilliseconds() {
    std::function<std::uint64_t()> source;
    {
        std::lock_guard lock(g_sourceLock);
        source = g_millisecondSource;
    }
    return source ? source() : SystemMilliseconds();
}

LocalDateTime CurrentLocalTime() {
    std::function<LocalDateTime()> source;
    {
        std::lock_guard lock(g_sourceLock);
        source = g_localTimeSource;
    }
    return source ? source() : SystemLocalTime();
}

void SetMillisecondSourceForTests(std::function<std::uint64_t()> source) {
    std::lock_guard lock(g_sourceLock);
    g_millisecondSource = std::move(source);
}

void SetLocalTimeSourceForTests(std::function<LocalDateTime()> source) {
    std::lock_guard lock(g_sourceLock);
    g_localTimeSource = std::move(source);
}

} // namespace kit
