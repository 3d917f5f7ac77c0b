/*
 * Checks the file type on the opened descriptor rather than on the path, so that the file cannot
 * be swapped between the check and its use.
 */
#include "kit/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

int OpenRegularFile(const char* path, int flags, unsigned mode) {
    const int fd = open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return -1;
    struct stat info {};
    int error = 0;
    if (fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFileError;
    else if (const int status = fcntl(fd, F_GETFL);
             status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
        error = errno;
    if (error == 0) return fd;
    // close may change errno, so the saved reason is stored after it.
    close(fd);
    errno = error;
    return -1;
}

} // namespace kit
