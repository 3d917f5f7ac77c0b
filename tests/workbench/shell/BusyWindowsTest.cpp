// The busy indicators: the bar's arithmetic, the bar as painted, the counter, the text window,
// their place at the parent's corner and the wait pointer.
#include "shell/windows/BusyTextWindow.h"
#include "shell/windows/CounterWindow.h"
#include "shell/windows/ProgressBar.h"
#include "shell/windows/ProgressWindow.h"

#include "kit/base/SystemValues.h"
#include "kit/gui/AppWindow.h"
#include "kit/gui/TestSeams.h"
#include "kit/gui/WaitPointer.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using kit::test::PixelAt;

// Painted pixels are compared with this exact grey to tell whether the bar covers a point.
const Color kBar(128, 128, 128);

TEST(ProgressBarTest, TheBarMovesByWholeStepsOnly) {
    ProgressBar bar;
    bar.Start(1000, 130);
    // 1000 positions over 130 pels are about 7.7 positions per pel, which makes a step of 8.
    // MoveTo gives 1 when the bar has to be drawn further, so positions 1 to 7 give 0.
    EXPECT_EQ(bar.Step(), 8);
    for (int position = 1; position < 8; ++position)
        EXPECT_EQ(bar.MoveTo(position), 0) << position;
    EXPECT_EQ(bar.MoveTo(8), 1);
    EXPECT_EQ(bar.Drawn(), 8);
    // 8 * 130 / 1000 is 1.04, and the started pel counts, giving 2.
    EXPECT_EQ(bar.Bottom(), 2);
    EXPECT_EQ(bar.MoveTo(9), 0);
    // 999 holds 124 whole steps, that is 992, and 992 * 130 / 1000 = 128.96 gives 129. The last
    // pel stays free until the total is reached.
    EXPECT_EQ(bar.MoveTo(999), 1);
    EXPECT_EQ(bar.Bottom(), 129);
    EXPECT_EQ(bar.MoveTo(1200), 1); // beyond the total counts as the total
    EXPECT_EQ(bar.Position(), 1000);
    EXPECT_EQ(bar.Bottom(), 130);
    bar.Start(50, 130); // a new phase starts empty
    EXPECT_EQ(bar.Drawn(), 0);
    EXPECT_EQ(bar.Bottom(), 0);
    EXPECT_EQ(bar.Step(), 1);
    EXPECT_EQ(bar.MoveTo(1), 1);
}

TEST(ProgressBarTest, SmallTotalsHaveNoBar) {
    // Totals this small, zero and negative ones included, are stored as 0, and the bar then
    // ignores every move tried here.
    for (int total : {0, 3, 4, -7}) {
        ProgressBar bar;
        bar.Start(total, 130);
        EXPECT_EQ(bar.Total(), 0) << total;
        EXPECT_EQ(bar.MoveTo(1), 0) << total;
        EXPECT_EQ(bar.Bottom(), 0) << total;
    }
}

class BusyWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_parent.ChangeSize(Dimension(400, 300));
        m_parent.Show();
    }
    // The text metrics are global and some tests fix them; restoring them here also covers a test
    // that stopped early.
    void TearDown() override { kit::test::UseFontTextMetrics(); }
    int ParentHeight() const { return m_parent.CanvasRect().Height(); }

    // As a fixture member the parent outlives the busy windows, which are local to the test
    // bodies.
    AppWindow m_parent;
};

TEST_F(BusyWindowsTest, TheBarIsPaintedFromTheTopDown) {
    ProgressWindow window(&m_parent, 1000);
    ASSERT_EQ(window.isVisible(), 1);
    const int height = window.CanvasRect().Height();
    EXPECT_NE(PixelAt(window, Point(20, 0)), kBar);
    window.SetPosition(500);
    // Bottom is exclusive: the row above it is painted and the row at it is not.
    const int bottom = window.Bar().Bottom();
    EXPECT_EQ(PixelAt(window, Point(20, 0)), kBar);
    EXPECT_EQ(PixelAt(window, Point(20, bottom - 1)), kBar);
    EXPECT_NE(PixelAt(window, Point(20, bottom)), kBar);
    window.Step();
    window.SetPosition(1000);
    EXPECT_EQ(PixelAt(window, Point(39, height - 1)), kBar);
    window.RePaint(); // a repaint keeps the bar
    window.Update();
    EXPECT_EQ(PixelAt(window, Point(20, height - 1)), kBar);
    window.ShowBusy(200); // a new phase starts with an empty bar
    EXPECT_NE(PixelAt(window, Point(20, 0)), kBar);
    EXPECT_EQ(window.Bar().Total(), 200);
}

