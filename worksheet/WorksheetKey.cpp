/*
 * Turns password capitals into a key and holds it with the salt and limits that produced it.
 * MakeNew draws a salt and goes through Derive, which also rebuilds a key from given values;
 * Derive drops the old key first and marks the new one set only after success.
 */
#include "worksheet/WorksheetKey.h"

#include <sodium.h>

static_assert(WorksheetKey::kSaltBytes == crypto_pwhash_SALTBYTES);
static_assert(WorksheetKey::kKeyBytes == crypto_secretstream_xchacha20poly1305_KEYBYTES);

int WorksheetKey::MakeNew(const String& capitals) {
    // Must precede randombytes_buf; a repeated call returns 1, so only a negative result is a
    // failure.
    if (sodium_init() < 0) return 0;
    std::array<unsigned char, kSaltBytes> salt{};
    randombytes_buf(salt.data(), salt.size());
    return Derive(capitals, salt, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
}

int WorksheetKey::Derive(const String& capitals, const std::array<unsigned char, kSaltBytes>& salt,
                         std::uint64_t opsLimit, std::uint64_t memLimit) {
    Clear();
    if (sodium_init() < 0) return 0;
    // The upper memory bound also keeps the cast to size_t below from losing bits.
    if (opsLimit < crypto_pwhash_OPSLIMIT_MIN || opsLimit > crypto_pwhash_OPSLIMIT_SENSITIVE ||
        memLimit < crypto_pwhash_MEMLIMIT_MIN || memLimit > crypto_pwhash_MEMLIMIT_MODERATE)
        return 0;
    if (crypto_pwhash(m_key.data(), m_key.size(), capitals.Text() ? capitals.Text() : "", capitals.Length(),
                      salt.data(), opsLimit, static_cast<std::size_t>(memLimit), crypto_pwhash_ALG_ARGON2ID13) != 0) {
        Clear();
        return 0;
    }
    m_salt = salt;
    m_opsLimit = opsLimit;
    m_memLimit = memLimit;
    m_set = true;
    return 1;
}

void WorksheetKey::Take(WorksheetKey& other) {
    Clear();
    m_key = other.m_key;
    m_salt = other.m_salt;
    m_opsLimit = other.m_opsLimit;
    m_memLimit = other.m_memLimit;
    m_set = other.m_set;
    other.Clear();
}

void WorksheetKey::Clear() {
    sodium_memzero(m_key.data(), m_key.size());
    m_set = false;
}
