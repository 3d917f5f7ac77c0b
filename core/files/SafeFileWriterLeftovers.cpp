// The removal of what interrupted saves leave behind: their temporary files and the second names
// of their targets that were to become the backup. A running save holds the lock of its
// temporary file until it ends, so a temporary file that can be locked belongs to no save.
#include "core/files/SafeFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kUniqueDigits = 8;

// The part after the prefix is eight small hexadecimal digits and ".tmp", as the writer makes it.
bool isTemporaryTail(std::string_view tail) {
    if (tail.size() != kUniqueDigits + kTemporarySuffix.size()) return false;
    for (std::size_t i = 0; i < kUniqueDigits; ++i) {
        const char c = tail[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return tail.substr(kUniqueDigits) == kTemporarySuffix;
}

// 1 when a save holds the temporary file at path now; 0 when it holds none (or it is gone).
// With remove set, an unheld file is removed under the lock, so no save can take it meanwhile.
bool isHeld(const std::string& path, bool remove) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {
    }, named{};
    const bool regular = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    const bool held = regular && flock(fd, LOCK_EX | LOCK_NB) != 0;
    // The name must still be the file that was locked: a save that has just put its file in the
    // target's place has let go of that name.
    if (regular && !held && remove && lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
        named.st_dev == opened.st_dev)
        unlink(path.c_str());
    close(fd);
    return held;
}

} // namespace

void SafeFileWriter::RemoveLeftovers() const {
    const std::string prefix = HiddenPrefix(m_directory, m_target.substr(m_directory.size()));
    const std::string_view start = std::string_view(prefix).substr(m_directory.size());
    DIR* directory = opendir(m_directory.c_str());
    if (!directory) return;
    const std::string_view linkSuffix = kLinkSuffix;
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(start)) continue;
        std::string_view tail = name.substr(start.size());
        const bool isLink = tail.ends_with(linkSuffix);
        if (isLink) tail.remove_suffix(linkSuffix.size());
        if (!isTemporaryTail(tail)) continue;
        const std::string path = m_directory + std::string(name);
        if (path == m_temporary || path == BackupLinkName()) continue;
        if (!isLink) {
            isHeld(path, true);
            continue;
        }
        // A second name lives only while its save holds the temporary file it is named after.
        if (!isHeld(path.substr(0, path.size() - linkSuffix.size()), false)) unlink(path.c_str());
    }
    closedir(directory);
}
