/*
 * Keeps the program's settings in memory and moves them to and from a record file as one group of
 * two records. Save and Load mirror each other: tags, value order and record codes must change
 * together, or stored files are misread. Load doesn't check ranges, so its caller has to run
 * ClampToLimits afterwards. The recent files are a fixed array in which unused entries are empty
 * strings.
 */
#include "core/AppSettings.h"

#include "core/files/DiskFile.h"
#include "core/text/NationalSettings.h"
#include "core/files/RecordFields.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"

#include <algorithm>

namespace {

enum RecordCode { MainRecord = 1, RecentFilesRecord = 5 };
enum Tag {
    DecimalsTag = 1,
    SpareTag = 10,
    UndoDepthTag = 20,
    BackupTag = 25,
    AutosaveTag = 26,
    AutosaveMinutesTag = 27,
    FontNameTag = 30
};

} // namespace

AppSettings::AppSettings() : m_fontName(kit::ResourceString(kStrDefaultFontName)) {
    if (const NationalSettings* national = TheNationalSettings()) m_decimals = national->Digits();
}

int AppSettings::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        TaggedText& record = f.RecordBuffer();
        record.Clear();
        SetNumbers(record, DecimalsTag, {m_decimals});
        SetNumbers(record, SpareTag, {m_spare});
        SetNumbers(record, UndoDepthTag, {m_undoDepth});
        // Three values share this tag and are told apart by position alone, so Load must list them
        // in the same order.
        SetNumbers(record, BackupTag, {m_backup, m_autosave, m_autosaveMinutes});
        (void)record.SetTag(FontNameTag, m_fontName);
        if (!f.WriteRecord(record, MainRecord)) return 0;
        // Both records use the same buffer; without this the main record's tags would also end up
        // in the recent files record.
        record.Clear();
        for (int i = 0; i < kRecentFileCount; ++i)
            (void)record.SetTag(i + 1, m_recentFiles[i]);
        return f.WriteRecord(record, RecentFilesRecord);
    });
}

int AppSettings::Load(RecordFile& file) {
    return LoadGroup(file, kCode, [this](RecordFile& f) {
        const TaggedText& record = f.Payload();
        if (f.Code() == MainRecord) {
            GetNumbers(record, DecimalsTag, {&m_decimals});
            GetNumbers(record, SpareTag, {&m_spare});
            GetNumbers(record, UndoDepthTag, {&m_undoDepth});
            GetNumbers(record, BackupTag, {&m_backup, &m_autosave, &m_autosaveMinutes});
            record.GetTag(FontNameTag, m_fontName);
            // Any non-zero stored value becomes 1, the form the setters keep and operator==
            // compares.
            m_backup = m_backup ? 1 : 0;
            m_autosave = m_autosave ? 1 : 0;
        } else if (f.Code() == RecentFilesRecord) {
            for (int i = 0; i < kRecentFileCount; ++i)
                record.GetTag(i + 1, m_recentFiles[i]);
        }
        return LoadStep::Next;
    });
}

void AppSettings::ClampToLimits() {
    m_decimals = std::clamp(m_decimals, 0, kMaxDecimals);
    m_undoDepth = std::clamp(m_undoDepth, 0, kMaxUndoDepth);
    // While the reminder is on, 0 minutes becomes 1 and 5000 becomes 2000.
    if (m_autosave) m_autosaveMinutes = std::clamp(m_autosaveMinutes, kMinAutosaveMinutes, kMaxAutosaveMinutes);
    if (m_fontName.isEmpty()) m_fontName = kit::ResourceString(kStrDefaultFontName);
}

String AppSettings::RecentFile(int index) const {
    if (index < 0 || index >= kRecentFileCount) return String();
    return m_recentFiles[index];
}

void AppSettings::AddRecentFile(const String& fileName) {
    if (fileName.isEmpty()) return;
    const String path = FullPath(fileName);
    if (!FileExists(path)) return;
    // Moves entries 0 to 3 to 1 to 4, overwriting the last. Equal entries aren't looked for, so a
    // path already listed appears once only if RemoveRecentFile ran first.
    std::shift_right(m_recentFiles.begin(), m_recentFiles.end(), 1);
    m_recentFiles[0] = path;
}

// Unlike AddRecentFile this doesn't ask whether the file exists, so entries of deleted files can
// be taken out too.
void AppSettings::RemoveRecentFile(const String& fileName) {
    if (fileName.isEmpty()) return;
    const String path = FullPath(fileName);
    if (path.isEmpty()) return;
    // Removing A from A, B, A, C and an empty entry leaves B, C and three empty ones; the fill
    // clears the leftovers behind the moved entries.
    const auto end = std::remove(m_recentFiles.begin(), m_recentFiles.end(), path);
    std::fill(end, m_recentFiles.end(), String());
}

// A new setting must be added here too, or a change to it goes unnoticed.
bool AppSettings::operator==(const AppSettings& o) const {
    return m_decimals == o.m_decimals && m_undoDepth == o.m_undoDepth && m_backup == o.m_backup &&
           m_autosave == o.m_autosave && m_autosaveMinutes == o.m_autosaveMinutes && m_spare == o.m_spare &&
           m_fontName == o.m_fontName && m_recentFiles == o.m_recentFiles;
}
