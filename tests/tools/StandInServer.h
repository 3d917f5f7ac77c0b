#pragma once
// A stand-in for a running program's query server, for the tests of the client: it listens on a
// service's socket in a private runtime folder of the test and answers the first request with
// given bytes.
#include "kit/base/IpcEndpoint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace querytest {

inline constexpr const char* kService = "QUERYTEST";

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

// Each test gets a runtime folder of its own, so that no running program is asked.
class RuntimeFolderTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumera-client-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::string root;
};

} // namespace querytest
