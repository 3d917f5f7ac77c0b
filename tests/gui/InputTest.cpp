// The mouse and the scroll bars as a window sees them.
#include "kit/gui/ListBox.h"
#include "kit/gui/ScrollBar.h"
#include "kit/gui/TestSeams.h"
#include "tests/gui/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Drives mouse, scroll bar and list box events into a window and compares what its handlers
// received with a whole expected sequence. MouseWindow turns each handler call into an entry in
// one of its vectors, and the tests compare those vectors in full, so a missing, extra or
// reordered event fails just as a wrong value does. Each test builds its own window, so no records
// carry over.
struct Seen {
    EventKind kind;
    Point point;
    int button;
    // Compared as an int, so the tests expect isButtonDown to give exactly 1 or 0, not merely a
    // nonzero value.
    int leftDown;
    bool operator==(const Seen&) const = default;
};

class MouseWindow : public AppWindow {
public:
    std::vector<Seen> mouse;
    std::vector<std::pair<ScrollType, int>> scrolls;
    std::vector<int> listClicks;

protected:
    long MouseButtonDn(const MouseEvt& e) override { return Keep(EvMouseButtonDn, e); }
    long MouseButtonUp(const MouseEvt& e) override { return Keep(EvMouseButtonUp, e); }
    long MouseButtonDblClk(const MouseEvt& e) override { return Keep(EvMouseButtonDblClk, e); }
    long MouseMove(const MouseEvt& e) override { return Keep(EvMouseMove, e); }
    long MouseDrag(const MouseEvt& e) override { return Keep(EvMouseDrag, e); }
    long ListBoxClk(const ControlEvt& e) override {
        listClicks.push_back(e.GetControlID());
        return 1;
    }
    long VertScroll(const ScrollEvt& e) override {
        scrolls.emplace_back(e.GetType(), e.GetPosition());
        return 1;
    }

private:
    // The kind comes from the handler that was called, not from the event, so the record shows
    // which way the window dispatched it.
    long Keep(EventKind kind, const MouseEvt& e) {
        mouse.push_back({kind, e.GetPoint(), e.GetButton(), e.isButtonDown(MouseLeft)});
        return 1;
    }
};

TEST(InputTest, APressDragAndReleaseArriveWithTheirPointsAndButtons) {
    MouseWindow window;
    using kit::test::SendMouse;
    SendMouse(window, EvMouseMove, Point(5, 6), MouseNoButton);
    SendMouse(window, EvMouseButtonDn, Point(10, 20), MouseLeft);
    // Sent as a move, but with the left button held it must reach MouseDrag, carrying no button of
    // its own. The release after it names the left button yet no longer counts it as down.
    SendMouse(window, EvMouseMove, Point(15, 25), MouseLeft);
    SendMouse(window, EvMouseButtonUp, Point(15, 25), MouseLeft);
    SendMouse(window, EvMouseButtonDblClk, Point(15, 25), MouseRight);
    EXPECT_EQ(window.mouse, (std::vector<Seen>{{EvMouseMove, {5, 6}, MouseNoButton, 0},
                                               {EvMouseButtonDn, {10, 20}, MouseLeft, 1},
                                               {EvMouseDrag, {15, 25}, MouseNoButton, 1},
                                               {EvMouseButtonUp, {15, 25}, MouseLeft, 0},
                                               {EvMouseButtonDblClk, {15, 25}, MouseRight, 0}}));
}

TEST(InputTest, AScrollBarReportsThePositionAskedForAndStaysUntilTheWindowMovesIt) {
    MouseWindow window;
    VertScrollBar bar(&window, 10, Rectangle(0, 0, 16, 100));
    bar.SetRange(Range(0, 99));
    bar.SetThumbPos(40);
    bar.SetThumbSize(10);
    bar.Show();
    kit::test::DialogDriver driver(window);
    driver.Scroll(10, ScrollLineForward);
    // VertScroll only records, so the thumb is still at 40 and not at the 41 just asked for: a
    // page back of 10 asks for 30.
    driver.Scroll(10, ScrollPageBack);
    driver.Scroll(10, ScrollThumb, 75);
    EXPECT_EQ(window.scrolls, (std::vector<std::pair<ScrollType, int>>{
                                  {ScrollLineForward, 41}, {ScrollPageBack, 30}, {ScrollThumb, 75}}));
    EXPECT_EQ(bar.GetThumbPos(), 40);
    EXPECT_EQ(bar.GetRange(), Range(0, 99));
}

// The thumb's size draws the page only: the last position stays reachable, and a page event near
// the end asks for that position.
TEST(InputTest, AScrollBarThumbAsLongAsAPageStillReachesTheLastPosition) {
    MouseWindow window;
    VertScrollBar bar(&window, 10, Rectangle(0, 0, 16, 100));
    bar.SetRange(Range(0, 99));
    bar.SetThumbSize(30);
    EXPECT_EQ(bar.GetThumbSize(), 30);
    bar.SetThumbPos(99);
    EXPECT_EQ(bar.GetThumbPos(), 99);
    bar.SetThumbPos(80);
    bar.Show();
    kit::test::DialogDriver driver(window);
    // From 80 a page of 30 would reach 110, so the request stops at 99. The thumb has not moved,
    // so the page back asks for 80 - 30 = 50.
    driver.Scroll(10, ScrollPageForward);
    driver.Scroll(10, ScrollPageBack);
    EXPECT_EQ(window.scrolls,
              (std::vector<std::pair<ScrollType, int>>{{ScrollPageForward, 99}, {ScrollPageBack, 50}}));
    EXPECT_EQ(bar.GetRange(), Range(0, 99));
    // A size of zero is raised to 1.
    bar.SetThumbSize(0);
    EXPECT_EQ(bar.GetThumbSize(), 1);
}

TEST(InputTest, EnterInAListBoxOfAWindowIsTheListsDoubleClick) {
    MouseWindow window;
    ListBox list(&window, 10, Rectangle(0, 0, 100, 100));
    list.AddString("message");
    list.Show();
    list.SetFocus();
    // The key goes to the window while the list has the focus; the click must carry the list's id,
    // 10.
    kit::test::PressKey(window, VkEnter);
    EXPECT_EQ(window.listClicks, std::vector<int>{10});
}

} // namespace
