#include "kit/base/Profile.h"

#include "kit/base/CodePage.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

namespace kit {
namespace {

using Key = std::pair<std::string, std::string>;

struct ProfileState {
    std::mutex lock;
    std::map<Key, std::string> injected;
    std::map<Key, std::string> file;
    bool fileRead = false;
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

// Reads "key=value" lines grouped under "[application]" headings; lines before the first
// heading belong to "PM_National". Values are UTF-8 in the file.
void ReadFile(ProfileState& st) {
    st.fileRead = true;
    std::ifstream in(st.filePath.empty() ? ProfileFilePath() : st.filePath);
    if (!in) return;
    std::string application = "PM_National";
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = Trimmed(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t.front() == '[' && t.back() == ']') {
            application = Trimmed(std::string_view(t).substr(1, t.size() - 2));
            continue;
        }
        const auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        // A value may be quoted, so that a blank separator can be written.
        std::string value = Trimmed(std::string_view(t).substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        st.file[{application, Trimmed(std::string_view(t).substr(0, eq))}] = Utf8ToCodePage(value, InternalCodePage);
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
    st.filePath.clear();
    st.isolated = true;
}

void SetProfileValueForTests(std::string_view application, std::string_view key, std::string_view value) {
    std::lock_guard guard(State().lock);
    State().injected[{std::string(application), std::string(key)}] = std::string(value);
}

void SetProfileFileForTests(const std::string& path) {
    ProfileState& st = State();
    std::lock_guard guard(st.lock);
    st.file.clear();
    st.fileRead = false;
    st.filePath = path;
    st.isolated = false;
}

} // namespace kit
