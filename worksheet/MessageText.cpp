/*
 * Fetches message texts from the string table and puts the value concerned in front of them.
 */
#include "worksheet/MessageText.h"

#include "kit/base/StringTable.h"

#include <algorithm>
#include <string>

namespace {

constexpr unsigned kTextLimit = 256;

} // namespace

String MessageTableText(int textId) {
    String text;
    const char* entry = kit::ResourceString(textId);
    // An entry of 300 characters gives its first 256.
    text.Assign(entry,
                static_cast<unsigned>(std::min<size_t>(std::char_traits<char>::length(entry), kTextLimit)));
    return text;
}

String QuotedMessage(const String& subject, const String& text) {
    // Without a subject no empty quotes appear.
    if (subject.isEmpty()) return text;
    String line("\"");
    line += subject;
    line += String("\" ");
    line += text;
    return line;
}
