#include "core/DiskFile.h"

#include "kit/base/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace {

// The reason of a failure that the C library reported; EIO when it left none.
int SystemError() {
    return errno ? errno : EIO;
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
    if (m_stream) std::clearerr(m_stream);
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
    const String modeText = BuildOpenMode(mode, text);
    if (m_path.isEmpty() || modeText.isEmpty()) return 0;
    static const int flags[] = {O_RDONLY,         O_WRONLY | O_CREAT | O_TRUNC, O_WRONLY | O_CREAT | O_APPEND,
                                O_RDWR,           O_RDWR | O_CREAT | O_TRUNC,   O_RDWR | O_CREAT | O_APPEND};
    // A mode that only writes may go to a device (such as /dev/full).
    const std::string systemPath = SystemFileName(m_path);
    const int fd = mode == WriteMode || mode == AppendMode
                       ? ::open(systemPath.c_str(), flags[mode] | O_CLOEXEC, 0666)
                       : kit::OpenRegularFile(systemPath.c_str(), flags[mode]);
    m_stream = fd < 0 ? nullptr : fdopen(fd, modeText.Text());
    if (!m_stream) {
        const int error = SystemError();
        if (fd >= 0) ::close(fd);
        Fail(error);
        return 0;
    }
    // Without memory for the own buffer the stream keeps the C library's buffer.
    m_streamBuffer.reset(new (std::nothrow) char[StreamBufferSize]);
    if (m_streamBuffer) std::setvbuf(m_stream, m_streamBuffer.get(), _IOFBF, StreamBufferSize);
    return 1;
}

int DiskFile::Close() {
    m_lineBuffer.reset();
    m_lineBufferSize = 0;
    if (!m_stream) return 1;
    errno = 0;
    const int closed = std::fclose(m_stream) == 0;
    if (!closed) m_errorCode = SystemError();
    m_stream = nullptr;
    m_streamBuffer.reset();
    return closed;
}

int DiskFile::Sync() {
    if (!m_stream) return 0;
    errno = 0;
    if (std::fflush(m_stream) == 0 && ::fsync(fileno(m_stream)) == 0) return 1;
    Fail(SystemError());
    return 0;
}

int DiskFile::ReadBytes(char* buffer, unsigned length) {
    if (!m_stream) return 0;
    errno = 0;
    if (fread_unlocked(buffer, 1, length, m_stream) == length) return 1;
    // A short read without the stream's error indicator is the end of the file.
    Fail(std::ferror(m_stream) ? SystemError() : 0);
    return 0;
}

int DiskFile::WriteBytes(const char* buffer, unsigned length) {
    if (!m_stream) return 0;
    if (length == 0) return 1;
    errno = 0;
    if (fwrite_unlocked(buffer, 1, length, m_stream) == length) return 1;
    Fail(SystemError());
    return 0;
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
    if (!m_stream || !PrepareTextRead(out, n)) return 0;
    if (!ReadBytes(m_lineBuffer.get(), n)) return 0;
    return TakeTextRead(out, n);
}

int DiskFile::ReadStringUpTo(String& out, unsigned n) {
    out.Clear();
    if (!m_stream || n == 0 || !PrepareTextRead(out, n)) return 0;
    errno = 0;
    const std::size_t count = fread_unlocked(m_lineBuffer.get(), 1, n, m_stream);
    if (count == 0) {
        Fail(std::ferror(m_stream) ? SystemError() : 0);
        return 0;
    }
    return TakeTextRead(out, static_cast<unsigned>(count));
}

// A text longer than a String can hold is refused before anything is read.
int DiskFile::PrepareTextRead(const String& out, unsigned n) {
    if (n >= String::Limit || n > out.MaxLength()) {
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

int DiskFile::ReadTextLine(std::string& out, std::size_t max) {
    out.clear();
    if (!m_stream) return 0;
    bool any = false;
    errno = 0;
    for (;;) {
        // The bytes the stream holds are searched for the line feed in one piece (the C library
        // keeps its read position and buffer end in the open for its getc); getc refills.
        char* held = m_stream->_IO_read_ptr;
        char* heldEnd = m_stream->_IO_read_end;
        if (held < heldEnd) {
            auto* lineFeed =
                static_cast<char*>(std::memchr(held, '\n', static_cast<std::size_t>(heldEnd - held)));
            any |= AppendWithoutCr(out, held, lineFeed ? lineFeed : heldEnd, max);
            m_stream->_IO_read_ptr = lineFeed ? lineFeed + 1 : heldEnd;
            if (lineFeed) return 1;
            continue;
        }
        const int c = getc_unlocked(m_stream);
        if (c == EOF) break;
        if (c == '\n') return 1;
        const char byte = static_cast<char>(c);
        any |= AppendWithoutCr(out, &byte, &byte + 1, max);
    }
    // The end of the file, or a failure, ends the last line as it ended a byte-wise read.
    Fail(std::ferror(m_stream) ? SystemError() : 0);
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
    if (!m_stream) return 0;
    return std::fseek(m_stream, offset, SEEK_SET) == 0;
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
