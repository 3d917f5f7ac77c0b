/*
 * Copies an accelerator table out of the registry and searches it in table order, either by key
 * and modifier state or by command, so the first matching entry wins.
 */
#include "kit/gui/Accel.h"

#include "kit/gui/Event.h"

#include <cctype>

namespace {

int ModifierFlags(int keys) {
    int flags = 0;
    if (keys & KeyShift) flags |= AccelShift;
    if (keys & KeyCtrl) flags |= AccelCtrl;
    if (keys & KeyAlt) flags |= AccelAlt;
    return flags;
}

// Zero means no character, so it matches nothing, not even another zero.
bool SameCharacter(int a, int b) {
    return a > 0 && b > 0 &&
           std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

} // namespace

Accel::Accel(ResID id) {
    const AccelResource* table = ResourceRegistry::Instance().Accelerators().Find(id);
    if (!table) return;
    m_entries.assign(table->entries.begin(), table->entries.end());
    m_valid = 1;
}

const AccelEntry* Accel::Find(int virtualKey, int character, int keys) const {
    const int modifiers = ModifierFlags(keys);
    // An entry for 's' with AccelChar and AccelCtrl also matches 'S' typed with Ctrl+Shift, but
    // not with Ctrl+Alt.
    const int noShift = AccelCtrl | AccelAlt;
    for (const AccelEntry& entry : m_entries) {
        // AccelLone is masked out here; the caller reads it from the flags of the returned entry.
        const int wanted = entry.flags & (AccelShift | AccelCtrl | AccelAlt);
        if (entry.flags & AccelChar) {
            if (SameCharacter(entry.key, character) && (wanted & noShift) == (modifiers & noShift))
                return &entry;
        } else if (virtualKey != 0 && entry.key == virtualKey && wanted == modifiers) {
            return &entry;
        }
    }
    return nullptr;
}

const AccelEntry* Accel::FindCommand(int command) const {
    for (const AccelEntry& entry : m_entries)
        if (entry.command == command) return &entry;
    return nullptr;
}
