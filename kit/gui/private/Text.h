#pragma once
// Conversions between the program's texts (single bytes in the internal code page) and Qt's
// Unicode strings. Every text that is shown, typed or read from a control passes through here.
#include <QString>

#include <string>
#include <string_view>

namespace kit {

QString ToQString(std::string_view text);
// A zero-terminated text; null gives the empty string. A length below 0 reads to the terminator.
QString ToQString(const char* text, int length = -1);
// A character that the internal code page lacks becomes '?'.
std::string FromQString(const QString& text);

// A control or menu text with the program's '~' mnemonic in Qt's form ('&', with literal '&'
// doubled; only the first '~' marks, a later one is dropped). In menu texts the key hint after a 0x08 byte becomes the part after a tab, which
// menus show at their right edge.
QString ToMnemonicText(const char* text);

} // namespace kit
