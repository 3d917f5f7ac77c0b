// The exit statuses of lumera-query, run as a program: each way it can end, with what it tells
// on standard error (always one line) and what it writes to standard output.
#include "kit/base/IpcEndpoint.h"
#include "tests/tools/StandInServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct ClientRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the client with its standard output on outputPath (a file of the test when empty) and
// gives its exit status and what it wrote.
ClientRun RunClient(const std::vector<std::string>& arguments, const std::string& folder,
                    std::string outputPath) {
    const std::string errPath = folder + "/stderr";
    const bool capture = outputPath.empty();
    if (capture) outputPath = folder + "/stdout";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv{const_cast<char*>(LUMERA_QUERY_CLIENT)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    ClientRun run;
    const int spawned = posix_spawn(&pid, LUMERA_QUERY_CLIENT, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (capture) run.out = Contents(outputPath);
    run.err = Contents(errPath);
    return run;
}

struct ExitCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> reply; // the stand-in server's answer; none runs without one
    std::string output;               // where standard output goes; a file of the test when empty
    int status;
    std::string out;
    std::string err; // a part of the one line on standard error; empty for none
};

const std::string kTooLongName(65, 'a');
const std::string kLongestName(64, 'a');

class LumeraQueryExitTest : public querytest::RuntimeFolderTest,
                            public testing::WithParamInterface<ExitCase> {};

TEST_P(LumeraQueryExitTest, EndsWithItsStatusAndOneLineOfReason) {
    const ExitCase& c = GetParam();
    // A runtime folder so deep that the longest valid name makes too long a socket path.
    if (c.arguments.size() > 1 && c.arguments[1] == kLongestName)
        setenv("XDG_RUNTIME_DIR", (root + "/" + std::string(40, 'd')).c_str(), 1);
    std::optional<querytest::StandInServer> server;
    if (c.reply) server.emplace(*c.reply);
    const ClientRun run = RunClient(c.arguments, root, c.output);
    server.reset();

    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
    if (c.err.empty()) {
        EXPECT_EQ(run.err, "");
        return;
    }
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, LumeraQueryExitTest,
    testing::Values(
        ExitCase{"Data", {"--service", "QUERYTEST", "DATA", "x"}, "DATA 4\n1,50\n", "", 0, "1,50\n", ""},
        ExitCase{"NoData", {"--service", "QUERYTEST", "DATA", "x"}, "NODATA\n", "", 0, "", ""},
        ExitCase{"Refused",
                 {"--service", "QUERYTEST", "DATA", "x"},
                 "ERROR unknown topic\n",
                 "",
                 1,
                 "",
                 "unknown topic"},
        ExitCase{"NotRunning",
                 {"--service", "QUERYTEST", "DATA", "x"},
                 std::nullopt,
                 "",
                 2,
                 "",
                 "no program is running"},
        ExitCase{"MissingItem", {"DATA"}, std::nullopt, "", 64, "", "usage:"},
        ExitCase{
            "EmptyService", {"--service", "", "DATA", "x"}, std::nullopt, "", 64, "", "invalid service name"},
        ExitCase{"ServiceWithSlash",
                 {"--service", "a/b", "DATA", "x"},
                 std::nullopt,
                 "",
                 64,
                 "",
                 "invalid service name"},
        ExitCase{"ServiceTooLong",
                 {"--service", kTooLongName, "DATA", "x"},
                 std::nullopt,
                 "",
                 64,
                 "",
                 "invalid service name"},
        ExitCase{"SocketPathTooLong",
                 {"--service", kLongestName, "DATA", "x"},
                 std::nullopt,
                 "",
                 64,
                 "",
                 "service name too long"},
        ExitCase{"OutputFull",
                 {"--service", "QUERYTEST", "DATA", "x"},
                 "DATA 4\n1,50\n",
                 "/dev/full",
                 74,
                 "",
                 "cannot write the answer"}),
    [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

} // namespace
