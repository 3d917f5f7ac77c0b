// Every registered resource table is well formed, so that a table added later cannot give a
// menu with unbalanced pull-downs, an accelerator key with two commands, a dialog whose controls
// share an id or an image whose rows do not match its size.
#include "kit/base/Resources.h"
#include "kit/base/VirtualKey.h"
#include "kit/gui/DialogWindow.h"
#include "kit/gui/Icon.h"
#include "kit/gui/Menu.h"
#include "kit/gui/TestSeams.h"
#include "resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

ResourceRegistry& Registry() {
    return ResourceRegistry::Instance();
}

int Mnemonics(const char* text) {
    int count = 0;
    for (const char* p = text; *p; ++p)
        if (*p == '~') ++count;
    return count;
}

TEST(ResourceTablesTest, MenusNestBalancedAndEveryItemIsFoundById) {
    Registry().Menus().ForEach([](const MenuResource& resource) {
        SCOPED_TRACE("menu " + std::to_string(resource.id));
        int depth = 0;
        std::set<int> ids;
        for (const MenuEntry& entry : resource.entries) {
            ASSERT_NE(entry.text, nullptr);
            EXPECT_LE(Mnemonics(entry.text), 1) << entry.text;
            if (entry.kind == MenuSubMenu) ++depth;
            if (entry.kind == MenuEnd) {
                ASSERT_GT(depth--, 0);
            }
            if (entry.kind != MenuItem) continue;
            EXPECT_GT(entry.id, 0) << entry.text;
            EXPECT_TRUE(ids.insert(entry.id).second) << "item " << entry.id << " twice";
        }
        EXPECT_EQ(depth, 0);
        Menu menu(resource.id);
        for (int id : ids)
            EXPECT_TRUE(menu.hasItem(id)) << id;
    });
}

TEST(ResourceTablesTest, NoAcceleratorKeyHasTwoCommands) {
    Registry().Accelerators().ForEach([](const AccelResource& resource) {
        SCOPED_TRACE("accelerators " + std::to_string(resource.id));
        std::set<std::pair<int, int>> keys;
        for (const AccelEntry& entry : resource.entries) {
            const bool character = entry.flags & AccelChar;
            EXPECT_TRUE(character ? entry.key > ' ' && entry.key < 0x7F
                                  : entry.key > VkNone && entry.key <= VkF12);
            EXPECT_GT(entry.command, 0);
            const int modifiers = entry.flags & (AccelChar | AccelShift | AccelCtrl | AccelAlt);
            EXPECT_TRUE(keys.insert({entry.key, modifiers}).second) << "key " << entry.key << " twice";
        }
    });
}

TEST(ResourceTablesTest, DialogControlsHaveTheirOwnIdsAndLieInsideTheDialog) {
    Registry().Dialogs().ForEach([](const DialogResource& resource) {
        SCOPED_TRACE("dialog " + std::to_string(resource.id));
        std::set<int> ids;
        int defaults = 0;
        for (const DialogControl& c : resource.controls) {
            if (c.id != kStaticLabelId) {
                EXPECT_TRUE(ids.insert(c.id).second) << "control " << c.id << " twice";
            }
            if (c.style & StyleDefault) ++defaults;
            EXPECT_GE(c.place.Left(), 0);
            EXPECT_GE(c.place.Top(), 0);
            EXPECT_LE(c.place.Right(), resource.size.Width()) << "control " << c.id;
            EXPECT_LE(c.place.Bottom(), resource.size.Height()) << "control " << c.id;
        }
        EXPECT_LE(defaults, 1);
    });
}

// Every dialog of the program reads OK first: where OK (1) and Cancel (2) stand on one row, OK
// stands to the left, and comes first in the template, so Tab reaches it first too.
TEST(ResourceTablesTest, OkStandsBeforeCancelInEveryDialog) {
    Registry().Dialogs().ForEach([](const DialogResource& resource) {
        const DialogControl* ok = nullptr;
        const DialogControl* cancel = nullptr;
        for (const DialogControl& c : resource.controls) {
            if (c.id == 1 && !ok) ok = &c;
            if (c.id == 2 && !cancel) cancel = &c;
        }
        if (!ok || !cancel || ok->place.Top() != cancel->place.Top()) return;
        EXPECT_LT(ok->place.Left(), cancel->place.Left()) << "dialog " << resource.id;
        EXPECT_LT(ok, cancel) << "dialog " << resource.id;
    });
}

// Measured in the font the dialog draws them in, so that a template whose label is too narrow
// for its text (or a layout that gives controls less room than their dialog units) shows here.
TEST(ResourceTablesTest, EveryStaticTextOfEveryDialogShowsWhole) {
    Registry().Dialogs().ForEach([](const DialogResource& resource) {
        DialogWindow dialog(nullptr, ResID(resource.id), 1);
        EXPECT_EQ(kit::test::CutStaticTexts(dialog), std::vector<std::string>()) << "dialog " << resource.id;
    });
}

// As drawn, so that a drop-down list whose template height counts its list does not cover the
// controls below it.
TEST(ResourceTablesTest, NoTwoControlsOfADialogOverlap) {
    Registry().Dialogs().ForEach([](const DialogResource& resource) {
        DialogWindow dialog(nullptr, ResID(resource.id), 1);
        EXPECT_EQ(kit::test::OverlappingControls(dialog), std::vector<std::string>())
            << "dialog " << resource.id;
    });
}

void CheckImage(const ImageResource& image) {
    SCOPED_TRACE("image " + std::to_string(image.id));
    ASSERT_EQ(static_cast<int>(image.rows.size()), image.size.Height());
    for (const char* row : image.rows) {
        ASSERT_EQ(static_cast<int>(std::strlen(row)), image.size.Width());
        for (const char* p = row; *p; ++p) {
            bool known = false;
            for (const PaletteEntry& entry : image.palette)
                known = known || entry.key == *p;
            EXPECT_TRUE(known) << "'" << *p << "'";
        }
    }
    EXPECT_TRUE(Rectangle(Point(), image.size).Contains(image.hotSpot) || image.hotSpot == Point());
}

TEST(ResourceTablesTest, ImageRowsMatchTheirSizeAndPalette) {
    Registry().Icons().ForEach(CheckImage);
    Registry().Bitmaps().ForEach(CheckImage);
    Icon pointer(1002);
    EXPECT_TRUE(pointer.isValid());
    EXPECT_EQ(pointer.GetSize(), Dimension(32, 32));
}

} // namespace
