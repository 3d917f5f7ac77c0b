/*
 * Reads the caption and the message from the string table, shortens each to a fixed length and
 * passes both to the kit's information box.
 */
#include "sheetview/dialogs/ShowInfoBox.h"

#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"

#include <string>

namespace {

// The room the caption and the message are read with.
constexpr std::size_t kCaptionRoom = 63;
constexpr std::size_t kMessageRoom = 127;

// A text longer than the room loses its end without notice: a message of 150 characters keeps its
// first 127, a shorter one is unchanged.
std::string ReadString(int id, std::size_t room) {
    std::string text = kit::ResourceString(id);
    if (text.size() > room) text.resize(room);
    return text;
}

} // namespace

void ShowInfoBox(Window* parent, int messageId) {
    const std::string caption = ReadString(kStrProductName, kCaptionRoom);
    const std::string message = ReadString(messageId, kMessageRoom);
    kit::InfoBox(parent, caption.c_str(), message.c_str());
}
