#include "core/files/DiskFile.h"

#include "kit/base/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The reason of a failure that the system reported; EIO when it left none.
int SystemError() {
    return errno ? errno : EIO;
}

// The open flags of the mode numbers, in the order of DiskFile::Mode.
constexpr int kOpenFlags[] = {O_RDONLY,
                              O_WRONLY | O_CREAT | O_TRUNC,
                              O_WRONLY | O_CREAT | O_APPEND,
                              O_RDWR,
                              O_RDWR | O_CREAT | O_TRUNC,
                              O_RDWR | O_CREAT | O_APPEND};

// Writes all length bytes, through interrupted and partial writes; 0 with errno set otherwise.
int WriteAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return 0;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return 1;
}

// Appends the bytes from begin to end without their CR bytes to out, which keeps at most max
// bytes; whether any byte other than CR was among them.
bool AppendWithoutCr(std::string& out, const char* begin, const char* end, std::size_t max) {
    bool any = false;
    while (begin < end) {
        const auto* cr =
            static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(end - begin)));
        const char* runEnd = cr ? cr : end;
        const auto run = static_cast<std::size_t>(runEnd - begin);
        any |= run > 0;
        out.append(begin, std::min(run, max - out.size()));
        begin = cr ? cr + 1 : end;
    }
    return any;
}

} // namespace

DiskFile::DiskFile(const String& path) : m_path(path) {}

DiskFile::~DiskFile() {
    (void)Close();
}

void DiskFile::OnIoError() {
    m_errorCode = m_systemError;
}

void DiskFile::Fail(int errorCode) {
    m_systemError = errorCode;
    OnIoError();
}

String DiskFile::BuildOpenMode(int mode, int text) {
    static const char* const modes[] = {"r", "w", "a", "r+", "w+", "a+"};
    if (mode < ReadMode || mode > AppendUpdateMode) return String();
    String modeText(modes[mode]);
    modeText += String(text ? "t" : "b");
    return modeText;
}

// A file that is read is opened only when it is a regular file (kit/base/RegularFile.h): a FIFO
// or a device in its place could block the open or feed the reader endless bytes. The descriptor
// is not inherited by programs started from this one.
int DiskFile::Open(int mode, int text) {
    (void)Close();
    if (m_path.isEmpty() || BuildOpenMode(mode, text).isEmpty()) return 0;
    m_buffer.reset(new (std::nothrow) char[kBufferSize]);
    if (!m_buffer) {
        Fail(ENOMEM);
        return 0;
    }
    errno = 0;
    // A mode that only writes may go to a device (such as /dev/full).
    const std::string systemPath = SystemFileName(m_path);
    m_fd = mode == WriteMode || mode == AppendMode
               ? ::open(systemPath.c_str(), kOpenFlags[mode] | O_CLOEXEC, 0666)
               : kit::OpenRegularFile(systemPath.c_str(), kOpenFlags[mode]);
    if (m_fd >= 0) return 1;
    m_buffer.reset();
    Fail(SystemError());
    return 0;
}

int DiskFile::Close() {
    m_lineBuffer.reset();
    m_lineBufferSize = 0;
    if (m_fd < 0) return 1;
    errno = 0;
    int closed = EndWriting();
    if (::close(m_fd) != 0 && closed) closed = 0;
    if (!closed) m_errorCode = SystemError();
    m_fd = -1;
    m_buffer.reset();
    m_begin = m_end = m_pending = 0;
    return closed;
}

int DiskFile::Sync() {
    if (m_fd < 0) return 0;
    errno = 0;
    if (EndWriting() && ::fsync(m_fd) == 0) return 1;
    Fail(SystemError());
    return 0;
}

int DiskFile::EndWriting() {
    if (m_pending == 0) return 1;
    const std::size_t pending = m_pending;
    // A failed write drops its bytes: the file's error is reported, and a retry would fail alike.
    m_pending = 0;
    return WriteAll(m_fd, m_buffer.get(), pending);
}

int DiskFile::EndReading() {
    const auto ahead = static_cast<off_t>(m_end - m_begin);
    m_begin = m_end = 0;
    return ahead == 0 || ::lseek(m_fd, -ahead, SEEK_CUR) >= 0;
}

int DiskFile::Refill(int& error) {
    m_begin = m_end = 0;
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.get(), kBufferSize);
        if (got > 0) {
            m_end = static_cast<std::size_t>(got);
            return 1;
        }
        if (got < 0 && errno == EINTR) continue;
        error = got < 0 ? SystemError() : 0;
        return 0;
    }
}

std::size_t DiskFile::ReadUpTo(char* out, std::size_t length, int& error) {
    error = 0;
    if (!EndWriting()) {
        error = SystemError();
        return 0;
    }
    std::size_t done = 0;
    while (done < length) {
        if (m_begin == m_end && !Refill(error)) break;
        const std::size_t part = std::min(length - done, m_end - m_begin);
        std::memcpy(out + done, m_buffer.get() + m_begin, part);
        m_begin += part;
        done += part;
    }
    return done;
}

