// The command-line client against a stand-in server that answers with given bytes: what it
// sends, how it reads each kind of answer, and what it reports when no program runs.
#include "tools/QueryClient.h"

#include "kit/base/IpcEndpoint.h"
#include "tests/tools/StandInServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using querytest::kService;
using querytest::StandInServer;

class QueryClientTest : public querytest::RuntimeFolderTest {
protected:
    QueryClient::Result Ask(const char* item) {
        return QueryClient(kService).Ask("DATA", item, answer, error);
    }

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
