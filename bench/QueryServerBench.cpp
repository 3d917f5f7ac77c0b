// The local query server under one client that keeps sending requests and never reads the
// answers. However many requests the client sends, the bytes of answers the server holds for it
// stay within the connection's cap plus one answer; the counters show the most it held, the cap,
// and how many requests it served before it stopped reading. Answers of 250 bytes (a cell), of
// 64 KiB and of 1 MiB (the largest a DATA answer may be) are tried. A second benchmark times a
// good client's answer while many others trickle and reconnect.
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
#include <vector>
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

// Sixteen clients that trickle one byte of a request at a time and reconnect at once when they
// are cut off, while a good client asks: each iteration is one good request and its answer, so
// the time per iteration is how long a good client waits (well below a second).
void BM_AnswerWhileOthersTrickle(benchmark::State& state) {
    FixedAnswerServer server(250);
    if (!server.isValid()) {
        state.SkipWithError("the server did not start");
        return;
    }
    std::vector<int> tricklers(16, -1);
    auto round = [&tricklers] {
        for (int& fd : tricklers) {
            char buffer[64];
            if (fd >= 0 && recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) == 0) {
                close(fd);
                fd = -1;
            }
            if (fd < 0) fd = ConnectNonBlocking();
            if (fd >= 0) send(fd, "D", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        kit::test::ProcessEvents(1);
    };
    for (int i = 0; i < 20; ++i)
        round();
    long answered = 0;
    for (auto _ : state) {
        const int fd = ConnectNonBlocking();
        send(fd, "DATA\tx\n", 7, MSG_NOSIGNAL);
        for (int tries = 0; tries < 100000; ++tries) {
            round();
            char buffer[512];
            const ssize_t count = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (count == 0) break;
            if (count > 0 && buffer[0] == 'D') {
                ++answered;
                break;
            }
        }
        close(fd);
    }
    for (const int fd : tricklers)
        if (fd >= 0) close(fd);
    state.counters["answered"] = static_cast<double>(answered);
}

BENCHMARK(BM_AnswerWhileOthersTrickle)->Unit(benchmark::kMillisecond)->Iterations(20);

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