int DiskFile::ReadBytes(char* buffer, unsigned length) {
    if (m_fd < 0) return 0;
    errno = 0;
    int error = 0;
    if (ReadUpTo(buffer, length, error) == length) return 1;
    // A short read without an error is the end of the file.
    Fail(error);
    return 0;
}

int DiskFile::WriteBytes(const char* buffer, unsigned length) {
    if (m_fd < 0) return 0;
    if (length == 0) return 1;
    errno = 0;
    if (!EndReading() || (m_pending + length > kBufferSize && !EndWriting())) {
        Fail(SystemError());
        return 0;
    }
    // A block as large as the buffer goes out at once instead of through it.
    if (length >= kBufferSize) {
        if (WriteAll(m_fd, buffer, length)) return 1;
        Fail(SystemError());
        return 0;
    }
    std::memcpy(m_buffer.get() + m_pending, buffer, length);
    m_pending += length;
    return 1;
}

int DiskFile::ReserveLineBuffer(unsigned n) {
    if (m_lineBufferSize > n) return 1;
    m_lineBuffer.reset(new (std::nothrow) char[n + 512]);
    m_lineBufferSize = m_lineBuffer ? n + 512 : 0;
    return m_lineBuffer != nullptr;
}

int DiskFile::ReadString(String& out, unsigned n) {
    out.Clear();
    if (n == 0) return 1;
    if (m_fd < 0 || !PrepareTextRead(out, n)) return 0;
    if (!ReadBytes(m_lineBuffer.get(), n)) return 0;
    return TakeTextRead(out, n);
}

int DiskFile::ReadStringUpTo(String& out, unsigned n) {
    out.Clear();
    if (m_fd < 0 || n == 0 || !PrepareTextRead(out, n)) return 0;
    errno = 0;
    int error = 0;
    const std::size_t count = ReadUpTo(m_lineBuffer.get(), n, error);
    if (count == 0) {
        Fail(error);
        return 0;
    }
    return TakeTextRead(out, static_cast<unsigned>(count));
}

// A text longer than a String can hold is refused before anything is read.
int DiskFile::PrepareTextRead(const String& out, unsigned n) {
    if (n >= String::kLimit || n > out.MaxLength()) {
        Fail(EOVERFLOW);
        return 0;
    }
    if (ReserveLineBuffer(n)) return 1;
    Fail(ENOMEM);
    return 0;
}

int DiskFile::TakeTextRead(String& out, unsigned count) {
    out.Assign(m_lineBuffer.get(), count);
    if (out.Length() == count) return 1;
    out.Clear();
    Fail(ENOMEM);
    return 0;
}

// The line is cut from the buffer's blocks with memchr, a block at a time.
int DiskFile::ReadTextLine(std::string& out, std::size_t max, char lineEnd) {
    out.clear();
    if (m_fd < 0) return 0;
    errno = 0;
    int error = 0;
    if (!EndWriting()) error = SystemError();
    bool any = false;
    while (error == 0 && (m_begin < m_end || Refill(error))) {
        const char* held = m_buffer.get() + m_begin;
        const char* heldEnd = m_buffer.get() + m_end;
        const auto* lineFeed =
            static_cast<const char*>(std::memchr(held, lineEnd, static_cast<std::size_t>(heldEnd - held)));
        any |= AppendWithoutCr(out, held, lineFeed ? lineFeed : heldEnd, max);
        m_begin = lineFeed ? static_cast<std::size_t>(lineFeed + 1 - m_buffer.get()) : m_end;
        if (lineFeed) return 1;
    }
    // The end of the file, or a failure, ends the last line.
    Fail(error);
    return any ? 1 : 0;
}

int DiskFile::ReadChar(char& c) {
    c = 0;
    return ReadBytes(&c, 1);
}

int DiskFile::WriteString(const String& text) {
    return WriteBytes(text.Text(), text.Length());
}

int DiskFile::WriteNewLine() {
    return WriteBytes("\r\n", 2);
}

int DiskFile::Seek(long offset) {
    if (m_fd < 0) return 0;
    m_begin = m_end = 0;
    return EndWriting() && offset >= 0 && ::lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

int DiskFile::Exists() const {
    return FileExists(m_path);
}

int DiskFile::RenameToBackup() {
    const std::string file = SystemFileName(FullPath(m_path));
    const std::string backup = SystemFileName(BackupPath(m_path));
    if (file.empty() || backup.empty()) {
        Fail(ENOENT);
        return 0;
    }
    if (file == backup) return 1;
    // rename replaces an existing backup in one step: there is never a moment without one.
    if (std::rename(file.c_str(), backup.c_str()) == 0) return 1;
    Fail(SystemError());
    return 0;
}
