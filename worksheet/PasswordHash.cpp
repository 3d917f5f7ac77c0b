#include "worksheet/PasswordHash.h"

#include <sodium.h>

#include <array>
#include <string_view>

namespace {

using Bytes = std::array<unsigned char, 256>;

// Capitals of code page 1252: a-z, the small letters 0xE0-0xFE except the division sign, and the
// four letters whose capitals lie in 0x80-0x9F.
constexpr Bytes BuildCapitals() {
    Bytes t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b)
        t[b] = static_cast<unsigned char>(b - 32);
    for (int b = 0xE0; b <= 0xFE; ++b)
        if (b != 0xF7) t[b] = static_cast<unsigned char>(b - 32);
    t[0x9A] = 0x8A; // s caron
    t[0x9C] = 0x8C; // oe
    t[0x9E] = 0x8E; // z caron
    t[0xFF] = 0x9F; // y diaeresis
    return t;
}

constexpr Bytes kCapitals = BuildCapitals();

constexpr char kPrefix[] = "$argon2id$";
// Unpadded Base64 lengths of the 16-byte salt and the 32-byte hash that crypto_pwhash_str writes.
constexpr std::size_t kSaltChars = 22;
constexpr std::size_t kHashChars = 43;

// 1 when the last two '$' fields have the lengths of a whole salt and hash, so that a string cut
// short is refused even where the decoder would still accept it.
int hasWholeFields(std::string_view hash) {
    const std::size_t last = hash.rfind('$');
    if (last == std::string_view::npos || hash.size() - last - 1 != kHashChars) return 0;
    const std::size_t salt = hash.rfind('$', last - 1);
    return salt != std::string_view::npos && last - salt - 1 == kSaltChars;
}

int Ready() {
    return sodium_init() >= 0;
}

} // namespace

String PasswordHash::Capitals(const String& text) {
    String result(text);
    for (unsigned i = 0; i < result.Length(); ++i) {
        const auto c = static_cast<unsigned char>(result.CharAt(i));
        if (kCapitals[c] != c) result.SetCharAt(static_cast<char>(kCapitals[c]), i);
    }
    return result;
}

String PasswordHash::Make(const String& text) {
    if (!Ready()) return String();
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(hash, text.Text() ? text.Text() : "", text.Length(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return String();
    return String(hash);
}

int PasswordHash::Matches(const String& hash, const String& text) {
    if (!Ready() || !isValid(hash)) return 0;
    return crypto_pwhash_str_verify(hash.Text(), text.Text() ? text.Text() : "", text.Length()) == 0;
}

int PasswordHash::isValid(const String& hash) {
    if (!Ready() || hash.Length() >= crypto_pwhash_STRBYTES) return 0;
    if (hash.View().substr(0, sizeof kPrefix - 1) != kPrefix) return 0;
    for (const char c : hash.View())
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return 0;
    if (!hasWholeFields(hash.View())) return 0;
    // -1 means the text is no hash string of this algorithm.
    return crypto_pwhash_str_needs_rehash(hash.Text(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}
