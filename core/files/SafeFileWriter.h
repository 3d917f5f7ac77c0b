#pragma once
// Safe replacement of a file: a new worksheet or settings file never overwrites the old one in
// place, so that a full disk, a failing device or a crash half way leaves the previous version
// whole.
//
// The sequence, each result checked:
//   1. Begin: when the target exists it must be a regular file that may be written (a read-only
//      file is refused, as a write in place would be). A new temporary file is created beside it,
//      in the same directory, so that the final rename stays on one file system; it gets the
//      target's permissions.
//   2. The caller opens its file object on TemporaryPath (binary write mode) and writes.
//   3. Commit: the stream is flushed, synced to the disk and closed. When a backup is asked for
//      and the target exists, the target becomes the ".BAK" copy (BackupPath): it is given a
//      second name that replaces the old backup in one rename, so the target never stops
//      existing under its own name. Then the temporary file is renamed over the target, and the
//      directory is synced so that the renames survive a crash.
//      On a file system without hard links the target is renamed to the backup name instead and
//      renamed back if the last rename fails.
// A failure before the last rename leaves the target and its backup untouched and gives 0. The
// temporary file is removed by the destructor unless Commit succeeded.
//
// A save that is killed part way cannot remove its temporary file. While a save runs it holds a
// lock on its temporary file (released by the system when the process ends), so the next save of
// the same target removes the temporary files and backup names of earlier saves of that target
// that nobody holds, and never those of a save running now, in this process or another.
//
// Use:
//     SafeFileWriter safe(fileName);
//     if (!safe.Begin()) return 0;
//     RecordFile file(safe.TemporaryPath());
//     if (!file.Open(DiskFile::CreateUpdateMode, 0) || !WriteContent(file)) return 0;
//     return safe.Commit(file, backupsOn);
#include "core/files/DiskFile.h"

#include <string>

class SafeFileWriter {
public:
    explicit SafeFileWriter(const String& path);
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;
    ~SafeFileWriter();

    // Checks the target and creates the temporary file; 1 when it is ready to be written.
    [[nodiscard]] int Begin();
    // The temporary file to write; empty before Begin.
    const String& TemporaryPath() const { return m_temporaryPath; }
    // Syncs and closes file, which must be open on the temporary file, keeps the backup when
    // keepBackup is not 0, and puts the temporary file in the target's place. 1 when the new
    // content is on the disk under the target's name.
    [[nodiscard]] int Commit(DiskFile& file, int keepBackup);

    // The system error number of the step that failed; 0 when none did.
    int ErrorCode() const { return m_errorCode; }

private:
    int Failed(int errorCode);
    int CheckTarget(int& mode);
    int CreateTemporary(int mode);
    int PrepareBackup();
    int LinkBackup(const std::string& backup);
    int Replace();
    int SyncDirectory();
    // Removes what interrupted saves of the same target left in its directory.
    void RemoveLeftovers() const;
    // The second name of the target that becomes the backup; unique while the temporary file is.
    std::string BackupLinkName() const { return m_temporary + kLinkSuffix; }
    static constexpr const char* kLinkSuffix = ".bak";
    // The start of every hidden name made beside base in the directory: the temporary files are
    // this prefix, eight hexadecimal digits and ".tmp".
    static std::string HiddenPrefix(const std::string& directory, std::string base);

    String m_path;
    String m_temporaryPath;
    std::string m_target;      // the target's full path, system form
    std::string m_directory;   // its directory, ending in '/'
    std::string m_temporary;   // the temporary file while it exists, system form
    std::string m_movedBackup; // where the target went when no second name could be made
    int m_lockFd = -1;         // open on the temporary file with its lock while it exists
    int m_errorCode = 0;
};
