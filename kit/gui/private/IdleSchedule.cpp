#include "kit/gui/private/IdleSchedule.h"

#include <algorithm>
#include <cstddef>

void IdleSchedule::WakeAt(std::uint64_t moment) {
    m_wakes.push_back(moment);
}

int IdleSchedule::StartRepeat(int intervalMs, std::uint64_t now) {
    const int interval = std::max(intervalMs, 1);
    m_repeats.push_back(Repeat{++m_lastRequest, interval, now + interval});
    return m_lastRequest;
}

int IdleSchedule::StopRepeat(int request) {
    return std::erase_if(m_repeats, [request](const Repeat& r) { return r.request == request; }) != 0;
}

std::optional<std::uint64_t> IdleSchedule::NextDue() const {
    std::optional<std::uint64_t> due;
    for (std::uint64_t wake : m_wakes)
        due = due ? std::min(*due, wake) : wake;
    for (const Repeat& r : m_repeats)
        due = due ? std::min(*due, r.next) : r.next;
    return due;
}

// A repeat that fell behind (a long modal run, a slow step) takes its next moment from now, so
// the missed ticks do not run as a burst.
int IdleSchedule::TakeDue(std::uint64_t now) {
    const std::size_t wakes = std::erase_if(m_wakes, [now](std::uint64_t wake) { return wake <= now; });
    int due = wakes != 0;
    for (Repeat& r : m_repeats) {
        if (r.next > now) continue;
        due = 1;
        r.next += r.interval;
        if (r.next <= now) r.next = now + r.interval;
    }
    return due;
}
