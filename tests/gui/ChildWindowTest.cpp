// The main frame with child windows: system close, commands passed on to the frame, activation
// by real clicks, the one menu bar, the three arrangements and the minimised and maximised states.
#include "kit/gui/Menu.h"
#include "kit/gui/ShellWindow.h"
#include "kit/gui/TestSeams.h"
#include "tests/gui/GuiTestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Stands in for the main frame and records what reaches it. Its handlers return 1 to mark an event
// as handled; only QueryClose can answer otherwise, through refuseClose.
class Frame : public ShellWindow {
public:
    std::vector<int> commands;
    std::vector<const Menu*> menuInits;
    int helpRequests = 0;
    int queries = 0;
    int refuseClose = 0;

protected:
    // Counts the question whether the answer is yes or no. With refuseClose at 0 it returns 1 and
    // the close goes on; with 1 it returns 0 and the window stays.
    long QueryClose(const Event&) override {
        ++queries;
        return !refuseClose;
    }
    long MenuCommand(const MenuCommandEvt& e) override {
        commands.push_back(e.GetItemID());
        return 1;
    }
    long HelpRequest(const HelpRequestEvt&) override {
        ++helpRequests;
        return 1;
    }
    long MenuInit(const MenuInitEvt& e) override {
        menuInits.push_back(e.GetMenu());
        return 1;
    }
};

// Keeps its events in one vector, in order of arrival, so a test can check the sequence across
// kinds of events. It does not override the handlers for menu commands or help requests, so those
// take the base class's way to the frame.
class Child : public ChildAppWindow {
public:
    explicit Child(Window* parent) : ChildAppWindow(parent) {}
    std::vector<std::string> seen;
    int refuseClose = 0;

protected:
    // The note is made before the base class handles the event, so "system close" stands ahead of
    // the "query close" and "close" that follow from it. Without the call to the base class the
    // other handlers would not run.
    long Dispatch(const Event& e) override {
        if (e.isSystemClose()) seen.push_back("system close");
        return ChildAppWindow::Dispatch(e);
    }
    long QueryClose(const Event&) override {
        seen.push_back("query close");
        return !refuseClose;
    }
    long Close(const Event&) override {
        seen.push_back("close");
        return 1;
    }
    long Activate(const Event&) override {
        seen.push_back("activate");
        return 1;
    }
    long DeActivate(const Event&) override {
        seen.push_back("deactivate");
        return 1;
    }
    // Returning 1 ends the event here, so the frame never sees it. A test that needs the frame to
    // get it must use a plain ChildAppWindow.
    long MenuInit(const MenuInitEvt&) override {
        seen.push_back("menu init");
        return 1;
    }
};

// A menu of one pull-down with one item.
struct OnePullDown {
    OnePullDown(const char* title, int id) {
        pullDown.AppendItem(id, "~Item");
        bar.AppendItem(&pullDown, title);
        bar.SetAutoUpdate(1);
    }
    // Declared before bar, which is given its address: members are destroyed in reverse order, so
    // the pull-down outlives the bar.
    Menu pullDown;
    Menu bar;
};

// The frame comes first among the members because the children take its address when built; they
// are also destroyed before it.
class ChildWindowTest : public ::testing::Test {
protected:
    // Only the frame is shown here. Each test shows the children itself, so the order of
    // activation is its own.
    void SetUp() override {
        frame.ChangeSize(Dimension(800, 600));
        frame.Show();
        first.ChangeSize(Dimension(300, 200));
        second.ChangeSize(Dimension(300, 200));
    }

    Frame frame;
    Child first{&frame};
    Child second{&frame};
};

TEST_F(ChildWindowTest, TheCloseButtonReachesTheChildAsTheSystemClose) {
    first.Show();
    // Drops the "activate" that Show recorded, so the list checked below starts with the first
    // close.
    first.seen.clear();
    first.refuseClose = 1;
    kit::test::SystemClose(first);
    EXPECT_TRUE(first.isVisible());
    first.refuseClose = 0;
    kit::test::SystemClose(first);
    EXPECT_FALSE(first.isVisible());
    // The refused close leaves two entries and no "close"; the accepted one leaves three, then
    // "deactivate" as the child loses its active state.
    EXPECT_EQ(first.seen, (std::vector<std::string>{"system close", "query close", "system close",
                                                    "query close", "close", "deactivate"}));
}

