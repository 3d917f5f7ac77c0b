#pragma once
// The base class of every file the program reads or writes, and the path functions of the file
// commands.
//
// A DiskFile owns one file descriptor, opened by a mode number, and one buffer of its own
// (BufferSize bytes) that holds either bytes read ahead in blocks or bytes not yet written, never
// both. It reads and writes exact byte counts and sends every failure through one virtual hook,
// OnIoError, which records the error code. A transfer of fewer bytes than asked is a failure.
// The error code tells the two kinds of failure apart: 0 after a failed read means the end of the
// file, anything else an error (the system's error number, or ErrorDamaged for content that broke
// the file's format).
//
// Paths are texts in the internal code page; they become the system's UTF-8 bytes only here, where
// the operating system is called.
#include "core/text/String.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class DiskFile {
public:
    // The bytes of one block read or written at once.
    static constexpr std::size_t kBufferSize = 8192;
    // The error code of a file whose content broke its format (a derived reader sets it).
    static constexpr int kErrorDamaged = -1;
    // Open modes: the C modes "r", "w", "a", "r+", "w+" and "a+".
    enum Mode {
        ReadMode = 0,
        WriteMode = 1,
        AppendMode = 2,
        UpdateMode = 3,
        CreateUpdateMode = 4,
        AppendUpdateMode = 5
    };

    explicit DiskFile(const String& path);
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    virtual ~DiskFile();

    // Called after every failed open, read and write: takes the error code. The file stays usable:
    // the next transfer starts afresh.
    virtual void OnIoError();
    // Opens the path in the mode (text 0 for binary, as every caller uses; Linux knows no other),
    // closing an open file first. 0 without calling the hook for an empty path or an unknown
    // mode; 0 after the hook when the system refuses.
    [[nodiscard]] virtual int Open(int mode, int text);

    // The C open mode of a mode number: "rb", "w+b", ...; empty for an unknown number.
    static String BuildOpenMode(int mode, int text);

    // Writes what the buffer holds, closes the file and frees the buffers. 1 when nothing was open
    // or everything written reached the system; 0 when the close failed (the error code then
    // holds the reason).
    [[nodiscard]] int Close();
    // Writes the buffer out and waits until the system has the bytes on the disk.
    [[nodiscard]] int Sync();

    // Reads exactly n bytes into out (out is cleared first, n = 0 gives 1 at once). Fewer bytes
    // than n, or more than a String holds, is a failure: out stays empty and the hook runs. A
    // closed file gives 0 without the hook.
    [[nodiscard]] int ReadString(String& out, unsigned n);
    // Reads at most n bytes into out (out is cleared first): the n bytes, or those left before
    // the end of the file. 1 when at least one byte was read; 0 at the end of the file or on a
    // failure (after the hook), also for a text longer than a String holds.
    [[nodiscard]] int ReadStringUpTo(String& out, unsigned n);
    // One byte; c becomes 0 when none can be read.
    [[nodiscard]] int ReadChar(char& c);
    // Writes the characters without terminator; an empty text writes nothing and gives 1.
    [[nodiscard]] int WriteString(const String& text);
    // Writes the line end CR LF.
    [[nodiscard]] int WriteNewLine();

    // Writes what the buffer holds and moves to an absolute byte offset; 0 when closed or refused
    // (the hook is not called).
    [[nodiscard]] int Seek(long offset);
    [[nodiscard]] int Rewind() { return Seek(0); }

    int Exists() const;
    String Path() const { return m_path; }
    int ErrorCode() const { return m_errorCode; }
    bool isOpen() const { return m_fd >= 0; }

    // Moves the closed file to its backup name (BackupPath), replacing an older backup in the
    // same step. 1 when done, or when the file already carries the backup name; 0 after the hook.
    [[nodiscard]] int RenameToBackup();

protected:
    // Reads one text line: the bytes up to the line end (a line feed, or the byte given, such as
    // a carriage return), which ends it and is not kept; CR bytes are dropped. At most max bytes
    // are kept; the rest of a longer line is read and dropped, so a line of any length takes no
    // more memory. 1 when at least one byte other than CR was read (an empty line counts); 0 at
    // the end of the file, after the hook.
    [[nodiscard]] int ReadTextLine(std::string& out, std::size_t max, char lineEnd = '\n');
    // Reads or writes exactly length bytes; 0 (after the hook when the file is open) otherwise.
    [[nodiscard]] int ReadBytes(char* buffer, unsigned length);
    [[nodiscard]] int WriteBytes(const char* buffer, unsigned length);
    // Runs the hook for a failure whose error code is given: a system error number, 0 for the
    // end of the file, or ErrorDamaged.
    void Fail(int errorCode);

private:
    // Up to length bytes from the buffer, refilled from the file as it empties: fewer only at the
    // end of the file or on a failure, whose error number goes to error (0 for the end).
    std::size_t ReadUpTo(char* out, std::size_t length, int& error);
    // Reads the next block into the emptied buffer; 0 at the end of the file or on a failure.
    int Refill(int& error);
    // Makes the buffer ready for reading (pending bytes written) or for writing (bytes read ahead
    // given back to the file position); 0 with errno set when the system refuses.
    int EndWriting();
    int EndReading();
    // Grows the line buffer so that it holds more than n bytes.
    int ReserveLineBuffer(unsigned n);
    // The line buffer made ready for a text of n bytes; 0, with the failure set, when a text
    // cannot hold them or memory is short.
    int PrepareTextRead(const String& out, unsigned n);
    // The count bytes of the line buffer into out; 0, with the failure set, when memory is short.
    int TakeTextRead(String& out, unsigned count);

    int m_errorCode = 0;
    int m_systemError = 0;
    String m_path;
    int m_fd = -1;
    std::unique_ptr<char[]> m_buffer;
    // Reading: the bytes from m_begin to m_end are read ahead. Writing: the first m_pending bytes
    // wait to be written.
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    std::size_t m_pending = 0;
    std::unique_ptr<char[]> m_lineBuffer;
    unsigned m_lineBufferSize = 0;
};

// ---- path functions ----------------------------------------------------------------------
// Paths are absolute Linux paths with '/' between their parts; every function works on texts in
// the internal code page.

// 1 when the path is not empty and names an existing file.
int FileExists(const String& path);
// 1 when the path names an existing regular file (after symbolic links): not a folder, a device
// or a named pipe, whose opening could block or read no worksheet.
int isRegularFile(const String& path);
// 1 when the path names an existing file, or when its directory holds a file whose name differs
// from the path's only in case ("rep.pr2" or "REP.PR2" for "rep.PR2").
int FileExistsInAnyCase(const String& path);
// The canonical absolute form of the path: symbolic links resolved for the part that exists, "."
// and ".." removed. Empty for an empty path or one that cannot be completed.
String FullPath(const String& path);
// The directory of the full path, ending in '/' ("/home/ann/book.ac2" gives "/home/ann/"; a bare
// name gives the current directory).
String DirectoryOfPath(const String& path);
// The directory of the program's executable, where the template list and other program files lie.
String ProgramDirectory();
// The backup name of a file: its full path with the extension replaced (not extended) by ".BAK";
// "/data/book.ac2" gives "/data/book.BAK". Extensions count in any case: when the directory
// already holds the backup as "book.bak", that name is given, so that the old copy is replaced.
String BackupPath(const String& path);

// The path as the operating system takes it (UTF-8 bytes), and back.
std::string SystemFileName(const String& path);
String PathFromSystem(std::string_view systemName);
