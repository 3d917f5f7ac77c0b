#pragma once
// Where the local query server of a service listens, and the checks that keep it private.
//
// The sockets live in a folder of their own: $XDG_RUNTIME_DIR/lumera, or, when XDG_RUNTIME_DIR
// is unset, lumera-<uid> in the temporary folder ($TMPDIR, else /tmp). The folder has mode 0700
// and belongs to the user; a folder that another user could enter or replace is refused. Inside
// it a service has its socket (named after the service) and a lock file (the name with ".lock"):
// the running server holds the lock for its whole life, so a second server of the same name
// cannot start, and a socket file whose lock is free was left by a server that has ended.
#include <string>
#include <string_view>

namespace kit::ipc {

// 1 for a service name that can name a file: 1 to 64 letters, digits, '_', '-' or '.', not
// starting with '.'.
int isValidServiceName(std::string_view name);

std::string SocketDirectory();
// The socket of a service; the empty text for an invalid name, and for a path too long for the
// address of a local socket (the folder's path and the name together).
std::string SocketPath(std::string_view serviceName);
std::string LockPath(std::string_view serviceName);

// Creates the socket folder when it is missing and checks that it is private: a directory (not
// a symbolic link) owned by this user with no access for others. 1 when it can be used.
int PrepareSocketDirectory(const std::string& directory);

// The lock of a running server, held from construction to destruction.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& path);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // 0 when another server holds the lock, or the lock file cannot be opened.
    int isHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// 1 when the process at the other end of a connected local socket runs as the user uid.
int isPeerUser(int socketFd, unsigned uid);

} // namespace kit::ipc
