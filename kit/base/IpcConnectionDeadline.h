#pragma once
// The limits that keep one client of the local query server from holding the server's memory or
// its few connections, and the moment by which a connection is to be closed.
//
// A connection is always in one phase, and each phase has its own limit, counted from the
// moment it began:
//     Idle       between requests: no request byte has been read since the last line feed;
//     InRequest  the first byte of a request was read and its line feed was not (a client that
//                trickles bytes gains nothing: the time runs from the first byte);
//     Stalled    the client does not read its answers and the bytes waiting to be sent reached
//                the cap, so the server reads no more of its requests;
//     Closing    the server ends the connection once the bytes waiting have left.
// Past the limit of its phase the connection is cut. Times are milliseconds of the monotonic
// clock.
#include <cstddef>
#include <cstdint>

namespace kit::ipc {

struct ConnectionLimits {
    // From the first byte of a request to its line feed.
    std::uint64_t requestMs = 10000;
    // Between requests, and for a connection that stays stalled or closing.
    std::uint64_t idleMs = 30000;
    // The bytes of answers that may wait to be sent before the server stops reading requests;
    // one answer more may still join them, so a connection holds at most this plus one answer.
    std::size_t waitingBytes = 1 << 20;
};

// The limits that new connections take: the defaults above unless a test has set its own.
const ConnectionLimits& CurrentConnectionLimits();
// Test seam: short limits for tests; null restores the defaults.
void SetConnectionLimitsForTests(const ConnectionLimits* limits);

class ConnectionDeadline {
public:
    enum Phase { Idle, InRequest, Stalled, Closing };

    // A connection opened at now, idle.
    ConnectionDeadline(const ConnectionLimits& limits, std::uint64_t now) : m_limits(limits), m_since(now) {}

    // The phase changes at now. Entering the phase the connection is in already keeps its start,
    // except for Idle, which each finished request begins anew. Nothing leaves Closing.
    void Enter(Phase phase, std::uint64_t now);

    Phase phase() const { return m_phase; }
    // When the phase began: a full server closes the connection whose phase began first.
    std::uint64_t Since() const { return m_since; }
    // The moment the connection is to be cut.
    std::uint64_t Deadline() const;
    int isExpired(std::uint64_t now) const { return now >= Deadline() ? 1 : 0; }
    // Milliseconds from now to the deadline, 0 once it has passed.
    std::uint64_t Remaining(std::uint64_t now) const { return isExpired(now) ? 0 : Deadline() - now; }

private:
    ConnectionLimits m_limits;
    Phase m_phase = Idle;
    std::uint64_t m_since;
};

} // namespace kit::ipc
