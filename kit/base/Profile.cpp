/*
 * Looks up settings by application and key: values injected by tests come first, then those of the
 * profile file, then the locale source, and last the caller's fallback. ProfileString and
 * ProfileInt both go through Lookup, which reads the file at the first need and keeps its values
 * in one state shared by the process. The file is read again only after a test function has
 * cleared that state.
 */
#include "kit/base/Profile.h"

#include "kit/base/CodePage.h"
#include "kit/base/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace kit {
namespace {

using Key = std::pair<std::string, std::string>;

struct ProfileState {
    // Guards all the members below; ReadFile and ReadLine take no lock themselves and rely on
    // their caller holding it.
    std::mutex lock;
    std::map<Key, std::string> injected;
    std::map<Key, std::string> file;
    bool fileRead = false;
    int fileError = 0;
    // While set, Lookup stops after the injected values, so neither the user's file nor the locale
    // source can alter a test's result.
    bool isolated = false;
    std::string filePath;
    ProfileLocaleSource localeSource;
};

ProfileState& State() {
    static ProfileState state;
    return state;
}

std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

// A profile file is a few dozen short lines; what lies beyond this many bytes is not read, so a
// file of any size takes no more memory.
constexpr std::size_t kMaxProfileBytes = 64 * 1024;

// The file's first bytes, up to the bound; 0 with the error number when it cannot be read
// (a missing file is no error: the profile then has no file values).
int ReadProfileBytes(const std::string& path, std::string& bytes, int& error) {
    error = 0;
    const int fd = OpenRegularFile(path.c_str(), O_RDONLY);
    if (fd < 0) {
        error = errno == ENOENT ? 0 : errno;
        return 0;
    }
    bytes.resize(kMaxProfileBytes);
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t count = read(fd, bytes.data() + size, bytes.size() - size);
        // A signal can break off the read before any byte came, so it is tried again. A short
        // count only moves size on; the loop ends at a count of 0, an error or a full buffer.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) error = errno;
        if (count <= 0) break;
        size += static_cast<std::size_t>(count);
    }
    close(fd);
    // A line that the bound cut short is left out whole.
    if (size == kMaxProfileBytes) size = bytes.rfind('\n', size - 1) + 1;
    // If the bound was reached without a single line feed, rfind gave npos and adding 1 wrapped it
    // to 0, so nothing is kept.
    bytes.resize(size);
    // An error partway also returns 0, and ReadFile then drops the bytes read before it.
    return error == 0;
}

void ReadLine(ProfileState& st, std::string_view line, std::string& application) {
    const std::string t = Trimmed(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') return;
    if (t.front() == '[' && t.back() == ']') {
        application = Trimmed(std::string_view(t).substr(1, t.size() - 2));
        return;
    }
    // The first '=' divides the line, so "a=b=c" gives the key "a" and the value "b=c".
    const auto eq = t.find('=');
    if (eq == std::string::npos) return;
    // A value may be quoted, so that a blank separator can be written.
    std::string value = Trimmed(std::string_view(t).substr(eq + 1));
    // Blanks were trimmed before the quotes come off, so those inside survive. The size check
    // keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    // A later line with the same application and key replaces the earlier one. Only the value is
    // converted; the names keep the file's bytes.
    st.file[{application, Trimmed(std::string_view(t).substr(0, eq))}] =
        Utf8ToCodePage(value, kInternalCodePage);
}

// Reads "key=value" lines grouped under "[application]" headings; lines before the first
// heading belong to "PM_National". Values are UTF-8 in the file.
void ReadFile(ProfileState& st) {
    // Set before the attempt, so a missing or unreadable file is not tried again at each lookup.
    st.fileRead = true;
    std::string bytes;
    if (!ReadProfileBytes(st.filePath.empty() ? ProfileFilePath() : st.filePath, bytes, st.fileError)) return;
    std::string application = "PM_National";
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        ReadLine(st, rest.substr(0, end), application);
        // For a last line "a=1" without a line feed, end is 3 and end + 1 would pass the end of
        // rest, so the step is cut to 3.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

std::optional<std::string> Lookup(std::string_view application, std::string_view key) {
    ProfileState& st = State();
    ProfileLocaleSource source;
    {
        std::lock_guard guard(st.lock);
        const Key k{std::string(application), std::string(key)};
        if (auto it = st.injected.find(k); it != st.injected.end()) return it->second;
        if (st.isolated) return std::nullopt;
        if (!st.fileRead) ReadFile(st);
        if (auto it = st.file.find(k); it != st.file.end()) return it->second;
        source = st.localeSource;
    }
    // Called on a copy after the lock is released, so a source that reads the profile itself does
    // not block on the mutex.
    if (source) return source(application, key);
    return std::nullopt;
}

} // namespace

std::string ProfileFilePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config && *config) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.config";
    }
    return base + "/lumera/national.ini";
}

int ProfileFileError() {
    ProfileState& st = State();
    std::lock_guard guard(st.lock);
    // Reads the file if no lookup has done so yet, so that the error number is known.
    if (!st.isolated && !st.fileRead) ReadFile(st);
    return st.fileError;
}

std::string ProfileString(std::string_view application, std::string_view key, std::string_view fallback) {
    if (auto value = Lookup(application, key)) return *value;
    return std::string(fallback);
}

int ProfileInt(std::string_view application, std::string_view key, int fallback) {
    const auto value = Lookup(application, key);
    if (!value) return fallback;
    const std::string t = Trimmed(*value);
    int result = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), result);
    // The whole trimmed text has to be a number in the range of int: "49" gives 49, while "49x",
    // "+49" and an empty value give the fallback.
    if (error != std::errc() || end != t.data() + t.size()) return fallback;
    return result;
}

void SetProfileLocaleSource(ProfileLocaleSource source) {
    std::lock_guard guard(State().lock);
    State().localeSource = std::move(source);
}

void ResetProfileForTests() {
    ProfileState& st = State();
    std::lock_guard guard(st.lock);
    st.injected.clear();
    st.file.clear();
    st.fileRead = false;
    st.fileError = 0;
    st.filePath.clear();
    st.isolated = true;
}

void SetProfileValueForTests(std::string_view application, std::string_view key, std::string_view value) {
    std::lock_guard guard(State().lock);
    State().injected[{std::string(application), std::string(key)}] = std::string(value);
}

// Injected values are kept and still win over those of the new file.
void SetProfileFileForTests(const std::string& path) {
    ProfileState& st = State();
    std::lock_guard guard(st.lock);
    st.file.clear();
    st.fileRead = false;
    st.fileError = 0;
    st.filePath = path;
    st.isolated = false;
}

} // namespace kit
