/*
 * Turns a window's key presses and releases into menu commands, a help request or plain key
 * events. Press notes in m_loneKey and m_translated what the matching Release has to do, so the
 * two must arrive in that order. Reset drops both notes, for a release that may never come.
 */
#include "kit/gui/private/KeyRouter.h"

#include "kit/base/Resources.h"
#include "kit/gui/Accel.h"
#include "kit/gui/private/KeyTranslation.h"
#include "kit/gui/private/WindowPrivate.h"

namespace {

const AccelEntry* FindEntry(const WindowPrivate& window, const QKeyEvent& key) {
    if (!window.accel) return nullptr;
    const kit::KeyStroke stroke = kit::TranslateKey(key);
    return window.accel->Find(stroke.virtualKey, stroke.accelCharacter, stroke.keys);
}

KeyEvt MakeKeyEvt(EventKind kind, const QKeyEvent& key) {
    const kit::KeyStroke stroke = kit::TranslateKey(key);
    return KeyEvt(kind, stroke.character, stroke.virtualKey, stroke.keys, key.count() > 0 ? key.count() : 1);
}

} // namespace

bool KeyRouter::isAccelerator(const WindowPrivate& window, const QKeyEvent& key) {
    return FindEntry(window, key) != nullptr;
}

void KeyRouter::Key(QKeyEvent& key, bool down) {
    if (down)
        Press(key);
    else
        Release(key);
}

void KeyRouter::Reset() {
    m_loneKey = 0;
    m_translated.clear();
}

void KeyRouter::Press(QKeyEvent& key) {
    if (m_window.PreTranslateKey(key)) return;
    // Auto-repeat of the waiting lone key leaves it armed, and so does pressing a modifier; any
    // other key disarms it.
    if (!kit::isModifierKey(key.key()) && m_loneKey != key.key()) m_loneKey = 0;
    if (Accelerate(key)) return;
    if (key.key() == Qt::Key_F1 && m_window.HelpEnabledInChain()) {
        m_window.Send(HelpRequestEvt(HelpRequestWindow));
        return;
    }
    m_window.Send(MakeKeyEvt(EvKeyDown, key));
}

void KeyRouter::Release(QKeyEvent& key) {
    if (key.isAutoRepeat()) return;
    if (m_loneKey && key.key() == m_loneKey) {
        const int command = m_loneCommand;
        // Cleared before Send, so that keys handled while the command runs do not find it still
        // waiting.
        m_loneKey = 0;
        m_window.Send(MenuCommandEvt(command, 1));
        return;
    }
    // erase gives 1 when the press had become a command: the release is swallowed and the key
    // forgotten in one step.
    if (m_translated.erase(key.key())) return;
    m_window.Send(MakeKeyEvt(EvKeyUp, key));
}

bool KeyRouter::Accelerate(const QKeyEvent& key) {
    const AccelEntry* entry = FindEntry(m_window, key);
    if (!entry) return false;
    if (entry->flags & AccelLone) {
        if (!key.isAutoRepeat()) {
            m_loneKey = key.key();
            m_loneCommand = entry->command;
        }
        return true;
    }
    m_translated.insert(key.key());
    m_window.Send(MenuCommandEvt(entry->command, 1));
    return true;
}
