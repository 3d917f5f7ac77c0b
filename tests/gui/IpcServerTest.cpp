// The data server over its local socket, asked through the real command-line client: answers in
// the internal code page, refusals, the bound on connections and the rule of one running server
// per name.
#include "kit/gui/IpcServer.h"
#include "kit/base/Clock.h"
#include "kit/base/IpcConnectionDeadline.h"
#include "kit/base/IpcEndpoint.h"
#include "kit/base/IpcProtocol.h"
#include "kit/gui/TestSeams.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* kService = "LUMWIN";

// The text of the answer to the item "big".
constexpr std::size_t kBigAnswer = 16 * 1024;

// Answers "cell <item>", with no data for the item "none", an empty text for "empty" and a text of
// kBigAnswer bytes for "big".
class CellServer : public IpcServer {
public:
    CellServer() : IpcServer(kService) { AddTopic(&m_topic); }

    std::vector<std::string> items;

protected:
    IpcTopicData DataRequest(const IpcDataRequestEvt& event) override {
        items.push_back(event.GetItem());
        const std::string item = event.GetItem();
        if (item == "none") return {};
        if (item == "empty") return IpcTopicData("", 1);
        if (item == "big") return IpcTopicData(std::string(kBigAnswer, 'x').c_str(), kBigAnswer + 1);
        const std::string text = "cell " + item + " \x80";
        return IpcTopicData(text.c_str(), text.size() + 1);
    }

private:
    IpcTopic m_topic{"DATA"};
};

struct ClientRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the client while the event loop serves its request.
ClientRun RunClient(const QStringList& arguments) {
    QProcess client;
    client.start(LUMERA_QUERY_CLIENT, arguments);
    QElapsedTimer clock;
    clock.start();
    while (client.state() != QProcess::NotRunning && clock.elapsed() < 10000)
        kit::test::ProcessEvents(2);
    return {client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1,
            client.readAllStandardOutput().toStdString(), client.readAllStandardError().toStdString()};
}

// A raw connection to the service's socket, for what the client never does.
int Connect() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, kit::ipc::SocketPath(kService).c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Runs the event loop until the server has written one whole answer to a raw connection (or two
// seconds have passed), and gives its bytes.
std::string ReadAnswer(int fd) {
    kit::ipc::AnswerReader reader;
    std::string bytes;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        kit::test::ProcessEvents(2);
        char buffer[256];
        const ssize_t count = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count <= 0) continue;
        bytes.append(buffer, static_cast<std::size_t>(count));
        std::string_view input(buffer, static_cast<std::size_t>(count));
        kit::ipc::Answer answer;
        if (reader.Take(input, answer) != kit::ipc::AnswerReader::NeedMore) break;
    }
    return bytes;
}

// Runs the event loop until the server has closed a raw connection; false after two seconds.
bool WaitForClose(int fd) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        kit::test::ProcessEvents(2);
        char byte;
        if (recv(fd, &byte, 1, MSG_DONTWAIT) == 0) return true;
    }
    return false;
}

// Runs the event loop until the server has ended a raw connection, without reading what waits
// on it; false after two seconds.
bool WaitForHangUp(int fd) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        kit::test::ProcessEvents(2);
        pollfd state{fd, POLLRDHUP, 0};
        if (poll(&state, 1, 0) == 1 && (state.revents & (POLLRDHUP | POLLHUP))) return true;
    }
    return false;
}

// Runs the event loop until the server holds at least bytes of answers waiting; false after two
// seconds.
bool WaitForWaitingBytes(const IpcServer& server, long long bytes) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        kit::test::ProcessEvents(2);
        if (kit::test::WaitingAnswerBytes(server) >= bytes) return true;
    }
    return false;
}

// Reads count answers from a raw connection while the event loop runs; how many were read whole
// within five seconds.
int TakeAnswers(int fd, int count) {
    kit::ipc::AnswerReader reader;
    int answers = 0;
    QElapsedTimer clock;
    clock.start();
    while (answers < count && clock.elapsed() < 5000) {
        kit::test::ProcessEvents(1);
        char buffer[65536];
        const ssize_t size = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (size <= 0) continue;
        std::string_view input(buffer, static_cast<std::size_t>(size));
        kit::ipc::Answer answer;
        while (!input.empty() && reader.Take(input, answer) == kit::ipc::AnswerReader::Ready)
            ++answers;
    }
    return answers;
}

class IpcServerTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumera-ipc-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        hadRuntime = runtime != nullptr;
        if (runtime) savedRuntime = runtime;
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    }
    void TearDown() override {
        kit::ipc::SetConnectionLimitsForTests(nullptr);
        kit::SetMillisecondSourceForTests({});
        if (hadRuntime)
            setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(root);
    }

    std::string root;
    std::string savedRuntime;
    bool hadRuntime = false;
};

TEST_F(IpcServerTest, TheClientGetsTheProgramsAnswer) {
    CellServer server;
    ASSERT_TRUE(server.isValid());
    const ClientRun run = RunClient({"DATA", QString::fromUtf8("Café;Accounts;3;AMOUNT")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "cell Caf\xC3\xA9;Accounts;3;AMOUNT \xE2\x82\xAC\n");
    ASSERT_EQ(server.items.size(), 1u);
    EXPECT_EQ(server.items[0], "Caf\xE9;Accounts;3;AMOUNT"); // the program sees its own code page

    EXPECT_EQ(RunClient({"DATA", "none"}).out, "");
    EXPECT_EQ(RunClient({"DATA", "empty"}).out, "\n");
}

TEST_F(IpcServerTest, RefusedRequestsEndTheClientWithAnError) {
    CellServer server;
    ASSERT_TRUE(server.isValid());
    const ClientRun tooLong = RunClient({"DATA", QString(300, u'x')});
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_NE(tooLong.err.find("request too long"), std::string::npos) << tooLong.err;
    const ClientRun unknown = RunClient({"OTHER", "x"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("unknown topic"), std::string::npos) << unknown.err;
    EXPECT_TRUE(server.items.empty()); // the program never saw them
}

TEST_F(IpcServerTest, WithoutARunningServerTheClientSaysSo) {
    const ClientRun run = RunClient({"DATA", "x"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no program is running"), std::string::npos) << run.err;
}

TEST_F(IpcServerTest, ASecondServerDoesNotTakeOverTheFirstsSocket) {
    CellServer first;
    ASSERT_TRUE(first.isValid());
    {
        CellServer second;
        EXPECT_FALSE(second.isValid());
    }
    EXPECT_EQ(RunClient({"DATA", "1"}).out, "cell 1 \xE2\x82\xAC\n");
    EXPECT_EQ(first.items.size(), 1u);
}

TEST_F(IpcServerTest, ASocketLeftByAnEndedServerIsReplaced) {
    ASSERT_TRUE(kit::ipc::PrepareSocketDirectory(kit::ipc::SocketDirectory()));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, kit::ipc::SocketPath(kService).c_str());
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(stale); // the file stays, with nobody listening

    CellServer server;
    ASSERT_TRUE(server.isValid());
    EXPECT_EQ(RunClient({"DATA", "2"}).status, 0);
}

// The clock stands still while the server takes each step, so the order in which the
// connections began to wait is the test's own.
TEST_F(IpcServerTest, AFullServerClosesTheConnectionThatWaitedLongestToAdmitTheNext) {
    std::uint64_t now = 1000;
    kit::SetMillisecondSourceForTests([&now] { return now; });
    CellServer server;
    ASSERT_TRUE(server.isValid());
    std::vector<int> held;
    for (int i = 0; i < 8; ++i) {
        now += 10;
        held.push_back(Connect());
        kit::test::ProcessEvents(5);
    }
    // The first one asks and idles anew; the second begins a request; the third idles longest.
    now = 2000;
    ASSERT_EQ(send(held[0], "DATA\tnone\n", 10, 0), 10);
    EXPECT_EQ(ReadAnswer(held[0]), "NODATA\n");
    now = 2010;
    ASSERT_EQ(send(held[1], "DATA\t", 5, 0), 5);
    kit::test::ProcessEvents(5);

    now = 3000;
    const int extra = Connect();
    EXPECT_EQ(ReadAnswer(held[2]), "ERROR busy\n");
    EXPECT_TRUE(WaitForClose(held[2]));
    ASSERT_EQ(send(extra, "DATA\tempty\n", 11, 0), 11);
    EXPECT_EQ(ReadAnswer(extra), "DATA 0\n\n");
    // The next newcomer takes the place of the one that idled longest after it.
    const int next = Connect();
    EXPECT_EQ(ReadAnswer(held[3]), "ERROR busy\n");
    ASSERT_EQ(send(held[1], "none\n", 5, 0), 5);
    EXPECT_EQ(ReadAnswer(held[1]), "NODATA\n");
    for (const int fd : held)
        close(fd);
    close(extra);
    close(next);
}

// A client of the same user that trickles its request one byte at a time and reconnects as soon
// as it is cut off.
class Trickler {
public:
    ~Trickler() {
        if (m_fd >= 0) close(m_fd);
    }
    void Step() {
        char buffer[64];
        if (m_fd >= 0 && recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT) == 0) {
            close(m_fd);
            m_fd = -1;
        }
        if (m_fd < 0) m_fd = Connect();
        if (m_fd >= 0) send(m_fd, "D", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

private:
    int m_fd = -1;
};

TEST_F(IpcServerTest, AGoodClientIsAnsweredWhileOthersTrickleAndReconnect) {
    CellServer server;
    ASSERT_TRUE(server.isValid());
    std::vector<Trickler> tricklers(16);
    auto round = [&tricklers] {
        for (Trickler& trickler : tricklers)
            trickler.Step();
        kit::test::ProcessEvents(1);
    };
    for (int i = 0; i < 20; ++i)
        round();
    for (int request = 0; request < 10; ++request) {
        const int fd = Connect();
        ASSERT_GE(fd, 0);
        ASSERT_EQ(send(fd, "DATA\tempty\n", 11, 0), 11);
        kit::ipc::AnswerReader reader;
        kit::ipc::Answer answer;
        std::string bytes;
        QElapsedTimer guard; // a hang guard only: the answer comes within a few rounds
        guard.start();
        bool answered = false;
        while (!answered && guard.elapsed() < 20000) {
            round();
            char buffer[64];
            const ssize_t count = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (count == 0) break;
            if (count < 0) continue;
            bytes.append(buffer, static_cast<std::size_t>(count));
            std::string_view input(buffer, static_cast<std::size_t>(count));
            answered = reader.Take(input, answer) != kit::ipc::AnswerReader::NeedMore;
        }
        // Once answered it idles, and may give way to the next newcomer at once.
        EXPECT_EQ(bytes.substr(0, 8), "DATA 0\n\n") << "request " << request;
        close(fd);
    }
}

TEST_F(IpcServerTest, AnOverLongLineClosesTheConnectionWithoutReadingFurther) {
    CellServer server;
    ASSERT_TRUE(server.isValid());
    const int fd = Connect();
    const std::string flood(1000, 'a');
    ASSERT_EQ(send(fd, flood.data(), flood.size(), 0), static_cast<ssize_t>(flood.size()));
    EXPECT_EQ(ReadAnswer(fd), "ERROR request too long\n");
    EXPECT_TRUE(WaitForClose(fd));
    close(fd);
    EXPECT_TRUE(server.items.empty());
}

TEST_F(IpcServerTest, AClientThatNeverReadsHoldsNoMoreThanTheCapAndIsServedOnceItReads) {
    kit::ipc::ConnectionLimits limits;
    limits.waitingBytes = 64 * 1024;
    kit::ipc::SetConnectionLimitsForTests(&limits);
    CellServer server;
    ASSERT_TRUE(server.isValid());
    const int fd = Connect();
    constexpr int kRequests = 200; // 3 MiB of answers, far beyond the cap and the system's buffers
    std::string requests;
    for (int i = 0; i < kRequests; ++i)
        requests += "DATA\tbig\n";
    ASSERT_EQ(send(fd, requests.data(), requests.size(), 0), static_cast<ssize_t>(requests.size()));

    ASSERT_TRUE(WaitForWaitingBytes(server, static_cast<long long>(limits.waitingBytes)));
    kit::test::ProcessEvents(20);
    EXPECT_LE(kit::test::WaitingAnswerBytes(server),
              static_cast<long long>(limits.waitingBytes + kBigAnswer + 16));
    EXPECT_LT(server.items.size(), 100u); // the rest of the requests wait unread

    EXPECT_EQ(TakeAnswers(fd, kRequests), kRequests);
    EXPECT_EQ(server.items.size(), static_cast<std::size_t>(kRequests));
    close(fd);
}

struct SlowClientCase {
    const char* name;
    std::uint64_t requestMs;
    std::uint64_t idleMs;
    std::string sent;
    std::string answer; // what the client gets before the server ends the connection
};

class IpcServerSlowClientTest : public IpcServerTest, public testing::WithParamInterface<SlowClientCase> {};

// Each limit is short in its own case and far beyond the test's patience in the others, so the
// limit that ends the connection is the one the case names.
TEST_P(IpcServerSlowClientTest, TheServerEndsTheConnectionAtTheLimit) {
    const SlowClientCase& c = GetParam();
    kit::ipc::ConnectionLimits limits;
    limits.requestMs = c.requestMs;
    limits.idleMs = c.idleMs;
    kit::ipc::SetConnectionLimitsForTests(&limits);
    CellServer server;
    ASSERT_TRUE(server.isValid());
    const int fd = Connect();
    ASSERT_EQ(send(fd, c.sent.data(), c.sent.size(), 0), static_cast<ssize_t>(c.sent.size()));
    if (!c.answer.empty()) {
        EXPECT_EQ(ReadAnswer(fd), c.answer);
    }
    EXPECT_TRUE(WaitForClose(fd));
    close(fd);
}

constexpr std::uint64_t kLong = 600000;

INSTANTIATE_TEST_SUITE_P(Limits, IpcServerSlowClientTest,
                         testing::Values(SlowClientCase{"UnfinishedRequest", 30, kLong, "DATA\tx", ""},
                                         SlowClientCase{"SilentClient", kLong, 30, "", ""},
                                         SlowClientCase{"SilentAfterARequest", kLong, 30, "DATA\tnone\n",
                                                        "NODATA\n"}),
                         [](const testing::TestParamInfo<SlowClientCase>& info) { return info.param.name; });

// A client that does not take its answers keeps its connection no longer than the idle limit:
// neither while the server waits for it to read (stalled) nor while the server's closing waits
// for the answers to leave.
TEST_F(IpcServerTest, AClientThatDoesNotReadItsAnswersIsCutAtTheIdleLimit) {
    struct Case {
        const char* name;
        std::size_t waitingBytes;
        int requests;
        std::string last;
    };
    const std::string overLong(300, 'a');
    for (const Case& c :
         {Case{"stalled", 16 * 1024, 100, ""}, Case{"closing", 1 << 20, 40, overLong + "\n"}}) {
        kit::ipc::ConnectionLimits limits;
        limits.waitingBytes = c.waitingBytes;
        limits.requestMs = kLong;
        limits.idleMs = 50;
        kit::ipc::SetConnectionLimitsForTests(&limits);
        CellServer server;
        ASSERT_TRUE(server.isValid());
        const int fd = Connect();
        std::string requests;
        for (int i = 0; i < c.requests; ++i)
            requests += "DATA\tbig\n";
        requests += c.last;
        ASSERT_EQ(send(fd, requests.data(), requests.size(), 0), static_cast<ssize_t>(requests.size()));
        EXPECT_TRUE(WaitForWaitingBytes(server, 1)) << c.name; // answers wait beyond the system's buffer
        EXPECT_TRUE(WaitForHangUp(fd)) << c.name;
        close(fd);
    }
}

// A client that trickles its request gains nothing: the request's time runs from its first byte,
// however recent the last byte is. The server's clock is the test's.
TEST_F(IpcServerTest, ARequestMustBeCompleteWithinItsDeadlineFromItsFirstByte) {
    std::uint64_t now = 1000000;
    kit::SetMillisecondSourceForTests([&now] { return now; });
    const kit::ipc::ConnectionLimits& limits = kit::ipc::CurrentConnectionLimits();
    CellServer server;
    ASSERT_TRUE(server.isValid());
    // Sends bytes at a moment; the server reads them while the clock stands there.
    auto sendAt = [&now](int fd, std::uint64_t at, std::string_view bytes) {
        now = at;
        EXPECT_EQ(send(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        kit::test::ProcessEvents(5);
    };

    const int slow = Connect();
    sendAt(slow, now, "DA");
    sendAt(slow, now + limits.requestMs - 1000, "TA\tno");
    sendAt(slow, now + 999, "ne\n");
    EXPECT_EQ(ReadAnswer(slow), "NODATA\n");

    const int trickling = Connect();
    const std::uint64_t first = now;
    sendAt(trickling, first, "DA");
    sendAt(trickling, first + limits.requestMs - 1000, "TA\tno");
    sendAt(trickling, first + limits.requestMs, "ne\n");
    EXPECT_TRUE(WaitForClose(trickling));
    EXPECT_EQ(server.items.size(), 1u);
    close(trickling);
    close(slow);
}

TEST_F(IpcServerTest, AnOverlongFormIsABadRequest) {
    CellServer server;
    ASSERT_TRUE(server.isValid());
    const int fd = Connect();
    ASSERT_EQ(send(fd, "DATA\t\xC0\xAF\n", 8, 0), 8);
    EXPECT_EQ(ReadAnswer(fd), "ERROR bad request\n");
    close(fd);
    EXPECT_TRUE(server.items.empty());
}

} // namespace