TEST_F(ChildWindowTest, ClosingTheFrameAsksItFirst) {
    frame.refuseClose = 1;
    kit::test::SystemClose(frame);
    EXPECT_TRUE(frame.isVisible());
    frame.refuseClose = 0;
    kit::test::SystemClose(frame);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(frame.queries, 2);
}

TEST_F(ChildWindowTest, ACommandTheChildLeavesGoesOnToTheFrame) {
    Menu menu(9100);
    first.ChangeMenu(&menu);
    EXPECT_TRUE(kit::test::ChooseMenuItem(first, 101));
    EXPECT_EQ(frame.commands, (std::vector<int>{101}));
    // The menu is a local while first belongs to the fixture and lives longer, so it is detached
    // before it is destroyed.
    first.ChangeMenu(nullptr);
}

TEST_F(ChildWindowTest, AMenuInitTheChildLeavesGoesOnToTheFrame) {
    Menu menu(9100);
    Menu own(9100);
    menu.SetAutoUpdate(1);
    own.SetAutoUpdate(1);
    // Child would handle the menu init itself, so a plain child window is needed to let it through
    // to the frame.
    ChildAppWindow plain(&frame);
    plain.ChangeMenu(&menu);
    first.ChangeMenu(&own);
    EXPECT_TRUE(kit::test::OpenMenu(plain, 0));
    // Compares addresses: the frame must be told of this very menu, although own is built from the
    // same number.
    EXPECT_EQ(frame.menuInits, std::vector<const Menu*>{&menu});
    EXPECT_TRUE(kit::test::OpenMenu(first, 0)); // the child handles it
    EXPECT_EQ(frame.menuInits.size(), 1u);
    first.ChangeMenu(nullptr);
    plain.ChangeMenu(nullptr);
}

TEST_F(ChildWindowTest, FOneInAChildIsTheFramesHelpRequestWhenTheFrameHasHelp) {
    // The control case: until help is enabled on the frame, the same key must leave its count at
    // 0.
    kit::test::PressKey(first, VkF1);
    EXPECT_EQ(frame.helpRequests, 0);
    frame.EnableHelp(1, nullptr);
    kit::test::PressKey(first, VkF1);
    EXPECT_EQ(frame.helpRequests, 1);
}

TEST_F(ChildWindowTest, OneChildIsActiveAtATime) {
    first.Show();
    second.Show();
    EXPECT_EQ(first.seen, (std::vector<std::string>{"activate", "deactivate"}));
    EXPECT_EQ(second.seen, (std::vector<std::string>{"activate"}));
    first.SetFocus();
    EXPECT_EQ(first.seen.back(), "activate");
    EXPECT_EQ(second.seen.back(), "deactivate");
    frame.SetFocus(); // the frame's own canvas: no child is active
    EXPECT_EQ(first.seen.back(), "deactivate");
}

TEST_F(ChildWindowTest, TheFramesOneBarShowsTheActiveChildsMenuOrElseItsOwn) {
    OnePullDown frameMenu("~File", 201);
    OnePullDown sheetMenu("~Sheet", 301);
    frame.ChangeMenu(&frameMenu.bar);
    first.ChangeMenu(&sheetMenu.bar);
    first.Show();
    // Each string is one bar, with its titles joined by "|" and "~" shown as "&". A vector of one
    // string therefore also proves that there is no second bar.
    EXPECT_EQ(kit::test::ShownMenuBars(frame), std::vector<std::string>{"&Sheet"});
    second.Show(); // a child without a menu
    EXPECT_EQ(kit::test::ShownMenuBars(frame), std::vector<std::string>{"&File"});
    first.SetFocus();
    // Added while the bar is on show, to check that the shown bar follows the change.
    sheetMenu.bar.AppendItem(302, "~Data");
    EXPECT_EQ(kit::test::ShownMenuBars(first), std::vector<std::string>{"&Sheet|&Data"});
    frame.SetFocus();
    EXPECT_EQ(kit::test::ShownMenuBars(frame), std::vector<std::string>{"&File"});
    first.SetFocus();
    first.ChangeMenu(nullptr);
    EXPECT_EQ(kit::test::ShownMenuBars(frame), std::vector<std::string>{"&File"});
    frame.ChangeMenu(nullptr);
    // No bar at all is expected, not one bar without titles.
    EXPECT_EQ(kit::test::ShownMenuBars(frame), std::vector<std::string>{});
}

