#pragma once
// A file in memory for fuzz targets, opened by DiskFile under its /proc path, so that a target
// reads and writes real files without touching the disk.
#include "core/text/String.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

class MemoryFile {
public:
    MemoryFile() : m_fd(memfd_create("fuzz", MFD_CLOEXEC)) {
        if (m_fd < 0) std::abort();
    }
    MemoryFile(const std::uint8_t* data, std::size_t size) : MemoryFile() {
        if (size && write(m_fd, data, size) != static_cast<ssize_t>(size)) std::abort();
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(m_fd); }

    String Path() const { return String(("/proc/self/fd/" + std::to_string(m_fd)).c_str()); }
    // Everything written to the file so far.
    std::string Contents() const {
        std::string bytes;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t n = pread(m_fd, buffer, sizeof buffer, at);
            if (n <= 0) return bytes;
            bytes.append(buffer, static_cast<std::size_t>(n));
            at += n;
        }
    }

private:
    int m_fd;
};
