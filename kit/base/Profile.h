#pragma once
// The system profile: named keys of a profile application (the program reads "PM_National").
// A key is looked up, in this order, among the values a test injected, in the user's profile
// file $XDG_CONFIG_HOME/lumera/national.ini (default ~/.config/lumera/national.ini), from the
// locale source that the display side installs (the user's locale), and finally the caller's
// default. Values are returned in the internal code page.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

std::string ProfileString(std::string_view application, std::string_view key, std::string_view fallback);
int ProfileInt(std::string_view application, std::string_view key, int fallback);

// The locale source answers a key from the user's locale, or nothing.
using ProfileLocaleSource =
    std::function<std::optional<std::string>(std::string_view application, std::string_view key)>;
void SetProfileLocaleSource(ProfileLocaleSource source);

// Test seams. ResetProfileForTests forgets injected values and makes the profile ignore the
// user's file and locale, so that tests see only what they inject; SetProfileFileForTests reads
// the given file instead of the user's.
void ResetProfileForTests();
void SetProfileValueForTests(std::string_view application, std::string_view key, std::string_view value);
void SetProfileFileForTests(const std::string& path);

// Why the user's profile file could not be read (a system error number, as OpenRegularFile of
// kit/base/RegularFile.h gives it for a FIFO, a device or a folder); 0 when it was read or
// does not exist. Only a regular file is read, and only its first 64 KiB.
int ProfileFileError();

// The path of the user's profile file.
std::string ProfileFilePath();

} // namespace kit
