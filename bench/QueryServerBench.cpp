// The local query server under one client that keeps sending requests and never reads the
// answers. However many requests the client sends, the bytes of answers the server holds for it
// stay within the connection's cap plus one answer; the counters show the most it held, the cap,
// and how many requests it served before it stopped reading. Answers of 250 bytes (a cell), of
// 64 KiB and of 1 MiB (the largest a DATA answer may be) are tried.
#include "kit/base/IpcConnectionDeadline.h"
#include "kit/base/IpcEndpoint.h"
#include "kit/gui/App.h"
#include "kit/gui/IpcServer.h"
#include "kit/gui/TestSeams.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* kService = "LUMBENCH";

// Answers every request with a text of a fixed size.
class FixedAnswerServer : public IpcServer {
public:
    explicit FixedAnswerServer(std::size_t size) : IpcServer(kService), m_text(size, 'x') {
        AddTopic(&m_topic);
    }

    long requests = 0;

protected:
    IpcTopicData DataRequest(const IpcDataRequestEvt&) override {
        ++requests;
        return IpcTopicData(m_text.c_str(), m_text.size() + 1);
    }

private:
    std::string m_text;
    IpcTopic m_topic{"DATA"};
};

int ConnectNonBlocking() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, kit::ipc::SocketPath(kService).c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends as many requests as the system takes without waiting; the number sent.
long SendRequests(int fd) {
    static const std::string requests = [] {
        std::string bytes;
        for (int i = 0; i < 100; ++i)
            bytes += "DATA\tbooks;Accounts;3;AMOUNT\n";
        return bytes;
    }();
    const ssize_t sent = send(fd, requests.data(), requests.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return sent > 0 ? sent / 29 : 0;
}

void BM_NeverReadingClient(benchmark::State& state) {
    const auto answerSize = static_cast<std::size_t>(state.range(0));
    FixedAnswerServer server(answerSize);
    if (!server.isValid()) {
        state.SkipWithError("the server did not start");
        return;
    }
    long long heldMost = 0;
    long sent = 0;
    for (auto _ : state) {
        const int fd = ConnectNonBlocking();
        for (int round = 0; round < 200; ++round) {
            sent += SendRequests(fd);
            kit::test::ProcessEvents(1);
            heldMost = std::max(heldMost, kit::test::WaitingAnswerBytes(server));
        }
        close(fd);
        kit::test::ProcessEvents(5); // the server lets the connection go
    }
    state.counters["held_most_bytes"] = static_cast<double>(heldMost);
    state.counters["cap_bytes"] = static_cast<double>(kit::ipc::CurrentConnectionLimits().waitingBytes);
    state.counters["requests_sent"] = static_cast<double>(sent);
    state.counters["requests_served"] = static_cast<double>(server.requests);
}

BENCHMARK(BM_NeverReadingClient)
    ->Arg(250)
    ->Arg(64 * 1024)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char folder[] = "/tmp/lumera-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    setenv("XDG_RUNTIME_DIR", folder, 1);
    App app(argc, argv, [](int) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
