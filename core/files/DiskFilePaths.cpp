// The path functions of DiskFile.h. They work on the system's form of a path (UTF-8 bytes) and
// convert at their entry and exit.
#include "core/BaseServices.h"
#include "core/files/DiskFile.h"

#include "kit/base/CodePage.h"

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The realpath of an existing file; empty when it does not exist.
std::string RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

std::string CurrentDirectory() {
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    return cwd ? std::string(cwd.get()) : std::string();
}

// The absolute path with "." and "..", repeated and trailing '/' removed, by text alone.
std::string Normalized(const std::string& absolute) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= absolute.size()) {
        std::size_t end = absolute.find('/', start);
        if (end == std::string::npos) end = absolute.size();
        const std::string part = absolute.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += "/" + part;
    return out.empty() ? std::string("/") : out;
}

// A path that does not exist is resolved as far as its directory exists, so that a file about
// to be created gets the same canonical directory as its neighbours.
std::string Canonical(const std::string& absolute) {
    const std::string whole = RealPath(absolute);
    if (!whole.empty()) return whole;
    const std::string lexical = Normalized(absolute);
    const std::size_t slash = lexical.rfind('/');
    const std::string directory = RealPath(slash == 0 ? std::string("/") : lexical.substr(0, slash));
    if (directory.empty()) return lexical;
    return (directory == "/" ? directory : directory + "/") + lexical.substr(slash + 1);
}

std::string SystemFullPath(const String& path) {
    const std::string name = SystemFileName(path);
    if (name.empty()) return std::string();
    const std::string absolute = name[0] == '/' ? name : CurrentDirectory() + "/" + name;
    if (absolute[0] != '/') return std::string();
    const std::string canonical = Canonical(absolute);
    return canonical.size() < PATH_MAX ? canonical : std::string();
}

struct DirectoryCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// 1 when name is stem with the extension ".bak" in any case.
bool isBackupName(const char* name, const std::string& stem) {
    return std::string_view(name).size() == stem.size() + 4 &&
           stem.compare(0, stem.size(), name, stem.size()) == 0 &&
           strcasecmp(name + stem.size(), ".bak") == 0;
}

// The backup's file name in the directory: stem + ".BAK", or the name of an existing copy whose
// extension is written in another case.
std::string BackupName(const std::string& directory, const std::string& stem) {
    const std::string upper = stem + ".BAK";
    if (access((directory + upper).c_str(), F_OK) == 0) return upper;
    std::unique_ptr<DIR, DirectoryCloser> dir(opendir(directory.c_str()));
    if (!dir) return upper;
    while (const dirent* entry = readdir(dir.get()))
        if (isBackupName(entry->d_name, stem)) return entry->d_name;
    return upper;
}

} // namespace

std::string SystemFileName(const String& path) {
    if (path.isEmpty()) return std::string();
    return kit::CodePageToUtf8(path.View());
}

String PathFromSystem(std::string_view systemName) {
    const std::string text = kit::Utf8ToCodePage(systemName);
    String path;
    path.Assign(text.data(), static_cast<unsigned>(text.size()));
    return path;
}

int FileExists(const String& path) {
    if (path.isEmpty()) return 0;
    return access(SystemFileName(path).c_str(), F_OK) == 0;
}

int isRegularFile(const String& path) {
    if (path.isEmpty()) return 0;
    struct stat status {};
    if (stat(SystemFileName(path).c_str(), &status) != 0) return 0;
    return S_ISREG(status.st_mode) ? 1 : 0;
}

String FullPath(const String& path) {
    return PathFromSystem(SystemFullPath(path));
}

String DirectoryOfPath(const String& path) {
    const std::string full = SystemFullPath(path);
    if (full.empty()) return String();
    // "dir/" names the directory itself, as a path whose file name is empty.
    const char last = path.Text()[path.Length() - 1];
    if (last == '/' && full != "/") return PathFromSystem(full + "/");
    return PathFromSystem(full.substr(0, full.rfind('/') + 1));
}

String ProgramDirectory() {
    return DirectoryOfPath(ProgramPath());
}

String BackupPath(const String& path) {
    const std::string full = SystemFullPath(path);
    if (full.empty()) return String();
    const std::size_t slash = full.rfind('/');
    const std::string directory = full.substr(0, slash + 1);
    const std::string name = full.substr(slash + 1);
    // A leading dot starts a hidden name, not an extension.
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    return PathFromSystem(directory + BackupName(directory, stem));
}

int FileExistsInAnyCase(const String& path) {
    if (FileExists(path)) return 1;
    const std::string name = SystemFileName(path);
    const std::size_t slash = name.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string(".") : name.substr(0, slash + 1);
    const std::string file = name.substr(slash == std::string::npos ? 0 : slash + 1);
    if (file.empty()) return 0;
    std::unique_ptr<DIR, DirectoryCloser> dir(opendir(directory.c_str()));
    if (!dir) return 0;
    while (const dirent* entry = readdir(dir.get()))
        if (strcasecmp(entry->d_name, file.c_str()) == 0) return 1;
    return 0;
}
