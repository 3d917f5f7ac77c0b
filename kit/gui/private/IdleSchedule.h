#pragma once
// The moments at which the program asked for its idle step: single wakes at moments of the
// monotonic millisecond clock, and repeating requests that last until they are stopped. It only
// keeps time; the idle loop reads when the next step is due and takes the due ones.
//
// Protocol: WakeAt and StartRepeat add requests; NextDue gives the earliest moment one is due;
// TakeDue(now) consumes every wake at or before now and moves each due repeat to its next
// moment, answering 1 when anything was due (the caller then runs one idle step, however many
// requests fell due together).
#include <cstdint>
#include <optional>
#include <vector>

class IdleSchedule {
public:
    void WakeAt(std::uint64_t moment);
    // intervalMs below 1 counts as 1; returns the request's number (above 0).
    int StartRepeat(int intervalMs, std::uint64_t now);
    // 0 when no such request runs.
    int StopRepeat(int request);

    std::optional<std::uint64_t> NextDue() const;
    int TakeDue(std::uint64_t now);

private:
    struct Repeat {
        int request;
        int interval;
        std::uint64_t next;
    };

    std::vector<std::uint64_t> m_wakes;
    std::vector<Repeat> m_repeats;
    int m_lastRequest = 0;
};
