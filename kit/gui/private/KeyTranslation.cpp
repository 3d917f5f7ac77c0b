/*
 * Translates Qt key events into the kit's key strokes and builds Qt keys from the kit's values.
 * One table serves both directions: TranslateKey looks up the Qt key, ToQtKey the virtual key.
 * Keys outside the table travel by their character, converted between Qt's text and the code page.
 */
#include "kit/gui/private/KeyTranslation.h"

#include "kit/base/CodePage.h"
#include "kit/base/VirtualKey.h"
#include "kit/gui/Event.h"
#include "kit/gui/private/Text.h"

#include <utility>

namespace kit {
namespace {

// Both searches take the first match, so order matters where a value occurs twice. Tab stands
// before Backtab, hence VkTab goes back to Key_Tab; the shift state then travels in the modifiers
// alone.
constexpr std::pair<int, int> kKeys[] = {
    {Qt::Key_Backspace, VkBackspace},
    {Qt::Key_Tab, VkTab},
    {Qt::Key_Backtab, VkTab},
    {Qt::Key_Return, VkEnter},
    {Qt::Key_Enter, VkNumEnter},
    {Qt::Key_Escape, VkEsc},
    {Qt::Key_Space, VkSpace},
    {Qt::Key_PageUp, VkPageUp},
    {Qt::Key_PageDown, VkPageDown},
    {Qt::Key_End, VkEnd},
    {Qt::Key_Home, VkHome},
    {Qt::Key_Left, VkLeft},
    {Qt::Key_Up, VkUp},
    {Qt::Key_Right, VkRight},
    {Qt::Key_Down, VkDown},
    {Qt::Key_Insert, VkInsert},
    {Qt::Key_Delete, VkDelete},
    {Qt::Key_Shift, VkShift},
    {Qt::Key_Control, VkCtrl},
    {Qt::Key_Alt, VkAlt},
    {Qt::Key_F1, VkF1},
    {Qt::Key_F2, VkF2},
    {Qt::Key_F3, VkF3},
    {Qt::Key_F4, VkF4},
    {Qt::Key_F5, VkF5},
    {Qt::Key_F6, VkF6},
    {Qt::Key_F7, VkF7},
    {Qt::Key_F8, VkF8},
    {Qt::Key_F9, VkF9},
    {Qt::Key_F10, VkF10},
    {Qt::Key_F11, VkF11},
    {Qt::Key_F12, VkF12},
};

int VirtualKeyOf(int qtKey) {
    for (const auto& [qt, vk] : kKeys)
        if (qt == qtKey) return vk;
    return VkNone;
}

int QtKeyOf(int virtualKey) {
    for (const auto& [qt, vk] : kKeys)
        if (vk == virtualKey) return qt;
    return 0;
}

// The text a key types, for the keys that type a control character.
QString ControlText(int virtualKey) {
    switch (virtualKey) {
    case VkBackspace:
        return QStringLiteral("\b");
    case VkTab:
        return QStringLiteral("\t");
    case VkEnter:
    case VkNumEnter:
        return QStringLiteral("\r");
    case VkEsc:
        return QStringLiteral("\x1b");
    case VkSpace:
        return QStringLiteral(" ");
    default:
        return {};
    }
}

} // namespace

int KeyStateOf(Qt::KeyboardModifiers modifiers) {
    int keys = 0;
    if (modifiers & Qt::ShiftModifier) keys |= KeyShift;
    if (modifiers & Qt::ControlModifier) keys |= KeyCtrl;
    if (modifiers & Qt::AltModifier) keys |= KeyAlt;
    return keys;
}

bool isModifierKey(int qtKey) {
    return qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt ||
           qtKey == Qt::Key_Meta || qtKey == Qt::Key_AltGr;
}

KeyStroke TranslateKey(const QKeyEvent& key) {
    KeyStroke stroke;
    stroke.keys = KeyStateOf(key.modifiers());
    // Backtab becomes VkTab in the table, so the shift bit is what still tells it from a plain
    // Tab.
    if (key.key() == Qt::Key_Backtab) stroke.keys |= KeyShift;
    stroke.virtualKey = VirtualKeyOf(key.key());
    const std::string typed = FromQString(key.text());
    // Without the unsigned cast a code of 128 or more could become a negative character.
    if (!typed.empty()) stroke.character = static_cast<unsigned char>(typed[0]);
    // Taken from the key and not from its text: Ctrl+A types the control character 1, yet gives 65
    // here. Space (0x20) is left out and is found by its virtual key.
    if (key.key() > 0x20 && key.key() < 0x7F) stroke.accelCharacter = key.key();
    return stroke;
}

QtKey ToQtKey(int virtualKey, int character, int keys) {
    QtKey result;
    if (keys & KeyShift) result.modifiers |= Qt::ShiftModifier;
    if (keys & KeyCtrl) result.modifiers |= Qt::ControlModifier;
    if (keys & KeyAlt) result.modifiers |= Qt::AltModifier;
    if (virtualKey != VkNone) {
        result.key = QtKeyOf(virtualKey);
        if (virtualKey == VkNumEnter) result.modifiers |= Qt::KeypadModifier;
        result.text = ControlText(virtualKey);
        return result;
    }
    const char byte = static_cast<char>(character);
    // For 'a' the text stays "a" while the key becomes 65, as Qt names letter keys by their
    // capitals. If the capital lies at 0x7F or above, the key is the code of the character as
    // given.
    result.text = ToQString(std::string_view(&byte, 1));
    const char32_t upper = result.text.toUpper().at(0).unicode();
    result.key = upper < 0x7F ? static_cast<int>(upper) : static_cast<int>(result.text.at(0).unicode());
    return result;
}

} // namespace kit
