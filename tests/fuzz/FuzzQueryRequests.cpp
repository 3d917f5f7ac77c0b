// Arbitrary bytes taken as what a client writes to the query server, delivered in chunks whose
// sizes come from the input itself: the reader must never keep more than one line's worth of
// bytes, never give a line over the limit, and every line it gives must parse or be refused
// without harm. The answer reader of the client gets the same bytes.
#include "kit/base/IpcProtocol.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void ReadRequests(std::string_view bytes, std::size_t chunk) {
    kit::ipc::RequestReader reader;
    std::string line;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        std::string_view input = bytes.substr(at, chunk);
        for (;;) {
            const kit::ipc::RequestReader::Status status = reader.Take(input, line);
            if (status == kit::ipc::RequestReader::TooLong) return;
            if (status == kit::ipc::RequestReader::NeedMore) break;
            if (line.size() > kit::ipc::MaxRequestLine) std::abort();
            kit::ipc::Request request;
            if (kit::ipc::ParseRequest(line, request) && request.topic.empty()) std::abort();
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
