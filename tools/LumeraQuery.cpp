// lumera-query: asks a running Lumera for data through its local query server.
//
//     lumera-query [--service NAME] TOPIC ITEM
//
// Prints the answer's text (nothing when the program has no data for the item) and exits with 0;
// with 1 when the program refused the request, 2 when no program is running, 64 on wrong usage
// (an invalid service name among it), 74 when the answer cannot be written to standard output.
// Every failure is told in one line on standard error.
#include "tools/QueryClient.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int kUsage = 64;
constexpr int kOutputError = 74;
constexpr const char* kDefaultService = "LUMWIN";

int Usage() {
    std::fputs("usage: lumera-query [--service NAME] TOPIC ITEM\n", stderr);
    return kUsage;
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Writes the answer's text and closes standard output, so that a text that did not reach its
// file (a full disk, a closed descriptor) is reported instead of lost in silence.
int PrintAnswer(const kit::ipc::Answer& answer) {
    errno = 0;
    if (answer.kind == kit::ipc::Answer::Data) {
        std::fwrite(answer.text.data(), 1, answer.text.size(), stdout);
        std::fputc('\n', stdout);
    }
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int writeError = errno;
    const bool closed = std::fclose(stdout) == 0;
    if (written && closed) return 0;
    const int error = written ? errno : writeError;
    std::fprintf(stderr, "lumera-query: cannot write the answer: %s\n",
                 error ? std::strerror(error) : "output error");
    return kOutputError;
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
    return PrintAnswer(answer);
}
