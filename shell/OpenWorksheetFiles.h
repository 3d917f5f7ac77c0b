#pragma once
// The files of the open worksheets as this program knows them: the lock each worksheet holds on
// its file (none when the user opened it anyway, or where no lock can be made) and the identity
// of the file as it was loaded or last saved, which every save compares with the file on disk.
#include "core/files/FileIdentity.h"
#include "core/files/WorksheetLock.h"

#include <map>
#include <memory>

class Worksheet;

struct OpenWorksheetFile {
    WorksheetLock lock;
    FileIdentity identity;
};

class OpenWorksheetFiles {
public:
    // The file of the worksheet; null when none was recorded.
    OpenWorksheetFile* Find(const Worksheet* worksheet) const;
    // Records the worksheet's file, giving up the lock of the one recorded before.
    void Keep(const Worksheet* worksheet, std::unique_ptr<OpenWorksheetFile> file);
    // The worksheet is closed, or its file no longer its own: the lock is given up.
    void Forget(const Worksheet* worksheet) { m_files.erase(worksheet); }
    void Clear() { m_files.clear(); }

private:
    std::map<const Worksheet*, std::unique_ptr<OpenWorksheetFile>> m_files;
};
