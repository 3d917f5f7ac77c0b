#include "shell/RecentFilesMenu.h"

#include "core/AppSettings.h"
#include "kit/gui/Menu.h"

#include <string>

namespace {
enum ItemId { QuitId = 3161, FirstFileId = 3162, SeparatorId = 3167 };
}

void UpdateRecentFilesMenu(const AppSettings& settings, Menu* menu) {
    if (!menu) return;
    for (int id = FirstFileId; id <= SeparatorId; ++id)
        while (menu->DeleteItem(id)) {
        }
    int inserted = 0;
    for (int i = 0; i < AppSettings::RecentFileCount; ++i) {
        const String file = settings.RecentFile(i);
        if (file.isEmpty()) continue;
        std::string text = "~";
        text.append(std::to_string(i + 1)).append(1, ' ').append(file.View());
        inserted += menu->InsertItem(FirstFileId + i, text.c_str(), QuitId);
    }
    if (inserted) (void)menu->InsertSeparator(SeparatorId, QuitId);
}
