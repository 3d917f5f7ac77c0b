// lumera-query: asks a running Lumera for data through its local query server.
//
//     lumera-query [--service NAME] TOPIC ITEM
//
// Prints the answer's text (nothing when the program has no data for the item) and exits with 0;
// with 1 when the program refused the request, 2 when no program is running, 64 on wrong usage.
#include "tools/QueryClient.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr int kUsage = 64;
constexpr const char* kDefaultService = "LUMWIN";

int Usage() {
    std::fputs("usage: lumera-query [--service NAME] TOPIC ITEM\n", stderr);
    return kUsage;
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

int main(int argc, char** argv) {
    std::string service = kDefaultService;
    int next = 1;
    if (argc > 1 && std::string_view(argv[1]) == "--service") {
        if (argc < 3) return Usage();
        service = argv[2];
        next = 3;
    }
    if (argc - next != 2) return Usage();
    const std::string_view topic = argv[next];
    const std::string_view item = argv[next + 1];
    if (hasLineBreak(topic) || hasLineBreak(item)) return Usage();

    kit::ipc::Answer answer;
    std::string error;
    const QueryClient::Result result = QueryClient(service).Ask(topic, item, answer, error);
    if (result != QueryClient::Answered) {
        std::fprintf(stderr, "lumera-query: %s\n", error.c_str());
        return result;
    }
    if (answer.kind == kit::ipc::Answer::Data) {
        std::fwrite(answer.text.data(), 1, answer.text.size(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
