#pragma once
// The sealed body of a worksheet saved with a password: the bytes of the plain body, encrypted
// and authenticated with crypto_secretstream_xchacha20poly1305 under the worksheet's key.
//
// Layout: the stream header (24 bytes, fresh for every save), then chunks, each a 4-byte
// little-endian length and that many bytes of ciphertext of up to ChunkBytes plain bytes. The
// readable part of the file before the body is bound to every chunk as additional data, and the
// last chunk carries the final tag: a changed byte anywhere, a file cut short or bytes added after
// the final chunk are refused.
#include <string>
#include <string_view>

class WorksheetKey;

namespace sealed_body {

inline constexpr std::size_t kChunkBytes = 16 * 1024;

// Seals plain into out; 0 when libsodium fails.
[[nodiscard]] int Seal(const WorksheetKey& key, std::string_view readable, std::string_view plain, std::string& out);
// The plain bytes of sealed into out; 0 (out empty) for a wrong key or any change of the bytes.
[[nodiscard]] int Open(const WorksheetKey& key, std::string_view readable, std::string_view sealed, std::string& out);
// Overwrites the bytes with zeros (sodium_memzero) and empties the text.
void Wipe(std::string& bytes);

} // namespace sealed_body
