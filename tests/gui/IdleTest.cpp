// The idle step runs when there is work for it: after a burst of input, at the moments the
// program asked for, and at each interval of a repeating request; never while nothing is due.
#include "kit/base/Clock.h"
#include "kit/gui/App.h"
#include "kit/gui/TestSeams.h"
#include "tests/gui/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class IdleTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::test::ProcessEvents(5); // what earlier tests left owed
        kit::SetMillisecondSourceForTests([this] { return m_now; });
        guitest::ResetIdleCount();
    }
    void TearDown() override { kit::SetMillisecondSourceForTests(nullptr); }

    // Moves the clock on in steps of a millisecond, as a timer firing on time would see it, and
    // gives the idle steps that ran meanwhile.
    int RunFor(int milliseconds) {
        const int before = guitest::IdleCount();
        for (int i = 0; i < milliseconds; ++i) {
            ++m_now;
            kit::test::RunDueIdleSteps();
        }
        return guitest::IdleCount() - before;
    }

    std::uint64_t m_now = 1'000'000;
};

TEST_F(IdleTest, NothingRunsOverASecondWithNothingDue) {
    EXPECT_EQ(RunFor(1000), 0);
    kit::test::ProcessEvents(60); // the real loop waits without a poll
    EXPECT_EQ(guitest::IdleCount(), 0);
}

TEST_F(IdleTest, EachRequestedMomentRunsOneStep) {
    App::WakeIdleAt(m_now + 700);
    App::WakeIdleAt(m_now + 300);
    App::WakeIdleAt(m_now + 300);
    EXPECT_EQ(RunFor(299), 0);
    EXPECT_EQ(RunFor(1), 1); // two requests for the same moment run it once
    EXPECT_EQ(RunFor(399), 0);
    EXPECT_EQ(RunFor(1), 1);
    EXPECT_EQ(RunFor(1000), 0);
}

TEST_F(IdleTest, AMomentThatHasPassedRunsAtOnce) {
    App::WakeIdleAt(m_now - 50);
    kit::test::RunDueIdleSteps();
    EXPECT_EQ(guitest::IdleCount(), 1);
}

TEST_F(IdleTest, ARepeatingRequestRunsEachIntervalUntilStopped) {
    const int scroll = App::StartIdleRepeat(15);
    ASSERT_GT(scroll, 0);
    EXPECT_EQ(RunFor(150), 10);
    const int other = App::StartIdleRepeat(100);
    App::StopIdleRepeat(scroll);
    EXPECT_EQ(RunFor(100), 1); // the other request goes on alone
    App::StopIdleRepeat(other);
    App::StopIdleRepeat(other);
    App::StopIdleRepeat(0);
    EXPECT_EQ(RunFor(1000), 0);
}

TEST_F(IdleTest, ARepeatThatFellBehindDoesNotCatchUpInABurst) {
    const int request = App::StartIdleRepeat(15);
    m_now += 1000; // a long step or a stalled loop
    EXPECT_EQ(RunFor(1), 1);
    EXPECT_EQ(RunFor(14), 0);
    EXPECT_EQ(RunFor(1), 1);
    App::StopIdleRepeat(request);
}

TEST_F(IdleTest, ABurstOfInputRunsOneStepWhenTheLoopWaitsAgain) {
    guitest::RecordingWindow window;
    window.ChangeSize(Dimension(200, 100));
    window.Show();
    kit::test::ProcessEvents(5);
    guitest::ResetIdleCount();
    for (int x = 10; x < 40; x += 10)
        kit::test::SendMouse(window, EvMouseMove, Point(x, 10), MouseNoButton);
    kit::test::PressKey(window, VkDown);
    EXPECT_EQ(guitest::IdleCount(), 0); // not while the input is being handled
    kit::test::ProcessEvents(30);
    EXPECT_EQ(guitest::IdleCount(), 1);
    kit::test::ProcessEvents(60);
    EXPECT_EQ(guitest::IdleCount(), 1);
}

} // namespace
