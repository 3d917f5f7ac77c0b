// Menus from resources: mnemonics and key hints, items by id in pull-downs, menu bars of
// windows, MenuInit before a pull-down opens and chosen items as commands.
#include "kit/gui/Menu.h"
#include "kit/gui/TestSeams.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/MenuPrivate.h"
#include "tests/gui/GuiTestSupport.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using guitest::RecordingWindow;
using kit::test::MenuItemText;
using kit::test::PullDownIds;

TEST(MenuTest, MnemonicsAndKeyHintsAreShownTheDesktopsWay) {
    Menu menu(9100);
    ASSERT_TRUE(menu.isValid());
    EXPECT_EQ(MenuItemText(menu, 100), "&Open...\tCtrl + F12");
    menu.AppendItem(300, "Salt & ~pepper");
    EXPECT_EQ(MenuItemText(menu, 300), "Salt && &pepper");
    menu.AppendItem(301, "~Data ~type"); // only the first '~' marks
    EXPECT_EQ(MenuItemText(menu, 301), "&Data type");
}

TEST(MenuTest, ItemsAreFoundByIdAlsoInsidePullDowns) {
    Menu menu(9100);
    EXPECT_TRUE(menu.isItemChecked(200));
    EXPECT_FALSE(menu.isItemEnabled(201));
    EXPECT_TRUE(menu.CheckItem(210, 1)); // in a pull-down of a pull-down
    EXPECT_TRUE(menu.isItemChecked(210));
    EXPECT_TRUE(menu.EnableItem(201, 1));
    EXPECT_TRUE(menu.isItemEnabled(201));
    EXPECT_FALSE(menu.CheckItem(999, 1));
}

TEST(MenuTest, ItemsAndSeparatorsAreInsertedAndDeletedById) {
    Menu menu(9100);
    EXPECT_TRUE(menu.InsertItem(102, "~1 a.ac2", 101));
    EXPECT_TRUE(menu.InsertSeparator(103, 101));
    EXPECT_FALSE(menu.InsertItem(104, "x", 999));
    EXPECT_EQ(PullDownIds(menu, 0), (std::vector<int>{100, 0, 102, 103, 101}));
    EXPECT_TRUE(menu.DeleteItem(103));
    EXPECT_TRUE(menu.DeleteItem(102));
    EXPECT_FALSE(menu.DeleteItem(102));
    EXPECT_EQ(PullDownIds(menu, 0), (std::vector<int>{100, 0, 101}));
}

class MenuBarTest : public ::testing::Test {
protected:
    void SetUp() override { window.ChangeMenu(&menu); }
    void TearDown() override { window.ChangeMenu(nullptr); }

    Menu menu{9100};
    RecordingWindow window;
};

TEST_F(MenuBarTest, AChosenItemReachesTheWindowAsItsCommand) {
    EXPECT_TRUE(kit::test::ChooseMenuItem(window, 210));
    EXPECT_TRUE(kit::test::ChooseMenuItem(window, 101));
    EXPECT_FALSE(kit::test::ChooseMenuItem(window, 201)); // disabled
    EXPECT_EQ(window.record.commands, (std::vector<int>{210, 101}));
}

TEST_F(MenuBarTest, APullDownSendsMenuInitBeforeItOpensWhenAutomaticUpdateIsOn) {
    kit::test::OpenMenu(window, 0);
    EXPECT_TRUE(window.record.menuInits.empty());
    menu.SetAutoUpdate(5);
    kit::test::OpenMenu(window, 1);
    EXPECT_EQ(window.record.menuInits, (std::vector<int>{1})); // with the window's own menu
}

TEST_F(MenuBarTest, AnAppendedSubMenuWorksInTheBarAndLeavesItWithItsOwner) {
    auto sub = std::make_unique<Menu>();
    sub->AppendItem(400, "~Book");
    menu.AppendItem(sub.get(), "~Application");
    sub->InsertItem(401, "~Close", 400); // changed after it joined the bar
    EXPECT_TRUE(kit::test::ChooseMenuItem(window, 401));
    EXPECT_TRUE(kit::test::ChooseMenuItem(window, 400));
    EXPECT_EQ(PullDownIds(menu, 2), (std::vector<int>{401, 400}));
    sub.reset();
    EXPECT_FALSE(menu.hasItem(400));
    EXPECT_EQ(window.record.commands, (std::vector<int>{401, 400}));
}

} // namespace

// A window that deletes its own menu from one of its items, as a worksheet closed from its File
// menu deletes the menus of its windows.
class SelfClosingWindow : public AppWindow {
public:
    SelfClosingWindow() { ChangeMenu(menu.get()); }
    std::unique_ptr<Menu> menu = std::make_unique<Menu>(9100);

protected:
    long MenuCommand(const MenuCommandEvt&) override {
        ChangeMenu(nullptr);
        menu.reset();
        return 1;
    }
};

TEST(MenuTest, AMenuDeletedByItsOwnChosenItemLivesOnUntilTheEventLoopRuns) {
    SelfClosingWindow window;
    const QPointer<QMenu> root = KitAccess::Of(*window.menu).root.get();
    ASSERT_TRUE(kit::test::ChooseMenuItem(window, 101));
    EXPECT_EQ(window.menu, nullptr);
    EXPECT_FALSE(root.isNull()); // Qt still uses the chosen action when the command returns
    kit::test::ProcessEvents(0);
    EXPECT_TRUE(root.isNull());
}

TEST(MenuTest, AMenuDeletedOutsideAChoiceGoesAtOnce) {
    auto menu = std::make_unique<Menu>(9100);
    const QPointer<QMenu> root = KitAccess::Of(*menu).root.get();
    menu.reset();
    EXPECT_TRUE(root.isNull());
}
