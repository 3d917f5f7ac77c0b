#include "core/files/WorksheetLock.h"

#include "core/files/DiskFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path that another program keeps replacing is given up after this many tries.
constexpr int kMaxTries = 8;
// The lock file is a few short lines; more is not read.
constexpr std::size_t kMaxRecord = 512;

std::string UserName() {
    if (const passwd* entry = getpwuid(getuid())) return entry->pw_name;
    return std::to_string(getuid());
}

std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "?";
    return name;
}

// The lock file's lines: user, host, process id, time.
std::string OwnRecord() {
    char moment[32] = "?";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(moment, sizeof moment, "%Y-%m-%d %H:%M:%S", &local);
    return UserName() + "\n" + HostName() + "\n" + std::to_string(getpid()) + "\n" + moment + "\n";
}

std::string ReadRecord(int fd) {
    std::string bytes(kMaxRecord, '\0');
    const ssize_t count = pread(fd, bytes.data(), bytes.size(), 0);
    bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return bytes;
}

// The record's lines (user, host, pid, time) in one line for the user.
std::string DescribeRecord(const std::string& record) {
    std::string lines[4];
    std::size_t at = 0;
    for (std::string& line : lines) {
        const std::size_t end = record.find('\n', at);
        line = record.substr(at, end == std::string::npos ? std::string::npos : end - at);
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 32) c = ' ';
        at = end == std::string::npos ? record.size() : end + 1;
    }
    return lines[0] + " on " + lines[1] + ", process " + lines[2] + ", since " + lines[3];
}

// Without locks of the file system: the lock counts when it names a running process of this host.
bool isLiveRecord(const std::string& record) {
    const std::size_t hostEnd = record.find('\n', record.find('\n') + 1);
    if (hostEnd == std::string::npos) return false;
    const std::size_t hostStart = record.find('\n') + 1;
    if (record.substr(hostStart, hostEnd - hostStart) != HostName()) return false;
    const long pid = std::atol(record.c_str() + hostEnd + 1);
    if (pid <= 0 || pid == getpid()) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool isSameFile(int fd, const std::string& path) {
    struct stat opened {}, named {};
    return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

WorksheetLock::~WorksheetLock() {
    Release();
}

std::string WorksheetLock::LockPath(const String& worksheetPath) {
    const std::string full = SystemFileName(FullPath(worksheetPath));
    if (full.empty()) return {};
    const std::size_t slash = full.rfind('/');
    return full.substr(0, slash + 1) + "." + full.substr(slash + 1) + ".lock";
}

WorksheetLock::Outcome WorksheetLock::Take(const String& worksheetPath) {
    Release();
    m_holder.clear();
    const std::string path = LockPath(worksheetPath);
    if (path.empty()) return NotPossible;
    for (int tries = 0; tries < kMaxTries; ++tries) {
        int retry = 0;
        const Outcome outcome = TakeOnce(path, retry);
        if (!retry) return outcome;
    }
    return NotPossible;
}

// One attempt; retry is set when the path no longer named the file that was locked.
WorksheetLock::Outcome WorksheetLock::TakeOnce(const std::string& path, int& retry) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return NotPossible;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return NotPossible;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno != EAGAIN && errno != EACCES) return TakeUnlocked(fd, path);
        m_holder = DescribeRecord(ReadRecord(fd));
        close(fd);
        return HeldByOther;
    }
    if (!isSameFile(fd, path)) {
        close(fd);
        retry = 1;
        return NotPossible;
    }
    return Keep(fd, path);
}

// The file system gives no locks: a record of a running process of this host keeps the file.
WorksheetLock::Outcome WorksheetLock::TakeUnlocked(int fd, const std::string& path) {
    const std::string record = ReadRecord(fd);
    if (isLiveRecord(record)) {
        m_holder = DescribeRecord(record);
        close(fd);
        return HeldByOther;
    }
    return Keep(fd, path);
}

// The lock file now names this program, which keeps it open (and so locked) until Release.
WorksheetLock::Outcome WorksheetLock::Keep(int fd, const std::string& path) {
    const std::string record = OwnRecord();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, record.data(), record.size(), 0) != static_cast<ssize_t>(record.size())) {
        close(fd);
        return NotPossible;
    }
    m_fd = fd;
    m_path = path;
    return Taken;
}

// The lock file is removed while it is still locked, and only when the path still names it.
void WorksheetLock::Release() {
    if (m_fd < 0) return;
    if (isSameFile(m_fd, m_path)) unlink(m_path.c_str());
    close(m_fd);
    m_fd = -1;
    m_path.clear();
}
