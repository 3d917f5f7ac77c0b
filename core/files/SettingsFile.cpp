/*
 * Reads and writes a settings file: a header at level 0, then a body at level 1 with two window
 * placements, the settings and an end record. Reading checks the header before it touches the
 * caller's content, then fills that group by group, so a failed read can leave it partly filled.
 * Writing goes to a temporary file that takes the target's place only after the end record, the
 * last one, has been written.
 */
#include "core/files/SettingsFile.h"

#include "core/files/DiskFile.h"
#include "core/files/RecordFields.h"
#include "core/files/SafeFileWriter.h"
#include "kit/base/Profile.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"

#include <filesystem>

namespace {

constexpr int kBodyLevel = 1;
constexpr int kFormatVersion = 1;

int WritePlacement(RecordFile& file, WindowPlacement placement, int kind) {
    placement.SetKind(kind);
    return placement.Save(file);
}

// The placement group at the current record, kept by its kind.
int ReadPlacement(RecordFile& file, SettingsFileContent& content) {
    WindowPlacement placement;
    if (!placement.Load(file)) return 0;
    // A placement of another kind is loaded and dropped; of two with the same kind the later one
    // stays.
    if (placement.Kind() == WindowPlacement::MainWindowKind) content.mainWindow = placement;
    if (placement.Kind() == WindowPlacement::MessagesWindowKind) content.messagesWindow = placement;
    return 1;
}

// The settings group at the current record. Settings whose group the end of the file cut short
// still count: they were written whole before whatever was lost.
int ReadSettings(RecordFile& file, SettingsFileContent& content) {
    AppSettings settings;
    const int read = settings.Load(file);
    // At a plain end of file ErrorCode is 0: the settings are kept but 0 is still returned, so
    // Read can fail with hasSettings at 1.
    if (!read && file.ErrorCode() != 0) return 0;
    content.settings = settings;
    content.hasSettings = 1;
    return read;
}

} // namespace

String SettingsFile::DefaultPath() {
    String path(DirectoryOfPath(PathFromSystem(kit::ProfileFilePath())));
    // No separator is added, so the directory part has to end in one.
    path += String(kit::ResourceString(kStrSettingsFileName));
    return path;
}

int SettingsFile::Read(SettingsFileContent& content) const {
    RecordFile file(m_path);
    if (!file.Open(DiskFile::ReadMode, 0)) return 0;
    const int read = ReadFrom(file, content);
    (void)file.Close();
    return read;
}

int SettingsFile::ReadFrom(RecordFile& file, SettingsFileContent& content) {
    return ReadHeader(file) && ReadBody(file, content);
}

int SettingsFile::ReadHeader(RecordFile& file) {
    if (!file.ReadRecord() || file.Code() != RecordFile::kFileHeaderCode || file.Level() != 0) return 0;
    if (!file.ReadRecord() || file.Code() != RecordFile::kFileHeaderRecord || file.Level() != 0) return 0;
    const TaggedText& record = file.Payload();
    String name;
    record.GetTag(1, name);
    // The name is compared with the same resource string that WriteTo stores, so a change to that
    // string makes existing files fail here.
    return name == String(kit::ResourceString(kStrSettingsSection)) &&
           record.GetTagInt(2) == kFormatVersion && record.GetTagInt(3) == kFormatVersion;
}

// The items at the body level; deeper records and unknown ones are read past. A failed read
// ends the body: after the end record it is the end of the file, before it a damaged file.
int SettingsFile::ReadBody(RecordFile& file, SettingsFileContent& content) {
    int endSeen = 0;
    if (!file.ReadRecord()) return 0;
    while (file.Level() >= kBodyLevel) {
        const int atBody = file.Level() == kBodyLevel;
        if (atBody && file.Code() == WindowPlacement::kCode) {
            if (!ReadPlacement(file, content)) return 0;
            // Load has already read on to the record after the group; another ReadRecord here
            // would skip it.
            continue;
        }
        if (atBody && file.Code() == AppSettings::kCode) {
            if (!ReadSettings(file, content)) return 0;
            continue;
        }
        if (atBody && file.Code() == kEndCode && file.Payload().GetTagInt(1) == kEndCode) endSeen = 1;
        if (!file.ReadRecord()) return endSeen;
    }
    return endSeen;
}

int SettingsFile::Write(const WindowPlacement& mainWindow, const WindowPlacement& messagesWindow,
                        const AppSettings& settings) const {
    // Begin creates its temporary file in the target's folder, so the folder has to exist first.
    if (!MakeFolder()) return 0;
    SafeFileWriter safe(m_path);
    if (!safe.Begin()) return 0;
    RecordFile file(safe.TemporaryPath());
    if (!file.Open(DiskFile::CreateUpdateMode, 0)) return 0;
    if (!WriteTo(file, mainWindow, messagesWindow, settings)) return 0;
    return safe.Commit(file, 0);
}

int SettingsFile::WriteTo(RecordFile& file, const WindowPlacement& mainWindow,
                          const WindowPlacement& messagesWindow, const AppSettings& settings) {
    if (!file.BeginObject(RecordFile::kFileHeaderCode)) return 0;
    TaggedText& record = file.RecordBuffer();
    record.Clear();
    (void)record.SetTag(1, String(kit::ResourceString(kStrSettingsSection)));
    SetNumbers(record, 2, {kFormatVersion, kFormatVersion});
    if (!file.WriteRecord(record, RecordFile::kFileHeaderRecord)) return 0;
    // The header and its record stand at level 0; the groups that follow start at level 1, where
    // ReadBody looks for them.
    file.BeginLevel();
    AppSettings stored(settings);
    // The chain stops at the first failed write, and its result is kept so that EndLevel runs
    // either way.
    const int written = file.WriteRecord(TaggedText(), 1) &&
                        WritePlacement(file, mainWindow, WindowPlacement::MainWindowKind) &&
                        WritePlacement(file, messagesWindow, WindowPlacement::MessagesWindowKind) &&
                        stored.Save(file) && WriteNumberRecord(file, kEndCode, {kEndCode});
    file.EndLevel();
    return written;
}

// The folder is private to the user, as the configuration folder should be.
int SettingsFile::MakeFolder() const {
    const std::filesystem::path folder(SystemFileName(DirectoryOfPath(m_path)));
    std::error_code error;
    // A folder that exists keeps its permissions. In a newly made path only the last folder is
    // limited to its owner.
    if (std::filesystem::is_directory(folder, error)) return 1;
    if (!std::filesystem::create_directories(folder, error)) return 0;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return error ? 0 : 1;
}