// A press on a part of a child frame that takes no focus itself used to hand Qt's click focus
// to the frame's canvas, which left no child active.
TEST_F(ChildWindowTest, AClickAnywhereInAChildActivatesItAndKeepsItActive) {
    OnePullDown sheetMenu("~Sheet", 301);
    first.ChangeMenu(&sheetMenu.bar);
    second.ChangePosition(Point(400, 300)); // apart, so that each click lands on first
    for (kit::test::FramePart part :
         {kit::test::FrameCaption, kit::test::FrameBorder, kit::test::FrameCanvas}) {
        SCOPED_TRACE(part);
        first.Show();
        // Shown last so that second is active before each click. Otherwise first would still be
        // active from the round before and would record no "activate".
        second.Show();
        first.seen.clear();
        ASSERT_TRUE(kit::test::ClickFrame(first, part));
        // The exact match matters: a "deactivate" after the "activate" would mean that the click
        // did not keep the child active.
        EXPECT_EQ(first.seen, std::vector<std::string>{"activate"});
        EXPECT_EQ(second.seen.back(), "deactivate");
    }
    first.seen.clear();
    ASSERT_TRUE(kit::test::ClickFrame(first, kit::test::FrameMenuTitle));
    EXPECT_EQ(first.seen, std::vector<std::string>{"menu init"}); // its menu opened, it stayed active
    first.ChangeMenu(nullptr);
}

// The caption as shown is the whole caption, or a beginning of it followed by "…".
::testing::AssertionResult CutFrom(const std::string& shown, const std::string& caption) {
    // The UTF-8 bytes of the ellipsis, three in all, so the sizes below count bytes.
    const std::string ellipsis = "\xE2\x80\xA6";
    // An ellipsis alone is refused too, as it shows nothing of the caption. A caption shown whole
    // also fails here, so this is only for widths where a cut is expected.
    if (shown.size() <= ellipsis.size() || !shown.ends_with(ellipsis))
        return ::testing::AssertionFailure() << "\"" << shown << "\" is not cut";
    const std::string start = shown.substr(0, shown.size() - ellipsis.size());
    if (!caption.starts_with(start))
        return ::testing::AssertionFailure() << "\"" << shown << "\" is no beginning";
    return ::testing::AssertionSuccess();
}

TEST_F(ChildWindowTest, ALongCaptionIsCutBeforeTheTitleButtonsInEveryState) {
    using Buttons = std::vector<std::string>;
    const std::string caption = "Addresses of the clients of the northern region, current year";
    first.SetCaption(caption.c_str());
    first.ChangeSize(Dimension(700, 200));
    first.Show();
    EXPECT_EQ(kit::test::ShownCaption(first), caption);
    EXPECT_EQ(kit::test::TitleButtons(first), (Buttons{"minimise", "maximise", "close"}));
    first.ChangeSize(Dimension(150, 200));
    EXPECT_TRUE(CutFrom(kit::test::ShownCaption(first), caption));
    first.Show(ShowMinimised);
    EXPECT_TRUE(CutFrom(kit::test::ShownCaption(first), caption));
    // A minimised child offers restore in place of both minimise and maximise; a maximised one,
    // below, has it only in place of maximise.
    EXPECT_EQ(kit::test::TitleButtons(first), (Buttons{"restore", "close"}));
    first.Show(ShowMaximised);
    EXPECT_EQ(kit::test::TitleButtons(first), (Buttons{"minimise", "restore", "close"}));
    first.EnableMinBox(0);
    first.Show(ShowNormal);
    EXPECT_EQ(kit::test::TitleButtons(first), (Buttons{"maximise", "close"}));
}

