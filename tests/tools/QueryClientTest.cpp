// The command-line client against a stand-in server that answers with given bytes: what it
// sends, how it reads each kind of answer, and what it reports when no program runs.
#include "tools/QueryClient.h"

#include "kit/base/IpcEndpoint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kService = "QUERYTEST";

// Listens on the service's socket and answers the first request with the given bytes.
class StandInServer {
public:
    explicit StandInServer(std::string reply) : m_reply(std::move(reply)) {
        const std::string path = kit::ipc::SocketPath(kService);
        EXPECT_TRUE(kit::ipc::PrepareSocketDirectory(kit::ipc::SocketDirectory()));
        unlink(path.c_str());
        m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        EXPECT_EQ(bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(m_fd, 1), 0);
        m_thread = std::thread([this] { Serve(); });
    }
    ~StandInServer() {
        m_thread.join();
        close(m_fd);
    }

    std::string request; // what the client sent, read on the server's thread

private:
    void Serve() {
        const int client = accept(m_fd, nullptr, nullptr);
        char c;
        while (read(client, &c, 1) == 1 && c != '\n')
            request += c;
        if (write(client, m_reply.data(), m_reply.size()) < 0) request += "<write failed>";
        close(client);
    }

    std::string m_reply;
    int m_fd = -1;
    std::thread m_thread;
};

class QueryClientTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumera-client-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    QueryClient::Result Ask(const char* item) {
        return QueryClient(kService).Ask("DATA", item, answer, error);
    }

    std::string root;
    kit::ipc::Answer answer;
    std::string error;
};

TEST_F(QueryClientTest, SendsOneRequestLineAndReadsTheData) {
    std::string sent;
    {
        StandInServer server("DATA 12\n1.234,50\n\xE2\x82\xAC\n");
        EXPECT_EQ(Ask("books;Accounts;3;AMOUNT"), QueryClient::Answered);
        sent = std::move(server.request);
    }
    EXPECT_EQ(sent, "DATA\tbooks;Accounts;3;AMOUNT");
    EXPECT_EQ(answer.kind, kit::ipc::Answer::Data);
    EXPECT_EQ(answer.text, "1.234,50\n\xE2\x82\xAC"); // a line feed inside the text is data
}

TEST_F(QueryClientTest, NoDataIsAnAnswerAndAnErrorIsARefusal) {
    {
        StandInServer server("NODATA\n");
        EXPECT_EQ(Ask("a;b;1;C"), QueryClient::Answered);
        EXPECT_EQ(answer.kind, kit::ipc::Answer::NoData);
    }
    {
        StandInServer server("ERROR request too long\n");
        EXPECT_EQ(Ask("x"), QueryClient::Refused);
        EXPECT_EQ(error, "request too long");
    }
}

TEST_F(QueryClientTest, ABrokenAnswerIsARefusal) {
    for (const char* reply : {"DATA 10\nshort", "HELLO\n", ""}) {
        StandInServer server(reply);
        EXPECT_EQ(Ask("x"), QueryClient::Refused) << reply;
        EXPECT_FALSE(error.empty()) << reply;
    }
}

TEST_F(QueryClientTest, WithoutARunningProgramItSaysSo) {
    EXPECT_EQ(Ask("x"), QueryClient::NotRunning);
    // A socket file left by a program that has ended is no running program either.
    {
        StandInServer server("NODATA\n");
        EXPECT_EQ(Ask("x"), QueryClient::Answered);
    }
    EXPECT_TRUE(std::filesystem::exists(kit::ipc::SocketPath(kService)));
    EXPECT_EQ(Ask("x"), QueryClient::NotRunning);
    EXPECT_EQ(error, "no program is running");
}

} // namespace
