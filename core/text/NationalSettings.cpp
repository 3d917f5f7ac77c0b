/*
 * Reads the national formats into one object and publishes it through an atomic pointer.
 * CreateNationalSettings fills the pointer and DestroyNationalSettings empties it; the character
 * and pattern functions load it on each call and use built-in values while it is null. A pointer
 * from TheNationalSettings is valid only until the next create or destroy.
 */
#include "core/text/NationalSettings.h"

#include "kit/base/Profile.h"

#include <atomic>
#include <new>
#include <string>

namespace {

constexpr const char* kApplication = "PM_National";

std::atomic<NationalSettings*> g_settings{nullptr};

// A separator key holds one character at most.
String ProfileChar(const char* key, const char* fallback) {
    const std::string value = kit::ProfileString(kApplication, key, fallback);
    String text;
    text.Assign(value.data(), value.empty() ? 0 : 1);
    return text;
}

String BuildDatePattern(int order, const String& separator) {
    static const char* const orders[3][3] = {{"mm", "dd", "yy"}, {"dd", "mm", "yy"}, {"yy", "mm", "dd"}};
    // Any order other than 0 and 1 means year first. Order 1 with "." gives "dd.mm.yy".
    const char* const* parts = orders[order == 0 || order == 1 ? order : 2];
    String pattern(parts[0]);
    pattern += separator;
    pattern += String(parts[1]);
    pattern += separator;
    pattern += String(parts[2]);
    return pattern;
}

} // namespace

NationalSettings::NationalSettings()
    : m_listSeparator(ProfileChar("sList", ".")),
      m_datePattern(BuildDatePattern(kit::ProfileInt(kApplication, "iDate", 1), ProfileChar("sDate", "."))),
      m_thousandsSeparator(ProfileChar("sThousand", "'")),
      m_decimalSeparator(ProfileChar("sDecimal", ".")),
      m_digits(kit::ProfileInt(kApplication, "iDigits", 2)) {}

const NationalSettings* TheNationalSettings() { return g_settings.load(std::memory_order_acquire); }

void CreateNationalSettings() {
    // The old object goes first, so readers meanwhile see null and use their fallbacks.
    DestroyNationalSettings();
    g_settings.store(new (std::nothrow) NationalSettings, std::memory_order_release);
}

// The exchange unpublishes the pointer before the delete; a second call deletes null, which does
// nothing.
void DestroyNationalSettings() { delete g_settings.exchange(nullptr); }

namespace {
// The length is tested first because a text without a buffer has a null Text().
char FirstChar(const String& setting) { return setting.Length() ? setting.Text()[0] : 0; }
} // namespace

char DecimalSeparatorChar() {
    const NationalSettings* n = TheNationalSettings();
    return n ? FirstChar(n->DecimalSeparator()) : '.';
}

char ThousandsSeparatorChar() {
    const NationalSettings* n = TheNationalSettings();
    return n ? FirstChar(n->ThousandsSeparator()) : '\'';
}

char ListSeparatorChar() {
    const NationalSettings* n = TheNationalSettings();
    const char c = n ? FirstChar(n->ListSeparator()) : 0;
    return c ? c : ';';
}

std::string NationalDatePattern(const char* fallback) {
    const NationalSettings* n = TheNationalSettings();
    if (!n) return fallback;
    std::string pattern(n->DatePattern().View());
    // The pattern is a copy, so the shared setting stays as it is.
    for (char& c : pattern)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return pattern;
}
