#include "core/files/SafeFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 100;
// Room left in a file name for the hiding dot and the unique suffix.
constexpr std::size_t kMaxBaseLength = 200;

// A new hidden name beside base in the directory, different at every call.
std::string UniqueName(const std::string& prefix) {
    static std::atomic<unsigned> counter{0};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                              (static_cast<unsigned long>(getpid()) << 12) ^
                              counter.fetch_add(1) * 2654435761UL;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%08lx.tmp", mix & 0xFFFFFFFFUL);
    return prefix + suffix;
}

// Calls create with fresh names while it fails because the name is taken; the name that worked,
// or empty (errno tells why).
template <class Create> std::string CreateUnique(const std::string& prefix, Create create) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = UniqueName(prefix);
        if (create(name.c_str())) return name;
        if (errno != EEXIST) return std::string();
    }
    errno = EEXIST;
    return std::string();
}

// The errors by which a file system says that it has no hard links.
bool isWithoutHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

// Locks a temporary file just created on fd. A save that finds it unlocked before the lock is
// taken may remove it, so a file that lost its name or its lock counts as a name taken.
bool LockNew(int fd) {
    struct stat status {};
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &status) == 0 && status.st_nlink > 0) return true;
    close(fd);
    errno = EEXIST;
    return false;
}

} // namespace

std::string SafeFileWriter::HiddenPrefix(const std::string& directory, std::string base) {
    std::size_t cut = base.size() < kMaxBaseLength ? base.size() : kMaxBaseLength;
    while (cut > 0 && cut < base.size() && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
        --cut;
    base.resize(cut);
    return directory + "." + base + ".";
}

SafeFileWriter::SafeFileWriter(const String& path) : m_path(path) {}

SafeFileWriter::~SafeFileWriter() {
    if (!m_temporary.empty()) unlink(m_temporary.c_str());
    if (m_lockFd >= 0) close(m_lockFd);
}

int SafeFileWriter::Failed(int errorCode) {
    m_errorCode = errorCode ? errorCode : EIO;
    return 0;
}

int SafeFileWriter::Begin() {
    if (!m_temporary.empty()) return Failed(EINVAL);
    m_target = SystemFileName(FullPath(m_path));
    if (m_target.empty()) return Failed(ENOENT);
    m_directory = m_target.substr(0, m_target.rfind('/') + 1);
    int mode = -1;
    if (!CheckTarget(mode)) return 0;
    if (!CreateTemporary(mode)) return 0;
    RemoveLeftovers();
    return 1;
}

// mode becomes the permissions of an existing target; it stays as it was for a new file.
int SafeFileWriter::CheckTarget(int& mode) {
    struct stat status {};
    if (stat(m_target.c_str(), &status) != 0) return errno == ENOENT ? 1 : Failed(errno);
    if (!S_ISREG(status.st_mode)) return Failed(EISDIR);
    if (access(m_target.c_str(), W_OK) != 0) return Failed(errno);
    mode = static_cast<int>(status.st_mode & 07777);
    return 1;
}

// A new file gets the permissions that the user's umask gives; a replacement keeps the target's.
int SafeFileWriter::CreateTemporary(int mode) {
    int fd = -1;
    const std::string name =
        CreateUnique(HiddenPrefix(m_directory, m_target.substr(m_directory.size())), [&](const char* n) {
            fd = open(n, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0 && LockNew(fd);
        });
    if (name.empty()) return Failed(errno);
    m_temporary = name;
    m_lockFd = fd;
    if (mode >= 0 && fchmod(fd, static_cast<mode_t>(mode)) != 0) return Failed(errno);
    m_temporaryPath = PathFromSystem(name);
    return 1;
}

int SafeFileWriter::Commit(DiskFile& file, int keepBackup) {
    if (m_temporary.empty() || SystemFileName(FullPath(file.Path())) != m_temporary) return Failed(EINVAL);
    // A full disk often shows only here, when the buffered bytes reach the system.
    if (!file.Sync() || !file.Close()) return Failed(file.ErrorCode());
    if (keepBackup && !PrepareBackup()) return 0;
    if (!Replace()) return 0;
    return SyncDirectory();
}

int SafeFileWriter::PrepareBackup() {
    if (access(m_target.c_str(), F_OK) != 0) return 1; // a new file has no previous version
    const std::string backup = SystemFileName(BackupPath(PathFromSystem(m_target)));
    if (backup.empty()) return Failed(ENOENT);
    if (backup == m_target) return 1; // the target is itself a backup copy
    return LinkBackup(backup);
}

// The target gets a second name, which then replaces the old backup in one rename. The name
// belongs to this save's temporary file, so one found under it is a leftover of an earlier save.
int SafeFileWriter::LinkBackup(const std::string& backup) {
    const std::string link = BackupLinkName();
    bool linked = ::link(m_target.c_str(), link.c_str()) == 0;
    if (!linked && errno == EEXIST && unlink(link.c_str()) == 0)
        linked = ::link(m_target.c_str(), link.c_str()) == 0;
    if (!linked && isWithoutHardLinks(errno)) {
        m_movedBackup = backup;
        return 1;
    }
    if (!linked) return Failed(errno);
    const int renamed = rename(link.c_str(), backup.c_str()) == 0;
    const int error = errno;
    // A backup that already is another name of the target leaves the rename nothing to do and
    // the second name in place.
    unlink(link.c_str());
    return renamed ? 1 : Failed(error);
}

int SafeFileWriter::Replace() {
    if (!m_movedBackup.empty() && rename(m_target.c_str(), m_movedBackup.c_str()) != 0) return Failed(errno);
    if (rename(m_temporary.c_str(), m_target.c_str()) == 0) {
        m_temporary.clear();
        close(m_lockFd);
        m_lockFd = -1;
        return 1;
    }
    const int error = errno;
    if (!m_movedBackup.empty()) rename(m_movedBackup.c_str(), m_target.c_str());
    return Failed(error);
}

// The renames are done; the sync makes them last through a crash. A directory that cannot be
// opened cannot be synced, and the new content is in place all the same.
int SafeFileWriter::SyncDirectory() {
    const int fd = open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 1;
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    close(fd);
    return synced ? 1 : Failed(error);
}
