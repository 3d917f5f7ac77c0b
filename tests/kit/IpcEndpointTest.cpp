// Where the query server listens and what keeps it private: the socket folder, the instance
// lock and the peer check.
#include "kit/base/IpcEndpoint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder and puts XDG_RUNTIME_DIR back afterwards, since the tests change
// it for the whole process.
class IpcEndpointTest : public testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp puts the name it made in place of the X letters.
        char pattern[] = "/tmp/lumera-endpoint-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime) savedRuntime = runtime;
        // Kept apart from the text so that a variable set to nothing is told from one that was not
        // set.
        hadRuntime = runtime != nullptr;
    }
    void TearDown() override {
        if (hadRuntime)
            setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(root);
    }

    std::string root;
    std::string savedRuntime;
    bool hadRuntime = false;
};

TEST_F(IpcEndpointTest, SocketsLiveInTheRuntimeFolderOrAPrivateTemporaryOne) {
    setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    EXPECT_EQ(kit::ipc::SocketPath("LUMWIN"), root + "/lumera/LUMWIN");
    EXPECT_EQ(kit::ipc::LockPath("LUMWIN"), root + "/lumera/LUMWIN.lock");
    // Without a runtime folder the path falls back to the temporary one, which users share, so the
    // user number keeps their folders apart.
    unsetenv("XDG_RUNTIME_DIR");
    const std::string tmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    EXPECT_EQ(kit::ipc::SocketDirectory(), tmp + "/lumera-" + std::to_string(getuid()));
}

TEST_F(IpcEndpointTest, ServiceNamesCannotLeaveTheFolder) {
    EXPECT_TRUE(kit::ipc::isValidServiceName("LUMWIN"));
    EXPECT_TRUE(kit::ipc::isValidServiceName("lum-win_2.test"));
    for (const char* name : {"", "../LUMWIN", "a/b", ".hidden", "two words"}) {
        EXPECT_FALSE(kit::ipc::isValidServiceName(name)) << name;
        EXPECT_EQ(kit::ipc::SocketPath(name), "") << name;
    }
    EXPECT_FALSE(kit::ipc::isValidServiceName(std::string(65, 'a')));

    // A valid name whose path would not fit the address of a socket has no socket either.
    setenv("XDG_RUNTIME_DIR", (root + "/" + std::string(40, 'd')).c_str(), 1);
    // The path would take 27 bytes for root, 41 for the long folder, 8 for "/lumera/" and 64 for
    // the name, 140 in all, while a Linux socket address holds 108. The short name below needs 82.
    EXPECT_EQ(kit::ipc::SocketPath(std::string(64, 'a')), "");
    EXPECT_EQ(kit::ipc::LockPath(std::string(64, 'a')), "");
    EXPECT_NE(kit::ipc::SocketPath("LUMWIN"), "");
}

TEST_F(IpcEndpointTest, TheFolderIsCreatedPrivateAndAnOpenOrLinkedOneIsRefused) {
    const std::string folder = root + "/lumera";
    ASSERT_TRUE(kit::ipc::PrepareSocketDirectory(folder));
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(kit::ipc::PrepareSocketDirectory(folder)); // again: it exists and is ours

    // A folder that others may read is refused, not repaired.
    chmod(folder.c_str(), 0755);
    EXPECT_FALSE(kit::ipc::PrepareSocketDirectory(folder));

    // The target has the private mode, so it is the link that causes the refusal.
    const std::string target = root + "/elsewhere";
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    const std::string link = root + "/linked";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    EXPECT_FALSE(kit::ipc::PrepareSocketDirectory(link));
    EXPECT_FALSE(kit::ipc::PrepareSocketDirectory(root + "/missing/lumera"));
}

// The second lock fails inside the same process, which an fcntl record lock would not give, as
// those belong to the process as a whole.
TEST_F(IpcEndpointTest, OnlyOneHolderOfALockAtATime) {
    const std::string path = root + "/LUMWIN.lock";
    {
        kit::ipc::InstanceLock first(path);
        ASSERT_TRUE(first.isHeld());
        kit::ipc::InstanceLock second(path);
        EXPECT_FALSE(second.isHeld());
    }
    kit::ipc::InstanceLock afterwards(path); // the first holder has ended
    EXPECT_TRUE(afterwards.isHeld());
}

// Both ends of the pair belong to this process, so the peer is the current user and the next
// number stands for another. A descriptor that cannot be asked counts as a stranger.
TEST_F(IpcEndpointTest, ThePeerCheckComparesTheUserOfTheOtherEnd) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(kit::ipc::isPeerUser(pair[0], getuid()));
    EXPECT_FALSE(kit::ipc::isPeerUser(pair[0], getuid() + 1));
    close(pair[0]);
    close(pair[1]);
    EXPECT_FALSE(kit::ipc::isPeerUser(-1, getuid()));
}

} // namespace
