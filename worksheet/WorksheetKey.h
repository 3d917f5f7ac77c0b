#pragma once
// The key that seals the body of a worksheet saved with a password: derived from the password's
// capitals with libsodium's crypto_pwhash (Argon2id) under a random salt and the limits used,
// which the file keeps readable so that stronger limits later still open older files. The key
// lives only while its worksheet is open, in memory that is wiped (sodium_memzero) when the key is
// cleared or goes away.
#include "core/text/String.h"

#include <array>
#include <cstdint>

class WorksheetKey {
public:
    static constexpr std::size_t kSaltBytes = 16;
    static constexpr std::size_t kKeyBytes = 32;

    WorksheetKey() = default;
    WorksheetKey(const WorksheetKey&) = delete;
    WorksheetKey& operator=(const WorksheetKey&) = delete;
    ~WorksheetKey() { Clear(); }

    // A key from the capitals under a new random salt and the limits of new files; 0 when it
    // cannot be made (the key is then cleared).
    [[nodiscard]] int MakeNew(const String& capitals);
    // The key of a file: its salt and limits. 0 for limits outside what this program accepts
    // (a damaged file must not make it spend unbounded time or memory) or when it cannot be made.
    [[nodiscard]] int Derive(const String& capitals, const std::array<unsigned char, kSaltBytes>& salt,
                             std::uint64_t opsLimit, std::uint64_t memLimit);
    // Takes over the other key, which is cleared.
    void Take(WorksheetKey& other);
    void Clear();

    bool isSet() const { return m_set; }
    const unsigned char* Bytes() const { return m_key.data(); }
    const std::array<unsigned char, kSaltBytes>& Salt() const { return m_salt; }
    std::uint64_t OpsLimit() const { return m_opsLimit; }
    std::uint64_t MemLimit() const { return m_memLimit; }

private:
    std::array<unsigned char, kKeyBytes> m_key{};
    std::array<unsigned char, kSaltBytes> m_salt{};
    std::uint64_t m_opsLimit = 0;
    std::uint64_t m_memLimit = 0;
    bool m_set = false;
};
