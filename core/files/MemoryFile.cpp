/*
 * Holds bytes in an anonymous memory file whose descriptor is the object's only state. ReadAll and
 * WriteAll start at position 0 by positioned calls, independent of the descriptor's own offset.
 * When the descriptor could not be created, both give 0 and Wipe does nothing.
 */
#include "core/files/MemoryFile.h"

#include <cerrno>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MemoryFile::MemoryFile() : m_fd(memfd_create("lumera-body", MFD_CLOEXEC)) {}

MemoryFile::~MemoryFile() {
    if (m_fd < 0) return;
    Wipe();
    close(m_fd);
}

String MemoryFile::Path() const {
    return String(("/proc/self/fd/" + std::to_string(m_fd)).c_str());
}

int MemoryFile::ReadAll(std::string& out) const {
    out.clear();
    struct stat info {};
    if (m_fd < 0 || fstat(m_fd, &info) != 0) return 0;
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t count = pread(m_fd, out.data() + done, out.size() - done, static_cast<off_t>(done));
        // A call interrupted by a signal is repeated, and a short read goes on from done; a count
        // of 0 means the file ended before the size fstat gave.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return 0;
        done += static_cast<std::size_t>(count);
    }
    return 1;
}

int MemoryFile::WriteAll(std::string_view bytes) {
    if (m_fd < 0 || ftruncate(m_fd, 0) != 0) return 0;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = pwrite(m_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return 0;
        done += static_cast<std::size_t>(count);
    }
    return 1;
}

void MemoryFile::Wipe() {
    struct stat info {};
    if (m_fd < 0 || fstat(m_fd, &info) != 0) return;
    // The zeros must be written before the truncation, while the bytes are still in the file.
    // Whole blocks are written, so 100000 bytes take two and the file briefly grows to 131072.
    const std::string zeros(64 * 1024, '\0');
    for (off_t at = 0; at < info.st_size; at += static_cast<off_t>(zeros.size()))
        if (pwrite(m_fd, zeros.data(), zeros.size(), at) < 0) break;
    (void)ftruncate(m_fd, 0);
}
