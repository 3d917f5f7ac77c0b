#pragma once
// The text styles of one surface, made on demand: at most one FontEntry per style code, the newest
// first. Every owner (the frame for the screen, each printer job for its device) looks a style up
// with StyleEntry: a code outside 0..11 is taken as style 0, an entry already made is returned,
// otherwise one is made on the owner's surface with the face name of the settings. Clearing the
// table makes every style again with the current face on its next use.
#include "core/text/String.h"

#include <memory>
#include <vector>

class FontEntry;
class Window;

class FontTable {
public:
    FontTable();
    FontTable(const FontTable&) = delete;
    FontTable& operator=(const FontTable&) = delete;
    ~FontTable();

    static int isValidStyle(int style) { return style >= 0 && style <= 11 ? 1 : 0; }
    // The entry of the code; null when none.
    FontEntry* Find(int style) const;
    // A new entry for the code in place of the old one, at the head; null when it cannot be made.
    FontEntry* Add(Window* surface, int style, const String& faceName);
    // 1 when an entry of the code was taken out and deleted.
    int Remove(int style);
    int Clear();
    int Count() const { return static_cast<int>(m_entries.size()); }
    // The owners' lookup: a valid code, the entry made already, or a new one.
    FontEntry* StyleEntry(Window* surface, int style, const String& faceName);

private:
    std::vector<std::unique_ptr<FontEntry>> m_entries;
};
