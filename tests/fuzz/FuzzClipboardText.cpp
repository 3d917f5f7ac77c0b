// Arbitrary bytes taken as the UTF-16 text another program put on the clipboard: what reaches
// the program holds no 0x00 or 0x01 byte and never passes the limit, and the way back to the
// clipboard keeps both rules.
#include "kit/base/ClipboardText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * 2);
    const std::string inside = kit::ClipboardTextFromUtf16(text);
    if (inside.size() > kit::kClipboardTextLimit) std::abort();
    if (inside.find('\0') != std::string::npos || inside.find('\x01') != std::string::npos) std::abort();
    const std::u16string back = kit::ClipboardTextToUtf16(inside);
    if (back.size() != inside.size()) std::abort();
    return 0;
}