TEST_F(BusyWindowsTest, ZeroStepsNeverShowTheWindowAndFewStepsShowNoBar) {
    ProgressWindow none(&m_parent, 0);
    EXPECT_EQ(none.isVisible(), 0);
    ProgressWindow few(&m_parent, 3);
    EXPECT_EQ(few.isVisible(), 1);
    // Even at its full count a total of 3 paints nothing, in line with the bar's treatment of
    // small totals.
    few.SetPosition(3);
    EXPECT_NE(PixelAt(few, Point(20, 0)), kBar);
}

TEST_F(BusyWindowsTest, TheWindowStandsAtTheParentsBottomLeftCorner) {
    ProgressWindow window(&m_parent, 100);
    EXPECT_EQ(window.GetSize(), Dimension(ProgressWindow::kWidth, ProgressWindow::kHeight));
    // Positions count downwards from the top of the parent's canvas, so the window's height and
    // the border are taken off the canvas height.
    EXPECT_EQ(window.GetPosition(),
              Point(kit::SysValue(kit::SysSizeBorderWidth),
                    ParentHeight() - ProgressWindow::kHeight - kit::SysValue(kit::SysSizeBorderHeight)));
}

TEST_F(BusyWindowsTest, ACounterAppearsAtItsIntervalAndPrintsTheCount) {
    kit::test::UseFixedTextMetrics(8, 16);
    CounterWindow counter(&m_parent, 15);
    // One step short of the interval of 15: neither the window nor the wait pointer may appear
    // yet, so short operations do not flicker.
    for (int i = 0; i < 14; ++i)
        counter.Step();
    EXPECT_EQ(counter.isVisible(), 0);
    EXPECT_EQ(kit::isWaitPointerShown(), 0);
    counter.Step();
    EXPECT_EQ(counter.isVisible(), 1);
    EXPECT_EQ(kit::isWaitPointerShown(), 1);
    EXPECT_EQ(PixelAt(counter, Point(39, 0)), kBar);
    for (int i = 0; i < 15; ++i)
        counter.Step();
    EXPECT_EQ(counter.Count(), 30);
}

TEST_F(BusyWindowsTest, TheTextWindowFitsItsText) {
    kit::test::UseFixedTextMetrics(8, 16);
    BusyTextWindow window(&m_parent, String("Please wait"));
    EXPECT_EQ(window.isVisible(), 1);
    // Eleven characters of 8 pels plus 20 make a width of 108; one line of 16 plus 10 makes a
    // height of 26.
    EXPECT_EQ(window.CanvasRect().Size(), Dimension(11 * 8 + 20, 16 + 10));
}

TEST_F(BusyWindowsTest, TheWaitPointerShowsWhileAnyBusyWindowLives) {
    EXPECT_EQ(kit::isWaitPointerShown(), 0);
    auto first = std::make_unique<ProgressWindow>(&m_parent, 100);
    auto second = std::make_unique<BusyTextWindow>(&m_parent, String("Saving"));
    EXPECT_EQ(kit::isWaitPointerShown(), 1);
    // Hiding and then destroying the same window must release the pointer once. Released twice, it
    // would vanish while the second window still lives.
    first->HideBusy();
    first.reset();
    EXPECT_EQ(kit::isWaitPointerShown(), 1);
    second.reset(); // an operation that ends early destroys its window
    EXPECT_EQ(kit::isWaitPointerShown(), 0);
}

} // namespace
