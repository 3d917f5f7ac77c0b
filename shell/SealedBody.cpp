/*
 * Turns a plain body into a stream header and length-prefixed encrypted chunks, and back. Seal and
 * Open must be given the same key and the same readable bytes, and the chunks must be read in the
 * order written, because one cipher state runs through them all. When either returns 0, out is
 * empty, so a caller never sees part of a body.
 */
#include "shell/SealedBody.h"

#include "worksheet/WorksheetKey.h"

#include <sodium.h>

#include <algorithm>
#include <cstdint>

namespace sealed_body {
namespace {

constexpr std::size_t kHeaderBytes = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr std::size_t kTagBytes = crypto_secretstream_xchacha20poly1305_ABYTES;
constexpr std::size_t kLengthBytes = 4;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void AppendLength(std::string& out, std::uint32_t length) {
    // Low byte first on every machine: a full chunk's 16384 + 17 = 16401 (0x4011) is written as 11
    // 40 00 00.
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        out.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
}

std::uint32_t LengthAt(std::string_view bytes) {
    std::uint32_t length = 0;
    // The caller makes sure four bytes are there. Without the cast to unsigned char, a negative
    // char would sign-extend into the higher bits.
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return length;
}

} // namespace

int Seal(const WorksheetKey& key, std::string_view readable, std::string_view plain, std::string& out) {
    out.clear();
    // sodium_init gives 1 when it has already run, so only a negative result is a failure.
    if (!key.isSet() || sodium_init() < 0) return 0;
    crypto_secretstream_xchacha20poly1305_state state;
    unsigned char header[kHeaderBytes];
    if (crypto_secretstream_xchacha20poly1305_init_push(&state, header, key.Bytes()) != 0) return 0;
    out.append(reinterpret_cast<const char*>(header), kHeaderBytes);
    std::size_t at = 0;
    // The body runs at least once, so an empty plain still yields a final chunk, which Open
    // insists on. 40000 bytes become chunks of 16384, 16384 and 7232.
    do {
        const std::size_t size = std::min(kChunkBytes, plain.size() - at);
        const bool last = at + size == plain.size();
        // Taken before AppendLength makes out longer, hence the added prefix size.
        const std::size_t start = out.size() + kLengthBytes;
        AppendLength(out, static_cast<std::uint32_t>(size + kTagBytes));
        out.resize(start + size + kTagBytes);
        if (crypto_secretstream_xchacha20poly1305_push(
                &state, reinterpret_cast<unsigned char*>(out.data() + start), nullptr, Bytes(plain) + at, size,
                Bytes(readable), readable.size(),
                last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0) != 0) {
            sodium_memzero(&state, sizeof state);
            out.clear();
            return 0;
        }
        at += size;
    } while (at < plain.size());
    sodium_memzero(&state, sizeof state);
    return 1;
}

int Open(const WorksheetKey& key, std::string_view readable, std::string_view sealed, std::string& out) {
    out.clear();
    if (!key.isSet() || sealed.size() < kHeaderBytes || sodium_init() < 0) return 0;
    crypto_secretstream_xchacha20poly1305_state state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(&state, Bytes(sealed), key.Bytes()) != 0) return 0;
    std::size_t at = kHeaderBytes;
    bool final = false;
    while (!final && at + kLengthBytes <= sealed.size()) {
        const std::uint32_t length = LengthAt(sealed.substr(at));
        at += kLengthBytes;
        // The length is unverified here, so it is bounded first: the lower limit keeps length -
        // kTagBytes from wrapping, the last one keeps the read inside sealed.
        if (length < kTagBytes || length > kChunkBytes + kTagBytes || length > sealed.size() - at) break;
        const std::size_t start = out.size();
        out.resize(start + length - kTagBytes);
        unsigned char tag = 0;
        if (crypto_secretstream_xchacha20poly1305_pull(&state, reinterpret_cast<unsigned char*>(out.data() + start),
                                                       nullptr, &tag, Bytes(sealed) + at, length, Bytes(readable),
                                                       readable.size()) != 0)
            break;
        at += length;
        final = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
    }
    sodium_memzero(&state, sizeof state);
    // The stream must end with its final chunk, and nothing may follow it.
    if (final && at == sealed.size()) return 1;
    // Chunks opened before the failure have already left plain bytes in out.
    Wipe(out);
    return 0;
}

void Wipe(std::string& bytes) {
    // Zeroed before clear(), which only resets the length; the compiler may not drop
    // sodium_memzero as it could a plain memset.
    if (!bytes.empty()) sodium_memzero(bytes.data(), bytes.size());
    bytes.clear();
}

} // namespace sealed_body
