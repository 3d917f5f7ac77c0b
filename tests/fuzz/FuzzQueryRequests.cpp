// Arbitrary bytes taken as what a client writes to the query server, delivered in chunks whose
// sizes come from the input itself: the reader must never keep more than one line's worth of
// bytes, never give a line over the limit, and every line it gives must parse or be refused
// without harm. A line is accepted exactly when it has a topic before a TAB, no other control
// byte and is well-formed UTF-8, which is checked here by decoding it the plain way. The answer
// reader of the client gets the same bytes.
#include "kit/base/IpcProtocol.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Each character decoded by the bits of its bytes and checked to be the shortest form of a
// character that is within Unicode and no surrogate.
bool isShortestFormUtf8(std::string_view bytes) {
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x06 ? 2
                                   : (lead >> 4) == 0x0E ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || at + length > bytes.size()) return false;
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[at + i]);
            if ((byte & 0xC0) != 0x80) return false;
            character = (character << 6) | (byte & 0x3F);
        }
        if (character < kLeast[length] || character > 0x10FFFF ||
            (character >= 0xD800 && character <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

bool isAcceptable(std::string_view line) {
    for (const char c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) return false;
    const std::size_t tab = line.find('\t');
    return tab != std::string_view::npos && tab > 0 && isShortestFormUtf8(line);
}

void ReadRequests(std::string_view bytes, std::size_t chunk) {
    kit::ipc::RequestReader reader;
    std::string line;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        std::string_view input = bytes.substr(at, chunk);
        for (;;) {
            const kit::ipc::RequestReader::Status status = reader.Take(input, line);
            if (status == kit::ipc::RequestReader::TooLong) return;
            if (status == kit::ipc::RequestReader::NeedMore) break;
            if (line.size() > kit::ipc::kMaxRequestLine) std::abort();
            kit::ipc::Request request;
            const int parsed = kit::ipc::ParseRequest(line, request);
            if (parsed != (isAcceptable(line) ? 1 : 0) || (parsed && request.topic.empty())) std::abort();
        }
    }
}

void ReadAnswers(std::string_view bytes) {
    kit::ipc::AnswerReader reader;
    kit::ipc::Answer answer;
    while (!bytes.empty())
        if (reader.Take(bytes, answer) == kit::ipc::AnswerReader::Malformed) return;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    ReadRequests(bytes, chunk);
    ReadAnswers(bytes);
    return 0;
}
