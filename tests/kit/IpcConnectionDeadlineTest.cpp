// When the query server cuts a connection: each phase runs from its own start, a request's time
// from its first byte however many bytes follow, and a closing connection stays closing.
#include "kit/base/IpcConnectionDeadline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Deadline = kit::ipc::ConnectionDeadline;

// One call of Enter: the phase and the time in milliseconds at which it is entered.
struct Step {
    Deadline::Phase phase;
    std::uint64_t at;
};

struct DeadlineCase {
    const char* name;
    std::vector<Step> steps;
    Deadline::Phase phase;
    std::uint64_t deadline;
};

class ConnectionDeadlineTest : public testing::TestWithParam<DeadlineCase> {};

// The deadline itself already counts as expired: one millisecond before it 1 is left, at it the
// connection is cut. Past it Remaining stays at 0, where an unsigned subtraction would wrap to a
// huge number.
TEST_P(ConnectionDeadlineTest, CutsAtTheLimitOfThePhaseFromItsStart) {
    const DeadlineCase& c = GetParam();
    kit::ipc::ConnectionLimits limits;
    limits.requestMs = 10;
    limits.idleMs = 30;
    Deadline deadline(limits, 100);
    // With no steps the deadline keeps the state of its constructor, idle from 100, so it ends at
    // 100 + 30 = 130.
    for (const Step& step : c.steps)
        deadline.Enter(step.phase, step.at);
    EXPECT_EQ(deadline.phase(), c.phase);
    EXPECT_EQ(deadline.Deadline(), c.deadline);
    EXPECT_FALSE(deadline.isExpired(c.deadline - 1));
    EXPECT_EQ(deadline.Remaining(c.deadline - 1), 1u);
    EXPECT_TRUE(deadline.isExpired(c.deadline));
    EXPECT_EQ(deadline.Remaining(c.deadline + 5), 0u);
}

// A request begun at 105 ends at 115 although more bytes come at 112, and a stall from 110 ends at
// 140 despite the repeat at 135. Idle does start anew when entered again: 120 + 30 = 150. Stalled
// and Closing run on the idle limit, and nothing entered after Closing moves its 110 + 30.
INSTANTIATE_TEST_SUITE_P(
    Phases, ConnectionDeadlineTest,
    testing::Values(
        DeadlineCase{"IdleFromTheConnection", {}, Deadline::Idle, 130},
        DeadlineCase{"TrickledRequest",
                     {{Deadline::InRequest, 105}, {Deadline::InRequest, 112}},
                     Deadline::InRequest,
                     115},
        DeadlineCase{"IdleFromTheLastRequest",
                     {{Deadline::InRequest, 105}, {Deadline::Idle, 110}, {Deadline::Idle, 120}},
                     Deadline::Idle,
                     150},
        DeadlineCase{"StalledFromTheStall",
                     {{Deadline::Stalled, 110}, {Deadline::Stalled, 135}},
                     Deadline::Stalled,
                     140},
        DeadlineCase{
            "ResumedIsIdleAgain", {{Deadline::Stalled, 110}, {Deadline::Idle, 135}}, Deadline::Idle, 165},
        DeadlineCase{"ClosingStaysClosing",
                     {{Deadline::Closing, 110}, {Deadline::Idle, 120}, {Deadline::InRequest, 125}},
                     Deadline::Closing,
                     140}),
    [](const testing::TestParamInfo<DeadlineCase>& info) { return info.param.name; });

TEST(ConnectionLimits, TestsMaySetTheirOwnAndRestoreTheDefaults) {
    kit::ipc::ConnectionLimits shortLimits;
    shortLimits.requestMs = 1;
    kit::ipc::SetConnectionLimitsForTests(&shortLimits);
    EXPECT_EQ(kit::ipc::CurrentConnectionLimits().requestMs, 1u);
    // The limits are shared by the whole process, so without this call later tests would run with
    // a request time of 1 ms.
    kit::ipc::SetConnectionLimitsForTests(nullptr);
    EXPECT_EQ(kit::ipc::CurrentConnectionLimits().requestMs, 10000u);
    EXPECT_EQ(kit::ipc::CurrentConnectionLimits().idleMs, 30000u);
    EXPECT_EQ(kit::ipc::CurrentConnectionLimits().waitingBytes, std::size_t(1) << 20);
}

} // namespace
