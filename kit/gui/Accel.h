#pragma once
// An accelerator table from the program's resources. Attached to a window (Window::ChangeAccel),
// it turns keys into menu commands before KeyDown sees them.
#include "kit/base/ResID.h"
#include "kit/base/Resources.h"

#include <vector>

class Accel {
public:
    // A table that the resources lack is empty.
    explicit Accel(ResID id);

    // 1 when the resource exists.
    int isValid() const { return m_valid; }
    // The entry of a key: virtualKey (a VirtualKey or VkNone), the key's own character (0 for
    // none) and the KeyState bits; null when the table has none.
    const AccelEntry* Find(int virtualKey, int character, int keys) const;
    // The first entry that gives the command; null when the table has none.
    const AccelEntry* FindCommand(int command) const;

private:
    std::vector<AccelEntry> m_entries;
    int m_valid = 0;
};
