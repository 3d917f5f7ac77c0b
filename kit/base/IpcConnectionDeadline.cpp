/*
 * Tracks how long a connection may stay in its phase: Enter notes the start, Deadline adds the
 * limit to it.
 */
#include "kit/base/IpcConnectionDeadline.h"

#include <optional>

namespace kit::ipc {
namespace {

std::optional<ConnectionLimits>& TestLimits() {
    static std::optional<ConnectionLimits> limits;
    return limits;
}

} // namespace

const ConnectionLimits& CurrentConnectionLimits() {
    static const ConnectionLimits defaults;
    return TestLimits() ? *TestLimits() : defaults;
}

void SetConnectionLimitsForTests(const ConnectionLimits* limits) {
    if (limits)
        TestLimits() = *limits;
    else
        TestLimits().reset();
}

void ConnectionDeadline::Enter(Phase phase, std::uint64_t now) {
    if (m_phase == Closing || (phase == m_phase && phase != Idle)) return;
    m_phase = phase;
    m_since = now;
}

std::uint64_t ConnectionDeadline::Deadline() const {
    // Stalled and Closing share the idle limit. With the defaults, a request begun at 5000 must
    // end before 15000, an idle phase before 35000.
    return m_since + (m_phase == InRequest ? m_limits.requestMs : m_limits.idleMs);
}

} // namespace kit::ipc