// The main frame's first place, before the program gives it one from its settings: most of the
// screen's free area and centred on it, not a small window in a corner.
TEST(MainFramePlaceTest, AFrameNotYetPlacedTakesMostOfTheFreeAreaCentred) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A frame of its own, because the fixture's has already been given a size.
    Frame frame;
    frame.Show();
    const Rectangle place = kit::test::ScreenPlace(frame);
    // The multiplication comes first: a width of 1920 gives 1440, whereas 3 / 4 alone would be 0
    // in integers.
    EXPECT_GE(place.Width(), area.width() * 3 / 4);
    EXPECT_GE(place.Height(), area.height() * 3 / 4);
    EXPECT_LE(place.Width(), area.width());
    EXPECT_LE(place.Height(), area.height());
    // Within the desktop's frame around the window.
    EXPECT_NEAR(place.Left() + place.Width() / 2, area.center().x(), 4);
    EXPECT_NEAR(place.Top() + place.Height() / 2, area.center().y(), 4);
    Frame placed;
    placed.ChangePosition(Point(10, 20));
    placed.ChangeSize(Dimension(500, 400));
    placed.Show();
    EXPECT_EQ(placed.GetPosition(), Point(10, 20));
    EXPECT_EQ(kit::test::ScreenPlace(placed).Width(), 500);
}

TEST_F(ChildWindowTest, CascadeSideBySideAndIcons) {
    first.Show();
    second.Show();
    frame.Arrange(ArrangeStyleCascade);
    // Takes the offset from the second child instead of fixing a number. If first is not at the
    // left edge the step becomes -1 and the next check fails.
    const int step = first.GetPosition().X() == 0 ? second.GetPosition().X() : -1;
    EXPECT_GT(step, 0);
    EXPECT_EQ(second.GetPosition(), Point(step, step));
    EXPECT_EQ(first.GetSize(), second.GetSize());
    frame.Arrange(ArrangeStyleSideBySide);
    const Rectangle canvas = frame.CanvasRect();
    // The canvas is measured, not taken as 800 by 600, since it need not fill the whole frame. The
    // half is an integer division, so 801 would give 400.
    EXPECT_EQ(first.WindowRect(), Rectangle(0, 0, canvas.Width() / 2, canvas.Height()));
    EXPECT_EQ(second.WindowRect().Left(), canvas.Width() / 2);
    second.Show(ShowMinimised);
    EXPECT_TRUE(second.isMinimised());
    frame.Arrange(ArrangeStyleIcons);
    EXPECT_EQ(second.WindowRect().Left(), 0);
    // The icon must rest on the lower edge of the canvas, starting from the left.
    EXPECT_EQ(second.WindowRect().Bottom(), canvas.Height());
}

TEST_F(ChildWindowTest, AMaximisedChildFillsTheFramesCanvasAndARestoredOneGoesBack) {
    first.ChangePosition(Point(30, 40));
    first.Show();
    first.Show(ShowMaximised);
    EXPECT_TRUE(first.isMaximised());
    EXPECT_EQ(first.WindowRect(), frame.CanvasRect());
    // Resized while the child is maximised: the child must follow the new canvas and still
    // remember its old place.
    frame.ChangeSize(Dimension(700, 500));
    EXPECT_EQ(first.WindowRect(), frame.CanvasRect());
    first.Show(ShowNormal);
    EXPECT_FALSE(first.isMaximised());
    // The position set at the start with the 300 by 200 size from SetUp; neither maximising nor
    // the frame's new size may alter them.
    EXPECT_EQ(first.WindowRect(), Rectangle(30, 40, 300, 200));
}

TEST_F(ChildWindowTest, APanelLiesInsideTheFramesCanvas) {
    guitest::RecordingDialog panel(&frame, 9002, 0);
    panel.ChangePosition(Point(0, 500));
    panel.Show();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.GetPosition(), Point(0, 500));
    first.Show();
    EXPECT_EQ(panel.record.clicks, std::vector<int>{}); // activation of a child leaves it alone
}

} // namespace
