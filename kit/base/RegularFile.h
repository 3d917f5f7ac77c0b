#pragma once
// Opening files that come from outside the program (settings, national formats, worksheets,
// import files) so that nothing but a regular file is read or written: a FIFO, a device or a
// folder put in a file's place cannot block the program in its open, nor feed it endless bytes.
// The file is opened without blocking and checked on the opened descriptor; only then does it
// become an ordinary blocking descriptor.
#include <cerrno>

namespace kit {

// The error number given for a path that names a FIFO, a device or a socket (a folder gives
// EISDIR).
inline constexpr int kNotRegularFileError = EINVAL;

// Opens the path with the open flags (O_RDONLY, O_RDWR | O_CREAT | O_TRUNC, ...; close-on-exec is
// added). The descriptor, or -1 with errno set: the system's reason, EISDIR for a folder, or
// kNotRegularFileError when the path names a FIFO, a device or a socket.
[[nodiscard]] int OpenRegularFile(const char* path, int flags, unsigned mode = 0666);

} // namespace kit
