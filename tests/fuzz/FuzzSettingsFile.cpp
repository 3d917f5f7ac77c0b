// Arbitrary bytes read as the settings file. Reading must end in 1 or a clean 0; settings that
// were read, once brought into the setup ranges, must lie in them; and a file read to its end
// must read back the same after it was written again.
#include "MemoryFile.h"

#include "core/files/SettingsFile.h"
#include "resources/strings/ShellStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

int ReadContent(const String& path, SettingsFileContent& content) {
    RecordFile file(path);
    Require(file.Open(DiskFile::ReadMode, 0));
    return SettingsFile::ReadFrom(file, content);
}

std::string WriteContent(const SettingsFileContent& content) {
    MemoryFile copy;
    RecordFile file(copy.Path());
    Require(file.Open(DiskFile::CreateUpdateMode, 0));
    Require(SettingsFile::WriteTo(file, content.mainWindow, content.messagesWindow, content.settings));
    Require(file.Close());
    return copy.Contents();
}

void CheckRanges(AppSettings settings) {
    settings.ClampToLimits();
    Require(settings.Decimals() >= 0 && settings.Decimals() <= AppSettings::kMaxDecimals);
    Require(settings.UndoDepth() >= 0 && settings.UndoDepth() <= AppSettings::kMaxUndoDepth);
    Require(!settings.isAutosaveEnabled() || (settings.AutosaveMinutes() >= AppSettings::kMinAutosaveMinutes &&
                                              settings.AutosaveMinutes() <= AppSettings::kMaxAutosaveMinutes));
    Require(!settings.FontName().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int registered = (RegisterShellStrings(), 1);
    (void)registered;
    if (size > 8192) return 0;
    const MemoryFile input(data, size);
    SettingsFileContent content;
    const int read = ReadContent(input.Path(), content);
    if (content.hasSettings) CheckRanges(content.settings);
    if (!read) return 0;

    const std::string saved = WriteContent(content);
    const MemoryFile again(reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size());
    SettingsFileContent reread;
    Require(ReadContent(again.Path(), reread) == 1);
    Require(WriteContent(reread) == saved);
    return 0;
}
