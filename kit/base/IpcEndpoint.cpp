/*
 * Derives a service's socket and lock paths from the environment and its name, prepares their
 * folder, and checks who holds the lock and who is connected. An empty path stands for failure and
 * passes through: a bad name empties SocketPath, then LockPath, and InstanceLock then opens
 * nothing. The folder has to be prepared before the lock is taken, because opening the lock file
 * does not create it.
 */
#include "kit/base/IpcEndpoint.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kit::ipc {
namespace {

constexpr std::size_t kMaxServiceName = 64;

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

std::string TemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// The folder is ours alone: checked on the opened folder itself, so that a link put in its
// place between the checks cannot pass.
bool isPrivateDirectory(const std::string& directory) {
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // Any group or other bit refuses the folder: 0750 & 077 leaves 050, while 0700 leaves 0.
    const bool ok = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
                    (info.st_mode & 077) == 0;
    close(fd);
    return ok;
}

} // namespace

int isValidServiceName(std::string_view name) {
    if (name.empty() || name.size() > kMaxServiceName || name.front() == '.') return 0;
    for (const char c : name)
        if (!isNameCharacter(c)) return 0;
    return 1;
}

std::string SocketDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return std::string(runtime) + "/lumera";
    return TemporaryFolder() + "/lumera-" + std::to_string(getuid());
}

std::string SocketPath(std::string_view serviceName) {
    if (!isValidServiceName(serviceName)) return {};
    std::string path = SocketDirectory() + "/" + std::string(serviceName);
    // The address holds the path with its terminating zero.
    if (path.size() >= sizeof(sockaddr_un::sun_path)) return {};
    return path;
}

std::string LockPath(std::string_view serviceName) {
    const std::string socket = SocketPath(serviceName);
    return socket.empty() ? socket : socket + ".lock";
}

int PrepareSocketDirectory(const std::string& directory) {
    if (directory.empty()) return 0;
    // An existing folder goes on to the same check as a new one. Missing parent folders are not
    // created, so that case returns 0.
    if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return 0;
    return isPrivateDirectory(directory) ? 1 : 0;
}

InstanceLock::InstanceLock(const std::string& path) {
    if (path.empty()) return;
    // O_CLOEXEC keeps a program started by this process from inheriting the descriptor, and with
    // it the lock.
    m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) return;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting for its owner to end.
    if (flock(m_fd, LOCK_EX | LOCK_NB) == 0) return;
    close(m_fd);
    m_fd = -1;
}

InstanceLock::~InstanceLock() {
    // Closing the descriptor gives up the lock; the file stays on disk.
    if (m_fd >= 0) close(m_fd);
}

int isPeerUser(int socketFd, unsigned uid) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    if (getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer) return 0;
    return peer.uid == uid ? 1 : 0;
}

} // namespace kit::ipc
