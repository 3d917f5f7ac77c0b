#pragma once
// Qt's keys in the kit's terms, and back (for synthetic keys in tests).
#include <QKeyEvent>

namespace kit {

// A key as the kit reports it: a VirtualKey (VkNone for character keys), the typed character
// in the internal code page (0 for none) and the KeyState bits.
struct KeyStroke {
    int virtualKey = 0;
    int character = 0;
    int keys = 0;
    // The character that accelerator tables compare: the key's own character (a digit or a
    // capital letter), whatever the Ctrl and Alt states make of the typed text.
    int accelCharacter = 0;
};

KeyStroke TranslateKey(const QKeyEvent& key);
int KeyStateOf(Qt::KeyboardModifiers modifiers);
bool isModifierKey(int qtKey);

// The Qt key, modifiers and text of a kit key, for building synthetic key events.
struct QtKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
QtKey ToQtKey(int virtualKey, int character, int keys);

} // namespace kit
