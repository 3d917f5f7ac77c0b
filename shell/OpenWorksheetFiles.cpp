/*
 * Looks up and stores file records in a map that owns them, so a pointer from Find dies once Keep
 * replaces that worksheet's record.
 */
#include "shell/OpenWorksheetFiles.h"

OpenWorksheetFile* OpenWorksheetFiles::Find(const Worksheet* worksheet) const {
    const auto it = m_files.find(worksheet);
    return it == m_files.end() ? nullptr : it->second.get();
}

void OpenWorksheetFiles::Keep(const Worksheet* worksheet, std::unique_ptr<OpenWorksheetFile> file) {
    m_files[worksheet] = std::move(file);
}
