/*
 * Converts by way of UTF-16 in both directions; menu and control texts are decoded first and then
 * rewritten character by character.
 */
#include "kit/gui/private/Text.h"

#include "kit/base/CodePage.h"

#include <cstring>

namespace kit {

QString ToQString(std::string_view text) {
    const std::u16string utf16 = CodePageToUtf16(text);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

QString ToQString(const char* text, int length) {
    if (!text) return {};
    const std::size_t size = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
    return ToQString(std::string_view(text, size));
}

std::string FromQString(const QString& text) {
    const std::u16string_view utf16(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    return Utf16ToCodePage(utf16);
}

// "~Save ~as & go\bF2" becomes "&Save as && go", a tab and "F2". Working on decoded characters
// keeps the test for '~' and '&' independent of the code page's bytes.
QString ToMnemonicText(const char* text) {
    QString result;
    bool marked = false;
    for (const QChar c : ToQString(text)) {
        if (c == u'~') {
            // Only the first '~' marks the mnemonic; a later one is not shown.
            if (!marked) result += u'&';
            marked = true;
        } else if (c == u'&')
            result += QStringLiteral("&&");
        else if (c == u'\b')
            result += u'\t';
        else
            result += c;
    }
    return result;
}

} // namespace kit
