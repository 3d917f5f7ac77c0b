// Keys on their way through a window: accelerators before KeyDown, lone keys, the two Enter
// keys, Tab for drawing windows, characters in the internal code page and F1.
#include "kit/gui/Accel.h"
#include "kit/gui/TestSeams.h"
#include "tests/gui/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

using guitest::KeyRecord;
using guitest::RecordingWindow;
using kit::test::SendKey;

// Sends keys to a recording window with an accelerator table attached and checks whether each ends
// as a command, a key-down record or a help request. A key the table takes appears among the
// commands only; one it does not take goes on to the key-down records.
class KeyTest : public ::testing::Test {
protected:
    void SetUp() override { window.ChangeAccel(&accel); }

    void Press(int virtualKey, int character, int keys) {
        SendKey(window, virtualKey, character, keys, 1);
        SendKey(window, virtualKey, character, keys, 0);
    }

    // Declared before the window, which is given its address, so it is destroyed after the window.
    Accel accel{9200};
    RecordingWindow window;
};

TEST_F(KeyTest, AnAcceleratorTurnsCtrlAltOneIntoItsCommandBeforeKeyDown) {
    Press(VkNone, '1', KeyCtrl | KeyAlt);
    Press(VkNone, '1', KeyCtrl);
    // Without a modifier no accelerator matches, so this is the one press that reaches KeyDown.
    Press(VkNone, '1', 0);
    EXPECT_EQ(window.record.commands, (std::vector<int>{3611, 3600}));
    EXPECT_EQ(window.record.keysDown, (std::vector<KeyRecord>{{'1', 0}}));
}

TEST_F(KeyTest, MainAndKeypadEnterAreDifferentKeys) {
    kit::test::PressKey(window, VkEnter);
    kit::test::PressKey(window, VkNumEnter);
    kit::test::PressKey(window, VkEnter, KeyCtrl);
    kit::test::PressKey(window, VkF12, KeyCtrl | KeyShift);
    EXPECT_EQ(window.record.commands, (std::vector<int>{3530, 3531, 3177, 3160}));
    EXPECT_TRUE(window.record.keysDown.empty());
}

TEST_F(KeyTest, ALoneKeyActsOnItsReleaseWhenNoOtherKeyCameBetween) {
    kit::test::PressKey(window, VkPageUp);
    EXPECT_EQ(window.record.commands, (std::vector<int>{3524}));
    SendKey(window, VkPageUp, 0, 0, 1);
    EXPECT_EQ(window.record.commands.size(), 1u); // nothing yet while the key is down
    // This key comes between the press and release of Page Up, so the release adds no second
    // command.
    Press(VkNone, 'x', 0);
    SendKey(window, VkPageUp, 0, 0, 0);
    EXPECT_EQ(window.record.commands.size(), 1u);
    EXPECT_EQ(window.record.keysDown, (std::vector<KeyRecord>{{'x', 0}}));
}

TEST_F(KeyTest, ADrawingWindowGetsTabAndShiftTabAsKeys) {
    // With no table attached, nothing can claim Tab as a command before KeyDown.
    window.ChangeAccel(nullptr);
    kit::test::PressKey(window, VkTab);
    kit::test::PressKey(window, VkTab, KeyShift);
    EXPECT_EQ(window.record.keysDown, (std::vector<KeyRecord>{{VkTab, 0}, {VkTab, KeyShift}}));
}

TEST_F(KeyTest, TypedCharactersArriveInTheInternalCodePage) {
    // Both codes lie above ASCII and must arrive unchanged as single values.
    kit::test::TypeCharacter(window, 0xE9);
    kit::test::TypeCharacter(window, 0x80);
    EXPECT_EQ(window.record.keysDown, (std::vector<KeyRecord>{{0xE9, 0}, {0x80, 0}}));
}

TEST_F(KeyTest, FOneIsAHelpRequestOnlyWhereHelpIsEnabled) {
    kit::test::PressKey(window, VkF1);
    // The F1 before this call is an ordinary key; the one after it counts as a help request and
    // adds no key-down record.
    window.EnableHelp(1, nullptr);
    kit::test::PressKey(window, VkF1);
    EXPECT_EQ(window.record.keysDown, (std::vector<KeyRecord>{{VkF1, 0}}));
    EXPECT_EQ(window.record.helpRequests, 1);
}

} // namespace
