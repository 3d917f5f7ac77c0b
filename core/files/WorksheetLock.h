#pragma once
// One file, one editor: the lock that an open worksheet holds on its file, so that a second
// program opening the same file learns who has it open instead of overwriting that program's work.
//
// The lock is a small file beside the worksheet's real file (links resolved, so a link and its
// target, or two spellings of one path, share it): ".<name>.lock", which names the user, the host,
// the process and the moment it was taken. It counts only while its taker holds an
// open-file-description lock on it (fcntl F_OFD_SETLK), which the system gives up when the program
// ends however it ends: a lock file that no process holds is stale and is taken over. A lock
// counts only while the path still names the locked file (another program may have removed it
// between our open and our lock), so that is checked and the taking tried again. Where the file
// system refuses such locks, the host and process named in the file decide. A folder where no
// lock file can be made (read-only) gives no lock and no refusal.
#include "core/text/String.h"

#include <string>

class WorksheetLock {
public:
    enum Outcome {
        Taken,       // this program holds the lock now
        HeldByOther, // another program holds it: Holder() names it
        NotPossible  // no lock can be made where the file lies
    };

    WorksheetLock() = default;
    WorksheetLock(const WorksheetLock&) = delete;
    WorksheetLock& operator=(const WorksheetLock&) = delete;
    // Gives the lock up (Release).
    ~WorksheetLock();

    // The lock file of a worksheet file (which need not exist yet).
    static std::string LockPath(const String& worksheetPath);

    // Takes the lock of the worksheet file, giving up one held before.
    Outcome Take(const String& worksheetPath);
    // Removes the lock file and gives the lock up, when this program holds it.
    void Release();

    bool isHeld() const { return m_fd >= 0; }
    // After HeldByOther: "<user> on <host>, process <pid>, since <time>" as the holder wrote it.
    const std::string& Holder() const { return m_holder; }

private:
    Outcome TakeOnce(const std::string& path, int& retry);
    Outcome TakeUnlocked(int fd, const std::string& path);
    Outcome Keep(int fd, const std::string& path);

    int m_fd = -1;
    std::string m_path;
    std::string m_holder;
};
