#include "worksheet/PasswordHash.h"

#include <sodium.h>

#include <string_view>

namespace {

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
    // The national capitals of a text are the kit's fixed table, whatever the country setting.
    (void)result.ToUpper();
    return result;
}

void PasswordHash::Wipe(String& secret) {
    if (secret.Length() > 0) {
        // Detached, the text's bytes are its own: a copy that shares them keeps its bytes.
        secret.Detach();
        sodium_memzero(const_cast<char*>(secret.Text()), secret.Length());
    }
    secret.Clear();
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
