/*
 * Rebuilds a menu's recent-file block from the settings: old items go first, then the non-empty
 * entries are inserted before kCmdQuit.
 */
#include "shell/RecentFilesMenu.h"

#include "core/AppSettings.h"
#include "kit/gui/Menu.h"
#include "resources/menus/CommandIds.h"

#include <string>

void UpdateRecentFilesMenu(const AppSettings& settings, Menu* menu) {
    if (!menu) return;
    // The range takes in the separator's id, and each id is deleted until none is left, so
    // duplicates go too.
    for (int id = kCmdFirstRecentFile; id <= kCmdRecentFilesSeparator; ++id)
        while (menu->DeleteItem(id)) {
        }
    int inserted = 0;
    for (int i = 0; i < AppSettings::kRecentFileCount; ++i) {
        const String file = settings.RecentFile(i);
        if (file.isEmpty()) continue;
        std::string text = "~";
        // The number follows the slot, not the position: with slot 1 empty, slot 2 still shows as
        // "~2 ".
        text.append(std::to_string(i + 1)).append(1, ' ').append(file.View());
        inserted += menu->InsertItem(kCmdFirstRecentFile + i, text.c_str(), kCmdQuit);
    }
    if (inserted) (void)menu->InsertSeparator(kCmdRecentFilesSeparator, kCmdQuit);
}
