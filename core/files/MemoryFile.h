#pragma once
// A file that lives only in memory (memfd), for what must not reach the disk in readable form:
// the plain body of a worksheet saved with a password is written and read through it. Record
// files open it by its path, "/proc/self/fd/<n>", as any other file.
#include "core/text/String.h"

#include <string>
#include <string_view>

class MemoryFile {
public:
    MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    // Wipes the bytes and lets the file go.
    ~MemoryFile();

    bool isValid() const { return m_fd >= 0; }
    String Path() const;
    // All bytes of the file into out; 0 when they cannot be read.
    [[nodiscard]] int ReadAll(std::string& out) const;
    // The file's content becomes the bytes; 0 when they cannot be written.
    [[nodiscard]] int WriteAll(std::string_view bytes);
    // Overwrites the bytes with zeros and empties the file.
    void Wipe();

private:
    int m_fd = -1;
};
